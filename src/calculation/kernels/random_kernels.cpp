#include "base/narrowing.h"
#include "calculation/kernels/families.h"
#include "calculation/kernels/numeric.h"
#include "calculation/kernels/random_source.h"

#include <cmath>
#include <cstdint>
#include <random>

namespace Orvane::ExcelFormulas::Calculation {
namespace {

/// A multiple of 2^-32, from 0 up to but not including 1.
double DrawFraction() {
    return DrawRandomWord() * 0x1p-32;
}

CalculationResult Rand(const FunctionCall&) {
    return DrawFraction();
}

CalculationResult RandBetween(const FunctionCall& call) {
    const auto bottom = ReadNumericArgument(call.arguments[0], Logicals::Refused);
    const auto top = ReadNumericArgument(call.arguments[1], Logicals::Refused);
    if (!bottom || !top) return ErrorConstantID::Value;
    if (*bottom > *top) return ErrorConstantID::Number;

    const auto width = *top - *bottom;
    // Rounding a fraction of the width would give the two ends only half their share.
    if (*bottom == std::trunc(*bottom) && *top == std::trunc(*top) && width < ExactIntegerLimit) {
        std::uniform_int_distribution<std::int64_t> offset(0, static_cast<std::int64_t>(width));
        RandomSource source;
        return *bottom + static_cast<double>(offset(source));
    }
    return RoundHalfAway(DrawFraction() * width + *bottom);
}

constexpr FunctionKernel Kernels[] = {{u"RAND", Rand}, {u"RANDBETWEEN", RandBetween}};

} // namespace

constinit const KernelFamily RandomKernels = Kernels;

} // namespace Orvane::ExcelFormulas::Calculation
