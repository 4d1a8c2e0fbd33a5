/*
 * Builds the kernels of one numeric argument from a single template. An instance reads the
 * argument, tests it against a domain and only then calls the computation, so the computations
 * need no range checks of their own. Unreadable arguments become the Value error, and those
 * outside the domain the Number error. The table at the end maps formula names to the instances,
 * and UnaryKernels exposes it.
 */
#include "calculation/kernels/families.h"
#include "calculation/kernels/numeric.h"
#include "platform/math_library.h"

#include <cmath>

namespace Orvane::ExcelFormulas::Calculation {
namespace {

// The domains. NaN lies in all of them, and passes on to the result.
constexpr auto Everywhere = [](double) { return true; };
// The quiet comparison is false for NaN, and negating it lets NaN in. Writing it as fabs(x) <= 1
// would turn NaN into a Number error.
constexpr auto WithinOne = [](double x) { return !std::isgreater(std::fabs(x), 1.0); };
constexpr auto FromOne = [](double x) { return !std::isless(x, 1.0); };
constexpr auto NotNegative = [](double x) { return !std::isless(x, 0.0); };
// Zero is refused as well, since a logarithm is infinite there.
constexpr auto Positive = [](double x) { return !std::islessequal(x, 0.0); };

// The defaults suit a function that is defined for every number and takes logicals;
// Logicals::Refused is passed on to ReadNumericArgument.
template <auto Compute, auto InDomain = Everywhere, Logicals LogicalArgument = Logicals::Accepted>
CalculationResult UnaryKernel(const FunctionCall& call) {
    const auto x = ReadNumericArgument(call.arguments[0], LogicalArgument);
    if (!x) return ErrorConstantID::Value;
    if (!InDomain(*x)) return ErrorConstantID::Number;
    return Compute(*x);
}

double Signum(double x) {
    if (x > 0) return 1;
    if (x < 0) return -1;
    // Both zeros and NaN get here, because they fail both comparisons.
    return WithoutNegativeZero(x);
}

/// Away from zero, to the next whole number that leaves `Remainder` when it is halved.
template <int Remainder>
double RoundToParity(double x) {
    auto magnitude = std::ceil(std::fabs(x));
    // After rounding up, a wrong parity needs one more step. For Remainder 1, 2 becomes 3 and 0
    // becomes 1; for Remainder 0, -2.5 has magnitude 3, then 4, and returns -4.
    if (std::fmod(magnitude, 2) != Remainder) ++magnitude;
    return x < 0 ? -magnitude : magnitude;
}

double DoubleFactorial(double x) {
    // NaN would skip the loop below and come out as 1.
    if (std::isnan(x)) return x;
    double product = 1;
    auto factor = std::floor(x);
    // For 7.9 the factors are 7, 5, 3 and 1, giving 105; for 0 the loop does not run and the
    // product stays 1. The finiteness test is needed for huge factors, from which subtracting 2
    // changes nothing: they end the loop by overflowing the product.
    while (factor > 0 && std::isfinite(product)) {
        product *= factor;
        factor -= 2;
    }
    return product;
}

constexpr double DegreesPerRadian = 180 / PiConstant;

constexpr auto Abs = UnaryKernel<[](double x) { return std::fabs(x); }>;
constexpr auto ACos = UnaryKernel<[](double x) { return std::acos(x); }, WithinOne>;
constexpr auto ACosH = UnaryKernel<[](double x) { return std::acosh(x); }, FromOne>;
constexpr auto ASin = UnaryKernel<[](double x) { return std::asin(x); }, WithinOne>;
constexpr auto ASinH = UnaryKernel<[](double x) { return std::asinh(x); }>;
constexpr auto ATan = UnaryKernel<[](double x) { return std::atan(x); }>;
constexpr auto ATanH = UnaryKernel<[](double x) { return std::atanh(x); }, WithinOne>;
constexpr auto Cos = UnaryKernel<Cosine>;
constexpr auto CosH = UnaryKernel<[](double x) { return std::cosh(x); }>;
constexpr auto Degrees = UnaryKernel<[](double x) { return x * DegreesPerRadian; }>;
constexpr auto Even = UnaryKernel<RoundToParity<0>>;
constexpr auto Exp = UnaryKernel<[](double x) { return std::exp(x); }>;
constexpr auto Fact = UnaryKernel<Factorial, NotNegative>;
constexpr auto FactDouble = UnaryKernel<DoubleFactorial, NotNegative, Logicals::Refused>;
// Floor rounds downwards, so -2.5 gives -3. It also keeps the sign of -0.0, which the wrapper is
// there to remove.
constexpr auto Int = UnaryKernel<[](double x) { return WithoutNegativeZero(std::floor(x)); }>;
constexpr auto Ln = UnaryKernel<[](double x) { return std::log(x); }, Positive>;
constexpr auto Log10 = UnaryKernel<[](double x) { return std::log10(x); }, Positive>;
constexpr auto Odd = UnaryKernel<RoundToParity<1>>;
// Multiplying before dividing fixes the rounding; another grouping could change the last bit.
constexpr auto Radians = UnaryKernel<[](double x) { return x * PiConstant / 180; }>;
constexpr auto Sign = UnaryKernel<Signum>;
constexpr auto Sin = UnaryKernel<Sine>;
constexpr auto SinH = UnaryKernel<[](double x) { return std::sinh(x); }>;
constexpr auto Sqrt = UnaryKernel<[](double x) { return std::sqrt(x); }, NotNegative>;
constexpr auto SqrtPi = UnaryKernel<[](double x) { return std::sqrt(x * PiConstant); }, NotNegative, Logicals::Refused>;
constexpr auto Tan = UnaryKernel<[](double x) { return std::tan(x); }>;
constexpr auto TanH = UnaryKernel<[](double x) { return std::tanh(x); }>;

constexpr FunctionKernel Kernels[] = {
    {u"ABS", Abs},         {u"ACOS", ACos},
    {u"ACOSH", ACosH},     {u"ASIN", ASin},
    {u"ASINH", ASinH},     {u"ATAN", ATan},
    {u"ATANH", ATanH},     {u"COS", Cos},
    {u"COSH", CosH},       {u"DEGREES", Degrees},
    {u"EVEN", Even},       {u"EXP", Exp},
    {u"FACT", Fact},       {u"FACTDOUBLE", FactDouble},
    {u"INT", Int},         {u"LN", Ln},
    {u"LOG10", Log10},     {u"ODD", Odd},
    {u"RADIANS", Radians}, {u"SIGN", Sign},
    {u"SIN", Sin},         {u"SINH", SinH},
    {u"SQRT", Sqrt},       {u"SQRTPI", SqrtPi},
    {u"TAN", Tan},         {u"TANH", TanH},
};

} // namespace

constinit const KernelFamily UnaryKernels = Kernels;

} // namespace Orvane::ExcelFormulas::Calculation
