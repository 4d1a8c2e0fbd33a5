#pragma once

#include <cstdint>

namespace Orvane::Import {

/// 0x00BBGGRR, or one of the markers below.
using Color = std::uint32_t;

inline constexpr Color ColorNone = 0x80000000;
inline constexpr Color ColorSystemForeground = 0x40000000;
inline constexpr Color ColorSystemBackground = 0x50000000;

inline constexpr Color Black = 0x000000;
inline constexpr Color White = 0xFFFFFF;

/// From 0xRRGGBB, the order in which workbooks write colours. Higher bits are dropped.
constexpr Color ColorFromRgb(std::uint32_t rgb) {
    return (rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16;
}

} // namespace Orvane::Import
