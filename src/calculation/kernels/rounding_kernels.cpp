#include "base/narrowing.h"
#include "calculation/kernels/families.h"
#include "calculation/kernels/numeric.h"
#include "platform/math_library.h"

#include <array>
#include <charconv>
#include <cmath>

namespace Orvane::ExcelFormulas::Calculation {
namespace {

/// The whole number that the value equals to 15 significant digits, or else the value. 1.1 * 100 is a little above 110,
/// and must not be rounded up to 111.
double SnapToWhole(double value) {
    constexpr int SignificantDigits = 15;
    constexpr double FirstWithMoreDigits = 1e15;
    if (!std::isless(std::fabs(value), FirstWithMoreDigits)) return value;

    std::array<char, sizeof "-1.23456789012345e-308"> digits;
    const auto written =
        std::to_chars(digits.begin(), digits.end(), value, std::chars_format::scientific, SignificantDigits - 1);
    double shortened = value;
    std::from_chars(digits.data(), written.ptr, shortened);
    return shortened == std::trunc(shortened) ? shortened : value;
}

double Up(double value) {
    return std::ceil(SnapToWhole(value));
}

double Down(double value) {
    return std::floor(SnapToWhole(value));
}

double TowardZero(double value) {
    return value < 0 ? Up(value) : Down(value);
}

double AwayFromZero(double value) {
    return value < 0 ? Down(value) : Up(value);
}

/// Zero counts as positive.
bool SignsDiffer(double x, double significance) {
    return (x < 0 && significance >= 0) || (x >= 0 && significance < 0);
}

template <auto ToWhole>
double ToDigits(double x, double digits) {
    const auto scale = RaiseToPower(10, TruncateToInt32(digits));
    return ToWhole(x * scale) / scale;
}

template <auto ToWhole>
CalculationResult ToMultiple(double x, double significance) {
    if (SignsDiffer(x, significance)) return ErrorConstantID::Number;
    if (significance == 0) return ErrorConstantID::DivisionByZero;
    return ToWhole(x / significance) * significance;
}

double UpToMultipleOrZero(double x, double significance) {
    return x == 0 || significance == 0 ? 0 : Up(x / significance) * significance;
}

CalculationResult UpToSignedMultiple(double x, double significance) {
    if (x > 0 && significance < 0) return ErrorConstantID::Number;
    return UpToMultipleOrZero(x, significance);
}

double UpToUnsignedMultiple(double x, double significance) {
    return UpToMultipleOrZero(x, std::fabs(significance));
}

CalculationResult ToNearestMultiple(double x, double multiple) {
    if (SignsDiffer(x, multiple)) return ErrorConstantID::Number;
    if (multiple == 0) return 0.0;
    const auto rest = std::fmod(std::fabs(x), multiple);
    if (rest == 0) return x;

    // The remainder of 0.15 by 0.1 falls just short of the half.
    constexpr double Tolerance = 1e-16;
    const auto half = std::fabs(multiple * 0.5);
    const double sign = multiple < 0 ? -1 : 1;
    if (rest >= half || half - rest < Tolerance) return x + multiple - sign * rest;
    return (std::fabs(x) - rest) * sign;
}

constexpr auto Ceiling = BinaryKernel<ToMultiple<Up>>;
constexpr auto EcmaCeiling = BinaryKernel<UpToSignedMultiple>;
constexpr auto Floor = BinaryKernel<ToMultiple<Down>>;
constexpr auto IsoCeiling = BinaryKernel<UpToUnsignedMultiple, Logicals::Accepted, 1>;
constexpr auto MRound = BinaryKernel<ToNearestMultiple>;
constexpr auto Round = BinaryKernel<ToDigits<RoundHalfAway>>;
constexpr auto RoundDown = BinaryKernel<ToDigits<TowardZero>>;
constexpr auto RoundUp = BinaryKernel<ToDigits<AwayFromZero>>;
constexpr auto Trunc = RoundDown;

constexpr FunctionKernel Kernels[] = {
    {u"CEILING", Ceiling},     {u"ECMA.CEILING", EcmaCeiling},
    {u"FLOOR", Floor},         {u"ISO.CEILING", IsoCeiling},
    {u"MROUND", MRound},       {u"ROUND", Round},
    {u"ROUNDDOWN", RoundDown}, {u"ROUNDUP", RoundUp},
    {u"TRUNC", Trunc},
};

} // namespace

constinit const KernelFamily RoundingKernels = Kernels;

} // namespace Orvane::ExcelFormulas::Calculation
