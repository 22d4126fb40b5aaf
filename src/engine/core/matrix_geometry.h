// The number matrix (card): numbers 1..50 laid out row by row in `cols` columns; channels
// of consecutive numbers and their colours.
#pragma once
#include "core/colors.h"
#include "core/combinatorics.h"

namespace quintela {

struct TMatrixCell {
    int Col = 0;  // zero-based
    int Row = 0;  // zero-based
    constexpr bool operator==(const TMatrixCell&) const = default;
};

constexpr TMatrixCell MatrixCell(int number, int cols) { return {(number - 1) % cols, (number - 1) / cols}; }
constexpr int MatrixCol(int number, int cols) { return (number - 1) % cols + 1; }
constexpr int MatrixRow(int number, int cols) { return (number - 1) / cols + 1; }
// The number shown in a zero-based cell; above 50 means the cell is empty.
constexpr int MatrixNumber(int row, int col, int cols) { return 1 + col + row * cols; }

// Channel of a number: runs of channelSize consecutive numbers, 1..5 being channel 1 at size 5.
constexpr int Channel(int number, int channelSize) { return CeilDiv(number, channelSize); }

// Background colour of a number painted by channel; pure red outside 1..50.
TRgb ChannelColor(int number, int channelSize);

}  // namespace quintela
