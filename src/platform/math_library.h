#pragma once

// The functions of <cmath> that must come from the system's own mathematics library to agree on all platforms.

namespace Orvane {

double Sine(double radians);
double Cosine(double radians);
double RaiseToPower(double base, double exponent);

} // namespace Orvane
