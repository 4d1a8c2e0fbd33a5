/*
 * Computes with whole numbers by two paths. IntegerKernel turns the arguments into 64-bit integers
 * and passes them to the divisor or multiple function, which can therefore rely on values from 0
 * to below 2^53. Multinomial instead flattens arrays and stays in doubles, since its result may
 * grow far beyond that limit.
 */
#include "calculation/kernels/families.h"
#include "calculation/kernels/numeric.h"

#include <cmath>
#include <cstdint>
#include <numeric>
#include <span>
#include <vector>

namespace Orvane::ExcelFormulas::Calculation {
namespace {

using Integers = std::span<const std::int64_t>;

/// The kernel of a function of whole numbers, each of which is an argument of its own.
template <CalculationResult (*Compute)(Integers)>
CalculationResult IntegerKernel(const FunctionCall& call) {
    std::vector<std::int64_t> integers;
    integers.reserve(call.arguments.size());
    for (const auto& argument : call.arguments) {
        // Arrays are not flattened on this path: one has no numeric reading and gives Value, while
        // a text such as "12" is accepted.
        const auto number = ReadNumericArgument(argument, Logicals::Refused);
        if (!number) return ErrorConstantID::Value;
        // This must precede the cast, which is undefined for a value outside the integer's range.
        // A NaN fails both comparisons and so gives Number.
        const bool inRange = *number >= 0 && *number < ExactIntegerLimit;
        if (!inRange) return ErrorConstantID::Number;
        integers.push_back(static_cast<std::int64_t>(*number));
    }
    return Compute(integers);
}

CalculationResult GreatestCommonDivisor(Integers integers) {
    // gcd(0, n) is n, so 0 is the neutral start; zeros alone give 0.
    std::int64_t divisor = 0;
    for (const auto integer : integers)
        divisor = std::gcd(divisor, integer);
    return static_cast<double>(divisor);
}

CalculationResult LeastCommonMultiple(Integers integers) {
    double multiple = 1;
    for (const auto integer : integers) {
        const auto divisor = std::gcd(static_cast<std::int64_t>(multiple), integer);
        // The divisor is 0 only when the multiple so far and the integer both are: 0 and 5 give 0,
        // but 0 and 0 end here.
        if (divisor == 0) return ErrorConstantID::DivisionByZero;
        // For 4 and 6 this is 4 / 2 * 6 = 12. The limit check after it keeps the next cast exact.
        multiple = multiple / static_cast<double>(divisor) * static_cast<double>(integer);
        if (multiple >= ExactIntegerLimit) return ErrorConstantID::Number;
    }
    return multiple;
}

constexpr auto Gcd = IntegerKernel<GreatestCommonDivisor>;
constexpr auto Lcm = IntegerKernel<LeastCommonMultiple>;

CalculationResult Multinomial(const FunctionCall& call) {
    // (a+b+c)! / (a! b! c!) is (a+b over b) times (a+b+c over c): no factorial overflows before the result does.
    double sum = 0;
    double product = 1;
    for (const auto& element : call.FlattenArguments()) {
        if (!element.Is(ResultKind::Number)) return ErrorConstantID::Value;
        if (element.GetNumber() < 0) return ErrorConstantID::Number;
        const auto whole = std::trunc(element.GetNumber());
        sum += whole;
        // For 2, 3 and 4 the factors are 1, 10 and 126, giving 1260. Once the product is infinite
        // only this step is skipped, so a later bad element still reports its error.
        if (std::isfinite(product)) product *= BinomialCoefficient(sum, whole);
    }
    return product;
}

constexpr FunctionKernel Kernels[] = {{u"GCD", Gcd}, {u"LCM", Lcm}, {u"MULTINOMIAL", Multinomial}};

} // namespace

constinit const KernelFamily IntegerKernels = Kernels;

} // namespace Orvane::ExcelFormulas::Calculation
