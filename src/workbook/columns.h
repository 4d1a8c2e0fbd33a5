#pragma once

#include "workbook/cell_format.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Orvane::Import {

/// The width of a range of columns, counted from 0.
struct ColumnFormat {
    std::size_t firstColumn;
    std::size_t lastColumn;
    std::uint32_t width;
};

/// The format of a col element, measured in the font of its style; none without its first and last column.
std::optional<ColumnFormat> MakeColumnFormat(const DOM::Element& col, std::span<const CellFormat> cellXfs);

/// Takes the default column width and row height of a sheetFormatPr element into the process defaults.
void ProcessSheetFormatPr(const DOM::Element& element);

/// The width of each column: that of the first format that covers it, or the default width.
std::vector<std::uint32_t> ApplyColumnWidths(std::span<const ColumnFormat> formats, std::size_t columnCount);

} // namespace Orvane::Import
