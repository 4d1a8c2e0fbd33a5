#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Orvane {

/// A cell's column and row, counted from 0.
struct CellPosition {
    std::int32_t column = 0;
    std::int32_t row = 0;

    constexpr bool IsValid() const { return column >= 0 && row >= 0; }
    bool operator==(const CellPosition&) const = default;
};

inline constexpr CellPosition NoCellPosition{-1, -1};

/// Two corners, in the order in which they were written.
struct CellRange {
    CellPosition first;
    CellPosition last;

    bool operator==(const CellRange&) const = default;
};

/// Reads upper-case letters followed by digits, like "B3". A missing column or row is -1. Any other text, and a
/// position that does not fit 32 bits, gives NoCellPosition.
CellPosition ParseCellReference(std::u16string_view text);
/// The same for the UTF-8 of the text.
CellPosition ParseCellReference(std::string_view utf8);

/// Reads "B2:D4", or "C5" as that cell twice. Only the columns must be there: "A:C" has the rows -1.
std::optional<CellRange> ParseCellRange(std::u16string_view text);

/// "A" for 0, "Z" for 25, "AA" for 26. The column is not negative.
std::u16string ColumnLetters(std::int32_t column);

} // namespace Orvane
