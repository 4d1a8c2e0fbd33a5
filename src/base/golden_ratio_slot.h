#pragma once

#include <cstddef>
#include <cstdint>

namespace Orvane {

/// One of 2^bits slots for a key: the top bits of its product with 2^64 over the golden ratio, which keys that differ
/// in any bits reach. Only for tables whose slots no file can crowd, such as caches that forget on a collision.
constexpr std::size_t GoldenRatioSlot(std::uint64_t key, int bits) {
    constexpr std::uint64_t GoldenRatioFraction = 0x9E3779B97F4A7C15;
    return static_cast<std::size_t>(key * GoldenRatioFraction >> (64 - bits));
}

} // namespace Orvane
