#include "calculation/kernels/numeric.h"

#include "base/number_text.h"

#include <cmath>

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

} // namespace Orvane::ExcelFormulas::Calculation
