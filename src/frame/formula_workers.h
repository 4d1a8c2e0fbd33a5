#pragma once

#include "base/status.h"

#include <orvane/xlsx.h>

#include <cstdint>

// The work behind the exported functions of the same names. Nothing is thrown out of them.

namespace Orvane::FormulaWorkers {

FilterStatus ValidateFormula(const char16_t* formula, std::uint32_t* errorPosition, std::uint32_t mode) noexcept;

FilterStatus ConvertFormula(const char16_t* formula, std::uint32_t cell, std::uint32_t columns, std::uint16_t direction,
                            BSTR* out) noexcept;

FilterStatus GetFormulaInputCells(std::uint32_t cell, const char16_t* formula, std::uint32_t columns,
                                  std::uint32_t rows, std::uint32_t** out) noexcept;

FilterStatus UpdateCellReferences(const char16_t* formula, std::uint32_t cell, std::uint32_t columns,
                                  std::uint32_t fromCell, std::uint32_t toCell, bool insert, BSTR* out) noexcept;

} // namespace Orvane::FormulaWorkers
