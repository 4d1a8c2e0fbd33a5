#include "base/hashing.h"

#include <chrono>

namespace Orvane {

std::uint64_t SecretMultiplier() {
    // The clock and the load address are secret enough, and unlike a random source they cannot fail.
    static const std::uint64_t multiplier = [] {
        constexpr std::uint64_t GoldenRatio = 0x9E3779B97F4A7C15;
        const auto time = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        return Scramble(Scramble(time, GoldenRatio) + reinterpret_cast<std::uintptr_t>(&SecretMultiplier),
                        GoldenRatio) |
               1;
    }();
    return multiplier;
}

} // namespace Orvane
