// Game constants: five main numbers 1..50, two extras 1..12.
#pragma once
#include <cstdint>

namespace quintela {

constexpr int NumsInDraw = 5;
constexpr int MaxNumber = 50;
constexpr int ExtrasInDraw = 2;
constexpr int MaxExtra = 12;
constexpr uint32_t FullCombsCount = 2118760;  // C(50,5)
constexpr int MinSum = 15;                    // 1+2+3+4+5
constexpr int MaxSum = 240;                   // 46+47+48+49+50
constexpr int SumBand = (MaxSum - MinSum) / 10;
// Draw numbers are 32-bit; the largest one kept is the one a next draw number can still follow.
constexpr int32_t MaxDrawNumber = INT32_MAX - 1;

// Base name of every data file in the program's folder.
inline constexpr const char* ProgramName = "Quintela_5r50";

}  // namespace quintela
