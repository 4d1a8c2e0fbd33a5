#include "platform/math_library.h"

// <cmath> would link MinGW's replacements for these. They reduce angles with too few digits of pi, and form whole
// powers by repeated multiplication, so that even powers of ten are inexact.
extern "C" {
__declspec(dllimport) double sin(double);
__declspec(dllimport) double cos(double);
__declspec(dllimport) double pow(double, double);
}

namespace Orvane {

double Sine(double radians) {
    return sin(radians);
}

double Cosine(double radians) {
    return cos(radians);
}

double RaiseToPower(double base, double exponent) {
    return pow(base, exponent);
}

} // namespace Orvane
