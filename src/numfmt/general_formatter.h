#pragma once

#include <string>

namespace Orvane {

/// Appends the value in the general format: as "%.10g" writes it in the "C" locale, but zero without a sign.
void FormatGeneral(std::u16string& out, double value);

} // namespace Orvane
