/*
 * Computes functions of two numbers with plain functions on doubles that never see the call or the
 * kinds of its arguments. BinaryKernel reads both arguments, answers Value where one is not
 * numeric, and only then calls the function, so the checks here concern domains alone. Pi needs no
 * number and is a kernel by itself. The table at the end ties the kernels to their names, and
 * BinaryKernels views that table.
 */
#include "calculation/kernels/families.h"
#include "calculation/kernels/numeric.h"
#include "platform/math_library.h"

#include <cmath>

namespace Orvane::ExcelFormulas::Calculation {
namespace {

CalculationResult Angle(double x, double y) {
    if (x == 0 && y == 0) return ErrorConstantID::DivisionByZero;
    // The arguments come as x, then y, the reverse of atan2. With x = -1, a y of -0 would give -pi
    // instead of pi.
    return std::atan2(WithoutNegativeZero(y), x);
}

CalculationResult Combinations(double items, double chosen) {
    const auto n = std::trunc(items);
    const auto k = std::trunc(chosen);
    if (n < 0 || k < 0 || k > n) return ErrorConstantID::Number;
    return BinomialCoefficient(n, k);
}

CalculationResult Logarithm(double x, double base) {
    if (x <= 0 || base <= 0) return ErrorConstantID::Number;
    if (base == 1) return ErrorConstantID::DivisionByZero;
    return std::log(x) / std::log(base);
}

CalculationResult Modulo(double number, double divisor) {
    if (divisor == 0) return ErrorConstantID::DivisionByZero;
    // This remainder is to the nearest multiple, so it can have either sign; one added divisor
    // gives it the divisor's sign. For 5 and 3 it is -1, which becomes 2.
    const auto rest = std::remainder(number, divisor);
    return rest != 0 && (rest < 0) != (divisor < 0) ? rest + divisor : rest;
}

CalculationResult RealPower(double base, double exponent) {
    if (base == 0 && exponent <= 0) return ErrorConstantID::DivisionByZero;
    // An infinite exponent has no parity to give a negative base its sign.
    const bool wholeExponent = std::isfinite(exponent) && exponent == std::trunc(exponent);
    if (base < 0 && !wholeExponent) return ErrorConstantID::Number;
    return RaiseToPower(base, exponent);
}

CalculationResult WholeQuotient(double numerator, double denominator) {
    if (denominator == 0) return ErrorConstantID::DivisionByZero;
    // -1 / 2 truncates to -0, hence the cleanup.
    return WithoutNegativeZero(std::trunc(numerator / denominator));
}

constexpr auto ATan2 = BinaryKernel<Angle>;
constexpr auto Combin = BinaryKernel<Combinations>;
constexpr auto Log = BinaryKernel<Logarithm, Logicals::Accepted, 10>;
constexpr auto Mod = BinaryKernel<Modulo>;
constexpr auto Power = BinaryKernel<RealPower>;
constexpr auto Quotient = BinaryKernel<WholeQuotient, Logicals::Refused>;

CalculationResult Pi(const FunctionCall&) {
    return PiConstant;
}

constexpr FunctionKernel Kernels[] = {
    {u"ATAN2", ATan2}, {u"COMBIN", Combin}, {u"LOG", Log},           {u"MOD", Mod},
    {u"PI", Pi},       {u"POWER", Power},   {u"QUOTIENT", Quotient},
};

} // namespace

constinit const KernelFamily BinaryKernels = Kernels;

} // namespace Orvane::ExcelFormulas::Calculation
