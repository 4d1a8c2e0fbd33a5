#pragma once

#include "workbook/row_reader.h"

namespace Orvane::Import {

/// A row with its neighbours in the same text block; null where there is none.
struct RowNeighbourhood {
    const Row* above;
    const Row& row;
    const Row* below;
};

/// The attributes of a cell's format, with the height of its row and the borders that its neighbours draw on it.
CellInfo MakeCellRecord(const RowNeighbourhood& rows, std::size_t column, std::uint16_t defaultRowHeight);

} // namespace Orvane::Import
