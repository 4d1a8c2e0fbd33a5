/*
 * Converts between the host's cell indices, formula addresses and cell positions.
 */
#include "formula/cell_address.h"

#include "base/status.h"

#include <utility>

namespace Orvane::ExcelFormulas {

BaseCell CellAtIndex(std::uint32_t index, std::uint32_t columnCount) {
    if (columnCount == 0) Fail(FilterStatus::Failed);
    // With 4 columns, index 5 gives column 0 of row 1. Index 0 is not valid: the unsigned
    // subtraction would wrap around.
    return {(index - 1) % columnCount, (index - 1) / columnCount};
}

std::optional<CellPosition> CellAddress::ResolveCell(BaseCell base, std::uint32_t columnCount) const {
    const auto resolve = [this](Coordinate part, std::int64_t origin) {
        // The sum is taken in 64 bits, so an offset leading outside the sheet is caught by `fits`
        // and cannot overflow.
        return style == ReferenceStyle::A1 || part.absolute ? part.value : origin + part.value;
    };
    const auto fits = [](std::int64_t position) { return position >= 0 && std::in_range<std::int32_t>(position); };

    const auto cellColumn = resolve(column, base.column);
    const auto cellRow = resolve(row, base.row);
    if (!namesCell || !fits(cellColumn) || !fits(cellRow) || cellColumn >= columnCount) return std::nullopt;
    return CellPosition{static_cast<std::int32_t>(cellColumn), static_cast<std::int32_t>(cellRow)};
}

} // namespace Orvane::ExcelFormulas
