#pragma once

#include <string>

namespace Orvane {

/// Appends the value in the general format: its decimal of 15 significant digits rounded half away from zero to 10, as
/// "%.10g" writes such digits in the "C" locale, and zero without a sign.
void FormatGeneral(std::u16string& out, double value);

} // namespace Orvane
