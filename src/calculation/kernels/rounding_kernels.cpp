#include "base/decimal_number.h"
#include "base/narrowing.h"
#include "calculation/kernels/families.h"
#include "calculation/kernels/numeric.h"
#include "platform/math_library.h"

#include <cmath>
#include <limits>

namespace Orvane::ExcelFormulas::Calculation {
namespace {

/// The nearest whole number where the value lies within two units in the last place of it, or else the value. So the
/// error of a product or quotient is undone (1.1 * 100 is a little above 110, and must not round up to 111), but a
/// value that is truly not whole (2/3 * 1E15) keeps its fraction. From 1E15 on, no digit past the 15th is snapped.
double SnapToWhole(double value) {
    constexpr double FirstWithMoreDigits = 1e15;
    const double whole = RoundHalfAway(value);
    if (whole == 0 || whole == value || !std::isless(std::fabs(value), FirstWithMoreDigits)) return value;
    const double nearer = std::nextafter(value, whole);
    return nearer == whole || std::nextafter(nearer, whole) == whole ? whole : value;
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

/// The 15-digit decimal of the value, rounded half away from zero to so many places.
double RoundToDigits(double x, double digits) {
    if (!std::isfinite(x)) return x;
    DecimalNumber number(x);
    number.RoundToPlaces(TruncateToInt32(digits));
    return number.ToDouble();
}

template <auto ToWhole>
double ToDigits(double x, double digits) {
    const auto places = TruncateToInt32(digits);
    if (places >= 0) {
        const auto scale = RaiseToPower(10, places);
        const auto scaled = x * scale;
        // Where the scaled value overflows, the value has no digits left to round.
        return std::isfinite(scaled) ? ToWhole(scaled) / scale : x;
    }

    // Divided by the multiple, since the tiny scale of many places would underflow. A quotient that still underflows
    // rounds to zero or to one multiple all the same.
    const auto multiple = RaiseToPower(10, -static_cast<double>(places));
    const auto scaled = x / multiple;
    const auto whole =
        ToWhole(scaled == 0 && x != 0 ? std::copysign(std::numeric_limits<double>::denorm_min(), x) : scaled);
    return whole == 0 ? whole : whole * multiple;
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
constexpr auto Round = BinaryKernel<RoundToDigits>;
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
