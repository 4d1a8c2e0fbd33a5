/*
 * Forwards to the standard library's double functions, so angles are in radians, not degrees.
 */
#include "platform/math_library.h"

#include <cmath>

namespace Orvane {

double Sine(double radians) {
    return std::sin(radians);
}

double Cosine(double radians) {
    return std::cos(radians);
}

double RaiseToPower(double base, double exponent) {
    return std::pow(base, exponent);
}

} // namespace Orvane
