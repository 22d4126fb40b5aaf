/*
 * Defines the registration record of every matrix-family member declared in the header, each a
 * constinit specialisation of the member's static Class built by MakeStatClass. The fourteen
 * single-class members spell out their fields: a code, a translatable caption, the matrix group
 * and mfNorm. The twelve tuple members pass only code, caption and group to TupleTraits. COLx and
 * ROWx carry an index, through %d in the code and %0:d in the caption.
 */
#include "stats/families/matrix_family.h"

namespace quintela {

namespace {

// Every record below passes this group, the group 4 the header gives the matrix family.
constexpr uint8_t MatrixGroup = 4;

}  // namespace

// The captions of the members below, kept here: lupdate finds no context for texts inside
// the definitions of template members.
namespace {

constexpr const char* COLSCaption = TX_NOOP("Столбцы матрицы (не пустые)");
constexpr const char* ROWSCaption = TX_NOOP("Строки матрицы (не пустые)");
// COLV and ROWV count the numbers in a column or row, and COLN and ROWN count how many columns or
// rows hold any.
constexpr const char* COLVCaption = TX_NOOP("Количество чисел в столбце матрицы");
constexpr const char* ROWVCaption = TX_NOOP("Количество чисел в строке матрицы");
constexpr const char* COLNCaption = TX_NOOP("Количество не пустых столбцов в матрице");
constexpr const char* ROWNCaption = TX_NOOP("Количество не пустых строк в матрице");
constexpr const char* COLMCaption = TX_NOOP("Сочетания столбцов матрицы");
constexpr const char* ROWMCaption = TX_NOOP("Сочетания строк матрицы");
constexpr const char* COLACaption = TX_NOOP("Столбцы матрицы со смежными числами");
constexpr const char* ROWACaption = TX_NOOP("Строки матрицы со смежными числами");
constexpr const char* COLCCaption = TX_NOOP("Количество столбцов матрицы со смежными числами");
constexpr const char* ROWCCaption = TX_NOOP("Количество строк матрицы со смежными числами");
// %0:d holds the place of the column or row index of a COLx or ROWx record, as %d does in its code
// format.
constexpr const char* COLCaption = TX_NOOP("Количество чисел в %0:d столбце матрицы");
constexpr const char* ROWCaption = TX_NOOP("Количество чисел в %0:d строке матрицы");
// KFM captions speak of all numbers of the draw and KFS captions of neighbouring numbers, matching
// the Mix and Sequence tuple members; the KRM and KRS captions repeat them for rows.
constexpr const char* KFM2Caption = TX_NOOP("Сочетания из 2 столбцов по всем числам тиража");
constexpr const char* KFM3Caption = TX_NOOP("Сочетания из 3 столбцов по всем числам тиража");
constexpr const char* KFM4Caption = TX_NOOP("Сочетания из 4 столбцов по всем числам тиража");
constexpr const char* KFS2Caption = TX_NOOP("Сочетания из 2 столбцов по соседним числам");
constexpr const char* KFS3Caption = TX_NOOP("Сочетания из 3 столбцов по соседним числам");
constexpr const char* KFS4Caption = TX_NOOP("Сочетания из 4 столбцов по соседним числам");
constexpr const char* KRM2Caption = TX_NOOP("Сочетания из 2 строк по всем числам тиража");
constexpr const char* KRM3Caption = TX_NOOP("Сочетания из 3 строк по всем числам тиража");
constexpr const char* KRM4Caption = TX_NOOP("Сочетания из 4 строк по всем числам тиража");
constexpr const char* KRS2Caption = TX_NOOP("Сочетания из 2 строк по соседним числам");
constexpr const char* KRS3Caption = TX_NOOP("Сочетания из 3 строк по соседним числам");
constexpr const char* KRS4Caption = TX_NOOP("Сочетания из 4 строк по соседним числам");

}  // namespace

// constinit makes each record a compile-time constant, so MakeStatClass and every argument must be
// usable in constant evaluation or the build fails.
template <>
constinit const TStatClass TstColumns::Class = MakeStatClass<TstColumns>({
    .CodeFormat = "COLS",
    .CaptionFormat = COLSCaption,
    .GroupIndex = MatrixGroup,
    .MethodFlags = mfNorm,
});
template <>
constinit const TStatClass TstRows::Class = MakeStatClass<TstRows>({
    .CodeFormat = "ROWS",
    .CaptionFormat = ROWSCaption,
    .GroupIndex = MatrixGroup,
    .MethodFlags = mfNorm,
});
// Only COLV and ROWV among these records set SingleValue, and they set it to false; every other
// record leaves the field at its default.
template <>
constinit const TStatClass TstColValues::Class = MakeStatClass<TstColValues>({
    .CodeFormat = "COLV",
    .CaptionFormat = COLVCaption,
    .GroupIndex = MatrixGroup,
    .MethodFlags = mfNorm,
    .SingleValue = false,
});
template <>
constinit const TStatClass TstRowValues::Class = MakeStatClass<TstRowValues>({
    .CodeFormat = "ROWV",
    .CaptionFormat = ROWVCaption,
    .GroupIndex = MatrixGroup,
    .MethodFlags = mfNorm,
    .SingleValue = false,
});
// COLN and ROWN rest on TCustomMatrixGraphStat in the header, yet their records carry the same
// fields as the TCustomMatrixStat members.
template <>
constinit const TStatClass TstColCount::Class = MakeStatClass<TstColCount>({
    .CodeFormat = "COLN",
    .CaptionFormat = COLNCaption,
    .GroupIndex = MatrixGroup,
    .MethodFlags = mfNorm,
});
template <>
constinit const TStatClass TstRowCount::Class = MakeStatClass<TstRowCount>({
    .CodeFormat = "ROWN",
    .CaptionFormat = ROWNCaption,
    .GroupIndex = MatrixGroup,
    .MethodFlags = mfNorm,
});
// COLM and ROWM key a draw by the pattern of used columns or rows, class 1 in the highest bit,
// written as ones and zeros with the number, as in "10100 (020)".
template <>
constinit const TStatClass TstColMask::Class = MakeStatClass<TstColMask>({
    .CodeFormat = "COLM",
    .CaptionFormat = COLMCaption,
    .GroupIndex = MatrixGroup,
    .MethodFlags = mfNorm,
});
template <>
constinit const TStatClass TstRowMask::Class = MakeStatClass<TstRowMask>({
    .CodeFormat = "ROWM",
    .CaptionFormat = ROWMCaption,
    .GroupIndex = MatrixGroup,
    .MethodFlags = mfNorm,
});
// COLA pairs numbers a column count apart in one column and ROWA consecutive numbers in one row;
// each value is a class with its pair count plus one.
template <>
constinit const TStatClass TstColAjacent::Class = MakeStatClass<TstColAjacent>({
    .CodeFormat = "COLA",
    .CaptionFormat = COLACaption,
    .GroupIndex = MatrixGroup,
    .MethodFlags = mfNorm,
});
template <>
constinit const TStatClass TstRowAjacent::Class = MakeStatClass<TstRowAjacent>({
    .CodeFormat = "ROWA",
    .CaptionFormat = ROWACaption,
    .GroupIndex = MatrixGroup,
    .MethodFlags = mfNorm,
});
// COLC and ROWC count the classes holding at least one neighbour pair, a value from 0 to 10.
template <>
constinit const TStatClass TstColAjacentCnt::Class = MakeStatClass<TstColAjacentCnt>({
    .CodeFormat = "COLC",
    .CaptionFormat = COLCCaption,
    .GroupIndex = MatrixGroup,
    .MethodFlags = mfNorm,
});
template <>
constinit const TStatClass TstRowAjacentCnt::Class = MakeStatClass<TstRowAjacentCnt>({
    .CodeFormat = "ROWC",
    .CaptionFormat = ROWCCaption,
    .GroupIndex = MatrixGroup,
    .MethodFlags = mfNorm,
});
// HelpCodeFormat gives COLx and ROWx a code without the index, and ColumnIndexRange or
// RowIndexRange is their index range.
template <>
constinit const TStatClass TstColValCnt::Class = MakeStatClass<TstColValCnt>({
    .CodeFormat = "COL%d",
    .CaptionFormat = COLCaption,
    .HelpCodeFormat = "COLx",
    .GroupIndex = MatrixGroup,
    .MethodFlags = mfNorm,
    .IndexRange = ColumnIndexRange,
});
template <>
constinit const TStatClass TstRowValCnt::Class = MakeStatClass<TstRowValCnt>({
    .CodeFormat = "ROW%d",
    .CaptionFormat = ROWCaption,
    .HelpCodeFormat = "ROWx",
    .GroupIndex = MatrixGroup,
    .MethodFlags = mfNorm,
    .IndexRange = RowIndexRange,
});
// The tuple records set nothing beyond what TupleTraits builds from the code, caption and group.
template <>
constinit const TStatClass TstCombColMix2::Class = MakeStatClass<TstCombColMix2>(
    TupleTraits("KFM2", KFM2Caption, MatrixGroup));
template <>
constinit const TStatClass TstCombColMix3::Class = MakeStatClass<TstCombColMix3>(
    TupleTraits("KFM3", KFM3Caption, MatrixGroup));
template <>
constinit const TStatClass TstCombColMix4::Class = MakeStatClass<TstCombColMix4>(
    TupleTraits("KFM4", KFM4Caption, MatrixGroup));
// KFS members are TClassSequenceMember, built over neighbouring numbers, whereas the KFM ones
// above are TClassMixMember.
template <>
constinit const TStatClass TstCombColSeq2::Class = MakeStatClass<TstCombColSeq2>(
    TupleTraits("KFS2", KFS2Caption, MatrixGroup));
template <>
constinit const TStatClass TstCombColSeq3::Class = MakeStatClass<TstCombColSeq3>(
    TupleTraits("KFS3", KFS3Caption, MatrixGroup));
template <>
constinit const TStatClass TstCombColSeq4::Class = MakeStatClass<TstCombColSeq4>(
    TupleTraits("KFS4", KFS4Caption, MatrixGroup));
// KRM and KRS repeat KFM and KFS on the row axis.
template <>
constinit const TStatClass TstCombRowMix2::Class = MakeStatClass<TstCombRowMix2>(
    TupleTraits("KRM2", KRM2Caption, MatrixGroup));
template <>
constinit const TStatClass TstCombRowMix3::Class = MakeStatClass<TstCombRowMix3>(
    TupleTraits("KRM3", KRM3Caption, MatrixGroup));
template <>
constinit const TStatClass TstCombRowMix4::Class = MakeStatClass<TstCombRowMix4>(
    TupleTraits("KRM4", KRM4Caption, MatrixGroup));
template <>
constinit const TStatClass TstCombRowSeq2::Class = MakeStatClass<TstCombRowSeq2>(
    TupleTraits("KRS2", KRS2Caption, MatrixGroup));
template <>
constinit const TStatClass TstCombRowSeq3::Class = MakeStatClass<TstCombRowSeq3>(
    TupleTraits("KRS3", KRS3Caption, MatrixGroup));
template <>
constinit const TStatClass TstCombRowSeq4::Class = MakeStatClass<TstCombRowSeq4>(
    TupleTraits("KRS4", KRS4Caption, MatrixGroup));

}  // namespace quintela
