#pragma once

#include "frame/boundary.h"

#include <cstdint>

// The work behind the exported functions of the same names. Nothing is thrown out of them.

namespace Orvane::CalculationWorkers {

/// Null without memory.
HGLOBAL GetSupportedFormulaFunctions() noexcept;

/// *out is null unless the answer is Ok. Without a formula the first value is formatted, and the table plays no part.
FilterStatus GetFormulaResult(std::uint32_t cell, const char16_t* formula, const char16_t* numberFormat,
                              std::uint32_t columns, std::uint32_t rows, const char16_t* values,
                              std::uint32_t valuesLength, BSTR* out) noexcept;

} // namespace Orvane::CalculationWorkers
