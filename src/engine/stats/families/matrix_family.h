// The matrix family (group 4): where the numbers of a draw lie in the matrix of MatrixCols
// columns, for columns and rows alike: the column or row of each number, how many numbers
// each holds, how many are used, which pattern they make, where numbers touch, and the
// column and row tuples.
#pragma once

#include "stats/families/class_members.h"
#include "stats/families/matrix_members.h"
#include "stats/families/tuple_stat.h"

namespace quintela {

using TstColumns = TRegisteredMember<TClassOfEachStat, TCustomMatrixStat, TColumnAxis>;
using TstRows = TRegisteredMember<TClassOfEachStat, TCustomMatrixStat, TRowAxis>;
using TstColValues = TRegisteredMember<TClassValuesStat, TCustomMatrixStat, TColumnAxis>;
using TstRowValues = TRegisteredMember<TClassValuesStat, TCustomMatrixStat, TRowAxis>;
using TstColCount = TRegisteredMember<TClassCountStat, TCustomMatrixGraphStat, TColumnAxis>;
using TstRowCount = TRegisteredMember<TClassCountStat, TCustomMatrixGraphStat, TRowAxis>;
using TstColMask = TRegisteredMember<TClassPatternStat, TCustomMatrixStat, TColumnAxis>;
using TstRowMask = TRegisteredMember<TClassPatternStat, TCustomMatrixStat, TRowAxis>;
using TstColAjacent = TRegisteredMember<TNeighbourValuesStat, TCustomMatrixStat, TVerticalNeighbours>;
using TstRowAjacent = TRegisteredMember<TNeighbourValuesStat, TCustomMatrixStat, THorizontalNeighbours>;
using TstColAjacentCnt = TRegisteredMember<TNeighbourCountStat, TCustomMatrixGraphStat, TVerticalNeighbours>;
using TstRowAjacentCnt = TRegisteredMember<TNeighbourCountStat, TCustomMatrixGraphStat, THorizontalNeighbours>;
using TstColValCnt = TRegisteredMember<TClassMemberCountStat, TCustomMatrixGraphStat, TColumnAxis>;
using TstRowValCnt = TRegisteredMember<TClassMemberCountStat, TCustomMatrixGraphStat, TRowAxis>;

using TstCombColMix2 = TClassMixMember<TCustomMatrixStat, TColumnAxis, 2>;
using TstCombColMix3 = TClassMixMember<TCustomMatrixStat, TColumnAxis, 3>;
using TstCombColMix4 = TClassMixMember<TCustomMatrixStat, TColumnAxis, 4>;
using TstCombColSeq2 = TClassSequenceMember<TCustomMatrixStat, TColumnAxis, 2>;
using TstCombColSeq3 = TClassSequenceMember<TCustomMatrixStat, TColumnAxis, 3>;
using TstCombColSeq4 = TClassSequenceMember<TCustomMatrixStat, TColumnAxis, 4>;
using TstCombRowMix2 = TClassMixMember<TCustomMatrixStat, TRowAxis, 2>;
using TstCombRowMix3 = TClassMixMember<TCustomMatrixStat, TRowAxis, 3>;
using TstCombRowMix4 = TClassMixMember<TCustomMatrixStat, TRowAxis, 4>;
using TstCombRowSeq2 = TClassSequenceMember<TCustomMatrixStat, TRowAxis, 2>;
using TstCombRowSeq3 = TClassSequenceMember<TCustomMatrixStat, TRowAxis, 3>;
using TstCombRowSeq4 = TClassSequenceMember<TCustomMatrixStat, TRowAxis, 4>;

// Explicit specialisations of each member's static Class, declared with no initialiser so they are
// declarations only; they must come before any use of Class, or that use would instantiate the
// primary template's Class implicitly, and matrix_family.cpp gives the definitions.
template <> const TStatClass TstColumns::Class;
template <> const TStatClass TstRows::Class;
// COLV and ROWV are TClassValuesStat over TCustomMatrixStat, the counts of numbers in each column
// or row.
template <> const TStatClass TstColValues::Class;
template <> const TStatClass TstRowValues::Class;
// COLN and ROWN count used columns or rows and, together with COLC, ROWC, COLx and ROWx, rest on
// TCustomMatrixGraphStat.
template <> const TStatClass TstColCount::Class;
template <> const TStatClass TstRowCount::Class;
// TClassPatternStat behind COLM and ROWM counts patterns in a table only up to 16 classes, and one
// combination at a time beyond that.
template <> const TStatClass TstColMask::Class;
template <> const TStatClass TstRowMask::Class;
// COLA uses TVerticalNeighbours, a step of MatrixCols within a column, and ROWA uses
// THorizontalNeighbours, a step of 1 within a row.
template <> const TStatClass TstColAjacent::Class;
template <> const TStatClass TstRowAjacent::Class;
// COLC and ROWC count values 0 to 10, the classes holding a pair; their block kernels work on bit
// sets of the numbers below 64.
template <> const TStatClass TstColAjacentCnt::Class;
template <> const TStatClass TstRowAjacentCnt::Class;
// COLx and ROWx are TClassMemberCountStat, one record per axis whose index picks the column or
// row.
template <> const TStatClass TstColValCnt::Class;
template <> const TStatClass TstRowValCnt::Class;
// Column tuples of 2 to 4: Mix over all numbers of the draw, Seq over neighbouring numbers.
template <> const TStatClass TstCombColMix2::Class;
template <> const TStatClass TstCombColMix3::Class;
template <> const TStatClass TstCombColMix4::Class;
template <> const TStatClass TstCombColSeq2::Class;
template <> const TStatClass TstCombColSeq3::Class;
template <> const TStatClass TstCombColSeq4::Class;
// The same tuples on the row axis.
template <> const TStatClass TstCombRowMix2::Class;
template <> const TStatClass TstCombRowMix3::Class;
template <> const TStatClass TstCombRowMix4::Class;
template <> const TStatClass TstCombRowSeq2::Class;
template <> const TStatClass TstCombRowSeq3::Class;
template <> const TStatClass TstCombRowSeq4::Class;

}  // namespace quintela
