#include "calculation/kernels/numeric.h"

#include "base/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace Orvane::ExcelFormulas::Calculation {

std::optional<double> ReadNumericArgument(const CalculationResult& argument, Logicals logicals) {
    if (argument.Is(ResultKind::Number)) return argument.GetNumber();
    if (argument.Is(ResultKind::Text)) return ParseDouble(argument.GetString());
    if (argument.Is(ResultKind::Logical) && logicals == Logicals::Accepted) return argument.ToNumber();
    return std::nullopt;
}

double Factorial(double number) {
    if (std::isnan(number)) return number;
    double product = 1;
    for (int factor = 2; factor <= number && std::isfinite(product); ++factor)
        product *= factor;
    return product;
}

double BinomialCoefficient(double n, double k) {
    if (std::isnan(n - k)) return n - k;

    // Each step gives the next binomial coefficient, at least twice the last, so an overflow soon ends the loop.
    // Cancelling first keeps the count exact for as long as a double can, and never overflows before the result does.
    const auto steps = std::min(k, n - k);
    double count = 1;
    for (int step = 1; step <= steps && std::isfinite(count); ++step) {
        const auto common = count < ExactIntegerLimit ? std::gcd(static_cast<std::int64_t>(count), step) : 1;
        const auto divisor = static_cast<double>(common);
        count = count / divisor * ((n - steps + step) / (step / divisor));
    }
    return count;
}

} // namespace Orvane::ExcelFormulas::Calculation
