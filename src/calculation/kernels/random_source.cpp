/*
 * Draws each word from a new std::random_device, whose range must match the one RandomSource
 * declares.
 */
#include "calculation/kernels/random_source.h"

#include <random>

namespace Orvane::ExcelFormulas::Calculation {

std::uint32_t DrawRandomWord() {
    static_assert(std::random_device::min() == 0 && std::random_device::max() == 0xFFFF'FFFF);
    return std::random_device()();
}

} // namespace Orvane::ExcelFormulas::Calculation
