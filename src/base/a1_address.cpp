/*
 * Converts between spreadsheet addresses and positions counted from 0. One template reads both
 * UTF-16 and UTF-8, and a range is split at its colon and read corner by corner. Text counts from
 * 1, so a missing column or row, read as 0, becomes -1.
 */
#include "base/a1_address.h"

#include "base/text.h"

#include <limits>

namespace Orvane {
namespace {

constexpr int LetterCount = 26;
/// The highest number, counted from 1, whose position fits.
constexpr std::int64_t HighestNumber = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;

// Only ASCII counts, so a byte of UTF-8 that is no ASCII fails where the unit of its character fails.
template <typename Unit>
CellPosition ReadCellReference(std::basic_string_view<Unit> text) {
    auto unit = text.begin();
    std::int64_t column = 0;
    // Stopping just past the limit keeps long input from overflowing 64 bits.
    for (; unit != text.end() && *unit >= 'A' && *unit <= 'Z' && column <= HighestNumber; ++unit)
        column = column * LetterCount + (*unit - 'A' + 1);
    std::int64_t row = 0;
    for (; unit != text.end() && *unit >= '0' && *unit <= '9' && row <= HighestNumber; ++unit)
        row = row * 10 + (*unit - '0');

    if (unit != text.end() || column > HighestNumber || row > HighestNumber) return NoCellPosition;
    return {static_cast<std::int32_t>(column - 1), static_cast<std::int32_t>(row - 1)};
}

} // namespace

CellPosition ParseCellReference(std::u16string_view text) {
    return ReadCellReference(text);
}

CellPosition ParseCellReference(std::string_view utf8) {
    return ReadCellReference(utf8);
}

std::optional<CellRange> ParseCellRange(std::u16string_view text) {
    const auto corners = StringTokenizer(u":").Split(text);
    if (corners.empty() || corners.size() > 2) return std::nullopt;

    const CellRange range{ParseCellReference(corners.front()), ParseCellReference(corners.back())};
    // NoCellPosition has the column -1 too, so this also refuses unreadable corners; rows may be
    // missing.
    if (range.first.column < 0 || range.last.column < 0) return std::nullopt;
    return range;
}

std::u16string ColumnLetters(std::int32_t column) {
    std::u16string letters;
    // The letters have no zero digit, hence the - 1: 27 gives B, then 27 / 26 - 1 = 0 gives A, so
    // "AB".
    for (; column >= 0; column = column / LetterCount - 1)
        letters.insert(letters.begin(), static_cast<char16_t>(u'A' + column % LetterCount));
    return letters;
}

} // namespace Orvane
