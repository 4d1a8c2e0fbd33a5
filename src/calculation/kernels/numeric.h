#pragma once

#include "calculation/function_kernel.h"

#include <cstdint>
#include <optional>

// What the kernels that compute with numbers have in common.

namespace Orvane::ExcelFormulas::Calculation {

/// Ten digits only: the results in stored documents were computed with it.
inline constexpr double PiConstant = 3.141592654;

/// 2^53. Below it a double holds every whole number.
inline constexpr double ExactIntegerLimit = 0x1p53;

enum class Logicals : std::uint8_t { Accepted, Refused };

/// A Number, a Logical as 1 or 0, or a Text that is one number from its first unit to its last.
std::optional<double> ReadNumericArgument(const CalculationResult& argument, Logicals logicals = Logicals::Accepted);

/// The factorial of the number's whole part; infinite from 171 on.
double Factorial(double number);

/// n over k for whole numbers with 0 <= k <= n: exact while a double holds it, infinite beyond, NaN as n - k is.
double BinomialCoefficient(double n, double k);

/// A spreadsheet has no negative zero, which ATAN2 would tell from zero.
constexpr double WithoutNegativeZero(double number) {
    return number == 0 ? 0 : number;
}

/// The kernel of a function of two numbers. Where the second is optional, `Absent` stands for it.
template <auto Compute, Logicals LogicalArguments = Logicals::Accepted, int Absent = 0>
CalculationResult BinaryKernel(const FunctionCall& call) {
    const auto first = ReadNumericArgument(call.arguments[0], LogicalArguments);
    const auto second = call.arguments.size() > 1 ? ReadNumericArgument(call.arguments[1], LogicalArguments) : Absent;
    if (!first || !second) return ErrorConstantID::Value;
    return Compute(*first, *second);
}

} // namespace Orvane::ExcelFormulas::Calculation
