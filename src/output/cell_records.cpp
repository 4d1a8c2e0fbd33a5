/*
 * Finds the record of a cell by the cheapest way that works: the column's last key, then the memo,
 * and only then a record built from the key and interned. The key gathers the cell's format, its
 * row's height and the neighbours whose borders may show on it. GiveSameRecords compares what
 * KeyOf takes from a row, so the two must change together.
 */
#include "output/cell_records.h"

#include <algorithm>

namespace Orvane::Import {
namespace {

constexpr std::array<Side, SideCount> FacingSides = [] {
    std::array<Side, SideCount> facing{};
    facing[LeftSide] = RightSide;
    facing[TopSide] = BottomSide;
    facing[RightSide] = LeftSide;
    facing[BottomSide] = TopSide;
    return facing;
}();

/// A neighbour without a border on the facing side changes nothing, and is left out of the key.
const CellFormat* Drawing(const PlacedCell& neighbour, Side side) {
    const auto* const format = neighbour.content->format;
    return format && format->cellInfo.head.borderWidths[FacingSides[side]] > 0 ? format : nullptr;
}

/// A border that only the neighbour has appears on both cells, and of two in one colour the wider wins.
void CompleteBorder(CellInfo& info, Side side, const CellFormat& neighbour) {
    const auto& facing = neighbour.cellInfo;
    const auto width = facing.head.borderWidths[FacingSides[side]];
    const auto color = facing.tail.borderColors[FacingSides[side]];

    const auto ownWidth = info.head.borderWidths[side];
    // At equal widths the cell keeps its own border. A width of 1 grows to 2 beside a neighbour's
    // 2 in the same colour, but stays 1 if the colours differ.
    if (ownWidth < width && (ownWidth == 0 || info.tail.borderColors[side] == color)) {
        info.head.borderWidths[side] = width;
        info.tail.borderColors[side] = color;
    }
}

// The rows above and below must have as many cells as this one, since they are read at the same
// column. Sides inside a merged range stay null, so no border is drawn through it.
CellRecordKey KeyOf(const RowNeighbourhood& rows, std::size_t column, std::uint16_t rowHeight) {
    const auto& cells = rows.row.cells;
    const auto flags = cells[column].mergeFlags;

    CellRecordKey key{.format = cells[column].content->format, .rowHeight = rowHeight};
    if (rows.above && !flags.Has(MergeFlags::CoveredFromAbove))
        key.neighbours[TopSide] = Drawing(rows.above->cells[column], TopSide);
    if (column + 1 < cells.size() && !flags.Has(MergeFlags::ContinuesRight))
        key.neighbours[RightSide] = Drawing(cells[column + 1], RightSide);
    // The lower cell's flag tells whether a merge crosses this edge.
    if (rows.below && !rows.below->cells[column].mergeFlags.Has(MergeFlags::CoveredFromAbove))
        key.neighbours[BottomSide] = Drawing(rows.below->cells[column], BottomSide);
    if (column > 0 && !flags.Has(MergeFlags::CoveredFromLeft))
        key.neighbours[LeftSide] = Drawing(cells[column - 1], LeftSide);
    return key;
}

CellInfo MakeCellRecord(const CellRecordKey& key) {
    CellInfo info = key.format ? key.format->cellInfo : CellInfo();
    info.head.rowHeight = key.rowHeight;
    for (const auto side : {LeftSide, TopSide, RightSide, BottomSide})
        if (key.neighbours[side]) CompleteBorder(info, side, *key.neighbours[side]);
    return info;
}

} // namespace

std::uint16_t RowHeight(const RowInfo& row, std::uint16_t defaultRowHeight) {
    const auto height =
        row.customHeight && row.height > 0 ? static_cast<std::uint16_t>(row.height) : CellInfo::NoRowHeight;
    // Read as signed, so a default of 40000 is negative and counts as none.
    const bool hasDefault = static_cast<std::int16_t>(defaultRowHeight) > 0;
    return height == CellInfo::NoRowHeight && hasDefault ? defaultRowHeight : height;
}

bool GiveSameRecords(const Row& row, const Row& other, std::uint16_t defaultRowHeight) {
    // Formats are compared by address, and the neighbouring rows are not looked at.
    return RowHeight(row.info, defaultRowHeight) == RowHeight(other.info, defaultRowHeight) &&
           std::ranges::equal(row.cells, other.cells, [](const PlacedCell& cell, const PlacedCell& otherCell) {
               return cell.content->format == otherCell.content->format &&
                      cell.mergeFlags.bits == otherCell.mergeFlags.bits;
           });
}

std::uint16_t CellRecords::Add(const RowNeighbourhood& rows, std::size_t column, std::uint16_t rowHeight) {
    const auto key = KeyOf(rows, column, rowHeight);
    auto& last = lastInColumns_[column];
    // Index 0 marks an unused column, whose blank key could otherwise equal that of an unformatted
    // cell.
    if (last.index == 0 || last.key != key) {
        const auto add = [&] { return CheckedCast<std::uint16_t>(records_.Add(MakeCellRecord(key)) + 1); };
        last = {key, indices_.Find(key, add)};
    }
    return last.index;
}

void CellRecords::Clear() {
    records_.Clear();
    indices_.Clear();
    // The remembered indices point into the records just dropped, so they must go as well.
    std::ranges::fill(lastInColumns_, LastInColumn());
}

} // namespace Orvane::Import
