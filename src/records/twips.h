#pragma once

// The host measures everything in twips.

namespace Orvane::Import {

inline constexpr int TwipsPerPixel = 15;
inline constexpr int TwipsPerPoint = 20;
inline constexpr int TwipsPerInch = 1440;

} // namespace Orvane::Import
