#include "stats/families/matrix_family.h"

namespace quintela {

namespace {

constexpr uint8_t MatrixGroup = 4;

}  // namespace

template <>
constinit const TStatClass TstColumns::Class = MakeStatClass<TstColumns>({
    .CodeFormat = "COLS",
    .CaptionFormat = "Столбцы матрицы (не пустые)",
    .GroupIndex = MatrixGroup,
    .MethodFlags = mfNorm,
});
template <>
constinit const TStatClass TstRows::Class = MakeStatClass<TstRows>({
    .CodeFormat = "ROWS",
    .CaptionFormat = "Строки матрицы (не пустые)",
    .GroupIndex = MatrixGroup,
    .MethodFlags = mfNorm,
});
template <>
constinit const TStatClass TstColValues::Class = MakeStatClass<TstColValues>({
    .CodeFormat = "COLV",
    .CaptionFormat = "Количество чисел в столбце матрицы",
    .GroupIndex = MatrixGroup,
    .MethodFlags = mfNorm,
    .SingleValue = false,
});
template <>
constinit const TStatClass TstRowValues::Class = MakeStatClass<TstRowValues>({
    .CodeFormat = "ROWV",
    .CaptionFormat = "Количество чисел в строке матрицы",
    .GroupIndex = MatrixGroup,
    .MethodFlags = mfNorm,
    .SingleValue = false,
});
template <>
constinit const TStatClass TstColCount::Class = MakeStatClass<TstColCount>({
    .CodeFormat = "COLN",
    .CaptionFormat = "Количество не пустых столбцов в матрице",
    .GroupIndex = MatrixGroup,
    .MethodFlags = mfNorm,
});
template <>
constinit const TStatClass TstRowCount::Class = MakeStatClass<TstRowCount>({
    .CodeFormat = "ROWN",
    .CaptionFormat = "Количество не пустых строк в матрице",
    .GroupIndex = MatrixGroup,
    .MethodFlags = mfNorm,
});
template <>
constinit const TStatClass TstColMask::Class = MakeStatClass<TstColMask>({
    .CodeFormat = "COLM",
    .CaptionFormat = "Сочетания столбцов матрицы",
    .GroupIndex = MatrixGroup,
    .MethodFlags = mfNorm,
});
template <>
constinit const TStatClass TstRowMask::Class = MakeStatClass<TstRowMask>({
    .CodeFormat = "ROWM",
    .CaptionFormat = "Сочетания строк матрицы",
    .GroupIndex = MatrixGroup,
    .MethodFlags = mfNorm,
});
template <>
constinit const TStatClass TstColAjacent::Class = MakeStatClass<TstColAjacent>({
    .CodeFormat = "COLA",
    .CaptionFormat = "Столбцы матрицы со смежными числами",
    .GroupIndex = MatrixGroup,
    .MethodFlags = mfNorm,
});
template <>
constinit const TStatClass TstRowAjacent::Class = MakeStatClass<TstRowAjacent>({
    .CodeFormat = "ROWA",
    .CaptionFormat = "Строки матрицы со смежными числами",
    .GroupIndex = MatrixGroup,
    .MethodFlags = mfNorm,
});
template <>
constinit const TStatClass TstColAjacentCnt::Class = MakeStatClass<TstColAjacentCnt>({
    .CodeFormat = "COLC",
    .CaptionFormat = "Количество столбцов матрицы со смежными числами",
    .GroupIndex = MatrixGroup,
    .MethodFlags = mfNorm,
});
template <>
constinit const TStatClass TstRowAjacentCnt::Class = MakeStatClass<TstRowAjacentCnt>({
    .CodeFormat = "ROWC",
    .CaptionFormat = "Количество строк матрицы со смежными числами",
    .GroupIndex = MatrixGroup,
    .MethodFlags = mfNorm,
});
template <>
constinit const TStatClass TstColValCnt::Class = MakeStatClass<TstColValCnt>({
    .CodeFormat = "COL%d",
    .CaptionFormat = "Количество чисел в %0:d столбце матрицы",
    .HelpCodeFormat = "COLx",
    .GroupIndex = MatrixGroup,
    .MethodFlags = mfNorm,
    .IndexRange = ColumnIndexRange,
});
template <>
constinit const TStatClass TstRowValCnt::Class = MakeStatClass<TstRowValCnt>({
    .CodeFormat = "ROW%d",
    .CaptionFormat = "Количество чисел в %0:d строке матрицы",
    .HelpCodeFormat = "ROWx",
    .GroupIndex = MatrixGroup,
    .MethodFlags = mfNorm,
    .IndexRange = RowIndexRange,
});
template <>
constinit const TStatClass TstCombColMix2::Class = MakeStatClass<TstCombColMix2>(
    TupleTraits("KFM2", "Сочетания из 2 столбцов по всем числам тиража", MatrixGroup));
template <>
constinit const TStatClass TstCombColMix3::Class = MakeStatClass<TstCombColMix3>(
    TupleTraits("KFM3", "Сочетания из 3 столбцов по всем числам тиража", MatrixGroup));
template <>
constinit const TStatClass TstCombColMix4::Class = MakeStatClass<TstCombColMix4>(
    TupleTraits("KFM4", "Сочетания из 4 столбцов по всем числам тиража", MatrixGroup));
template <>
constinit const TStatClass TstCombColSeq2::Class = MakeStatClass<TstCombColSeq2>(
    TupleTraits("KFS2", "Сочетания из 2 столбцов по соседним числам", MatrixGroup));
template <>
constinit const TStatClass TstCombColSeq3::Class = MakeStatClass<TstCombColSeq3>(
    TupleTraits("KFS3", "Сочетания из 3 столбцов по соседним числам", MatrixGroup));
template <>
constinit const TStatClass TstCombColSeq4::Class = MakeStatClass<TstCombColSeq4>(
    TupleTraits("KFS4", "Сочетания из 4 столбцов по соседним числам", MatrixGroup));
template <>
constinit const TStatClass TstCombRowMix2::Class = MakeStatClass<TstCombRowMix2>(
    TupleTraits("KRM2", "Сочетания из 2 строк по всем числам тиража", MatrixGroup));
template <>
constinit const TStatClass TstCombRowMix3::Class = MakeStatClass<TstCombRowMix3>(
    TupleTraits("KRM3", "Сочетания из 3 строк по всем числам тиража", MatrixGroup));
template <>
constinit const TStatClass TstCombRowMix4::Class = MakeStatClass<TstCombRowMix4>(
    TupleTraits("KRM4", "Сочетания из 4 строк по всем числам тиража", MatrixGroup));
template <>
constinit const TStatClass TstCombRowSeq2::Class = MakeStatClass<TstCombRowSeq2>(
    TupleTraits("KRS2", "Сочетания из 2 строк по соседним числам", MatrixGroup));
template <>
constinit const TStatClass TstCombRowSeq3::Class = MakeStatClass<TstCombRowSeq3>(
    TupleTraits("KRS3", "Сочетания из 3 строк по соседним числам", MatrixGroup));
template <>
constinit const TStatClass TstCombRowSeq4::Class = MakeStatClass<TstCombRowSeq4>(
    TupleTraits("KRS4", "Сочетания из 4 строк по соседним числам", MatrixGroup));

}  // namespace quintela
