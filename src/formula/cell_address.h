#pragma once

#include "base/a1_address.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace Orvane::ExcelFormulas {

enum class ReferenceStyle : std::uint8_t { A1, R1C1 };

/// The formula's own cell, counted from 0. Wider than a CellPosition: the host's cell indices are unsigned, and
/// offsets are added to it.
struct BaseCell {
    std::int64_t column = 0;
    std::int64_t row = 0;
};

/// The cell with this index; the host counts from 1 in row order. Fails with Failed for a table without columns.
BaseCell CellAtIndex(std::uint32_t index, std::uint32_t columnCount);

inline constexpr std::uint32_t NoColumnLimit = std::numeric_limits<std::uint32_t>::max();

/// A column or a row as a reference names it.
struct Coordinate {
    /// The offset from the base cell for a relative R1C1 part; otherwise the position, counted from 0.
    std::int32_t value = 0;
    bool absolute = false;
};

/// A single reference, or one end of a range.
struct CellAddress {
    Coordinate column;
    Coordinate row;
    ReferenceStyle style = ReferenceStyle::R1C1;
    /// False for a whole row or column, and for a number that is malformed or does not fit 32 bits.
    bool namesCell = false;

    /// None when the address names no cell, or one outside the columns or the 32-bit positions.
    std::optional<CellPosition> ResolveCell(BaseCell base, std::uint32_t columnCount = NoColumnLimit) const;
};

} // namespace Orvane::ExcelFormulas
