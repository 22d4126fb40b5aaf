// Masks of the full-set file maintenance: bit g stands for registry group g.
#pragma once

namespace quintela {

inline constexpr int NormMaskNone = 0;          // only the missing files
inline constexpr int NormMaskChannels = 8;      // group 3
inline constexpr int NormMaskMatrix = 16;       // group 4
inline constexpr int NormMaskSegments = 32;     // group 5
inline constexpr int NormMaskShredding = 4096;  // group 12
inline constexpr int NormMaskAll = 8191;        // the thirteen groups

}  // namespace quintela
