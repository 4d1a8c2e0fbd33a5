#pragma once

#include <cstdint>

namespace Orvane::ExcelFormulas::Calculation {

/// A word from the system's random source, every value equally likely. Throws a standard exception when the system has
/// none to give. It has a file of its own, so that a test program can link another in its place.
std::uint32_t DrawRandomWord();

/// DrawRandomWord for the standard distributions.
struct RandomSource {
    using result_type = std::uint32_t;

    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return 0xFFFF'FFFF; }
    result_type operator()() const { return DrawRandomWord(); }
};

} // namespace Orvane::ExcelFormulas::Calculation
