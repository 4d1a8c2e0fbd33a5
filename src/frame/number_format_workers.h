#pragma once

#include "frame/boundary.h"

#include <cstdint>

// The work behind the exported functions of the same names, and behind GetFormulaResult without a formula.

namespace Orvane::NumberFormatWorkers {

/// Null without memory.
HGLOBAL GetSupportedNumberFormats() noexcept;

/// Writes the position whenever there is a place for it: 0 unless the answer is SyntaxError.
FilterStatus ValidateNumberFormat(const char16_t* code, std::uint32_t* errorPosition) noexcept;

/// Shows the number in the first of the host's value texts with `code`, which may be null; a text without a number
/// comes back as it is. Answers Failed, and leaves *out alone, when there is no value. Throws without memory.
FilterStatus FormatFirstValue(const char16_t* code, const char16_t* values, std::uint32_t valuesLength, BSTR* out);

} // namespace Orvane::NumberFormatWorkers
