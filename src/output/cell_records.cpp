#include "output/cell_records.h"

namespace Orvane::Import {
namespace {

/// A border that only the neighbour has appears on both cells, and of two in one colour the wider wins.
void CompleteBorder(CellInfo& info, Side side, const PlacedCell& neighbour, Side facingSide) {
    if (!neighbour.content->format) return;
    const auto& facing = neighbour.content->format->cellInfo;
    const auto width = facing.head.borderWidths[facingSide];
    const auto color = facing.tail.borderColors[facingSide];

    const auto ownWidth = info.head.borderWidths[side];
    if (ownWidth < width && (ownWidth == 0 || info.tail.borderColors[side] == color)) {
        info.head.borderWidths[side] = width;
        info.tail.borderColors[side] = color;
    }
}

std::uint16_t RowHeight(const RowInfo& row, std::uint16_t defaultRowHeight) {
    const auto height =
        row.customHeight && row.height > 0 ? static_cast<std::uint16_t>(row.height) : CellInfo::NoRowHeight;
    const bool hasDefault = static_cast<std::int16_t>(defaultRowHeight) > 0;
    return height == CellInfo::NoRowHeight && hasDefault ? defaultRowHeight : height;
}

} // namespace

CellInfo MakeCellRecord(const RowNeighbourhood& rows, std::size_t column, std::uint16_t defaultRowHeight) {
    const auto& cells = rows.row.cells;
    const auto* const format = cells[column].content->format;
    const auto flags = cells[column].mergeFlags;

    CellInfo info = format ? format->cellInfo : CellInfo();
    info.head.rowHeight = RowHeight(rows.row.info, defaultRowHeight);

    if (rows.above && !flags.Has(MergeFlags::CoveredFromAbove))
        CompleteBorder(info, TopSide, rows.above->cells[column], BottomSide);
    if (column + 1 < cells.size() && !flags.Has(MergeFlags::ContinuesRight))
        CompleteBorder(info, RightSide, cells[column + 1], LeftSide);
    if (rows.below && !rows.below->cells[column].mergeFlags.Has(MergeFlags::CoveredFromAbove))
        CompleteBorder(info, BottomSide, rows.below->cells[column], TopSide);
    if (column > 0 && !flags.Has(MergeFlags::CoveredFromLeft))
        CompleteBorder(info, LeftSide, cells[column - 1], RightSide);
    return info;
}

} // namespace Orvane::Import
