#include "workbook/row_reader.h"

#include <algorithm>
#include <functional>
#include <ranges>
#include <utility>

namespace Orvane::Import {
namespace {

constexpr Cell EmptyCell;

} // namespace

RowReader::RowReader(const WorksheetModel& model, std::span<const std::uint32_t> columnWidths)
    : model_(model), columnWidths_(columnWidths), flagSteps_(columnWidths.size() + 1), layout_(columnWidths.size()) {
    for (const auto& [first, last] : model.mergeRanges_) {
        if (first.row < last.row) AddMergeEdges(MergeFlags::CoveredFromAbove, {first.column, first.row + 1}, last);
        if (first.column == last.column) continue;
        AddMergeEdges(MergeFlags::CoveredFromLeft, {first.column + 1, first.row}, last);
        AddMergeEdges(MergeFlags::ContinuesRight, first, {last.column - 1, last.row});
    }
    std::ranges::sort(edges_, std::greater{}, &MergeEdge::row);
    LayoutColumns();
}

void RowReader::Read(Row& row) {
    if (std::cmp_greater_equal(rowIndex_, model_.RowCount())) {
        row.cells.clear();
        return;
    }

    if (!edges_.empty() && edges_.back().row == rowIndex_) {
        ApplyMergeRanges();
        LayoutColumns();
    }
    row.cells = layout_;
    PlaceCells(row);
    PlaceHyperlinks(row);
    ++rowIndex_;
}

void RowReader::AddMergeEdges(std::uint16_t flag, CellPosition first, CellPosition last) {
    // The last column that is left after trimming continues nowhere.
    const auto limit = layout_.size() - (flag == MergeFlags::ContinuesRight ? 1 : 0);
    const auto firstColumn = static_cast<std::size_t>(first.column);
    const auto endColumn = std::min(static_cast<std::size_t>(last.column) + 1, limit);
    if (firstColumn >= endColumn) return;
    edges_.push_back({first.row, firstColumn, endColumn, flag, +1});
    edges_.push_back({std::int64_t{last.row} + 1, firstColumn, endColumn, flag, -1});
}

void RowReader::ApplyMergeRanges() {
    for (; !edges_.empty() && edges_.back().row == rowIndex_; edges_.pop_back()) {
        const auto& edge = edges_.back();
        const auto flag = static_cast<std::size_t>(std::ranges::find(Flags, edge.flag) - Flags.begin());
        flagSteps_[edge.firstColumn][flag] += edge.step;
        flagSteps_[edge.endColumn][flag] -= edge.step;
    }

    std::array<std::int64_t, Flags.size()> ranges{};
    for (std::size_t column = 0; column < layout_.size(); ++column) {
        auto& flags = layout_[column].mergeFlags;
        flags = {};
        for (std::size_t flag = 0; flag < Flags.size(); ++flag) {
            ranges[flag] += flagSteps_[column][flag];
            if (ranges[flag] > 0) flags.bits |= Flags[flag];
        }
    }
}

void RowReader::LayoutColumns() {
    std::uint32_t x = 0;
    PlacedCell* mergeStart = nullptr;
    for (std::size_t column = 0; column < layout_.size(); ++column) {
        auto& cell = layout_[column];
        cell.content = &EmptyCell;
        cell.x = x;
        cell.width = columnWidths_[column];
        x += cell.width;

        if (mergeStart) mergeStart->width += cell.width;
        if (!cell.mergeFlags.Has(MergeFlags::ContinuesRight))
            mergeStart = nullptr;
        else if (!mergeStart && !cell.mergeFlags.Has(MergeFlags::CoveredFromAbove))
            mergeStart = &cell;
    }
}

void RowReader::PlaceCells(Row& row) {
    const auto& stored = model_.rows_[nextStoredRow_];
    row.info = stored.info;
    if (stored.index != rowIndex_) return;

    // Stepped through rather than indexed, which would find the cell's piece of the deque each time.
    const auto cells = model_.cells_.begin();
    const std::span placed(row.cells);
    for (const auto& cell : std::ranges::subrange(cells + static_cast<std::ptrdiff_t>(nextCell_),
                                                  cells + static_cast<std::ptrdiff_t>(stored.endOfCells))) {
        const auto column = static_cast<std::size_t>(cell.column);
        if (column < placed.size()) placed[column].content = &cell;
    }
    nextCell_ = stored.endOfCells;
    ++nextStoredRow_;
}

void RowReader::PlaceHyperlinks(Row& row) const {
    const auto& links = model_.hyperlinks_;
    for (auto link = links.lower_bound({rowIndex_, 0}); link != links.end() && link->first.first == rowIndex_; ++link) {
        const auto column = static_cast<std::size_t>(link->first.second);
        if (column < row.cells.size()) row.cells[column].hyperlinkTarget = link->second;
    }
}

} // namespace Orvane::Import
