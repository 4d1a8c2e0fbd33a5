#pragma once

#include "base/status.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

namespace Orvane {

/// The same number in a narrower type; fails with `status` instead of wrapping.
template <std::integral To, std::integral From>
constexpr To CheckedCast(From value, FilterStatus status = FilterStatus::Failed) {
    if (!std::in_range<To>(value)) Fail(status);
    return static_cast<To>(value);
}

/// Truncates toward zero. NaN and values outside the range give the lowest 32-bit integer.
constexpr std::int32_t TruncateToInt32(double value) {
    using Limits = std::numeric_limits<std::int32_t>;
    const bool fits = value > Limits::min() - 1.0 && value < Limits::max() + 1.0;
    return fits ? static_cast<std::int32_t>(value) : Limits::min();
}

/// In place of std::round, which under MinGW rounds the last double below one half up.
inline double RoundHalfAway(double value) {
    const auto whole = std::trunc(value);
    return std::fabs(value - whole) >= 0.5 ? whole + std::copysign(1.0, value) : whole;
}

/// Rounds halves away from zero; otherwise as TruncateToInt32.
inline std::int32_t RoundToInt32(double value) {
    return TruncateToInt32(RoundHalfAway(value));
}

} // namespace Orvane
