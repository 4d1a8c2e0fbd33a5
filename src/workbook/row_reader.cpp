/*
 * Walks a worksheet's grid from the top and gives each row its cells with their places, widths,
 * merge flags, content and hyperlinks. The constructor turns merged ranges into edges, the rows
 * where a flag starts or stops applying to some columns, and layout_ is rebuilt only at rows that
 * have one. Read and Measure take the same steps through the edges and the stored rows and both
 * move rowIndex_ on by one, so they can be mixed freely. The placed cells point into the model,
 * which has to outlive them.
 */
#include "workbook/row_reader.h"

#include <algorithm>
#include <functional>
#include <ranges>
#include <span>

namespace Orvane::Import {
namespace {

constexpr Cell EmptyCell;

} // namespace

RowReader::RowReader(const WorksheetModel& model, std::span<const std::uint32_t> columnWidths)
    : model_(model), columnWidths_(columnWidths), flagSteps_(columnWidths.size() + 1), layout_(columnWidths.size()) {
    for (const auto& [first, last] : model.mergeRanges_) {
        // For a range B2:D4, the cells B3:D4 are covered from above, C2:D4 are covered from the
        // left, and B2:C4 continue to the right.
        if (first.row < last.row) AddMergeEdges(MergeFlags::CoveredFromAbove, {first.column, first.row + 1}, last);
        if (first.column == last.column) continue;
        AddMergeEdges(MergeFlags::CoveredFromLeft, {first.column + 1, first.row}, last);
        AddMergeEdges(MergeFlags::ContinuesRight, first, {last.column - 1, last.row});
    }
    std::ranges::sort(edges_, std::greater{}, &MergeEdge::row);
    LayoutColumns();
}

void RowReader::Read(Row& row) {
    FollowMergeRanges();
    row.info = model_.rows_[nextStoredRow_].info;
    // The copy also clears the content and hyperlinks that the reused row had before.
    row.cells = layout_;
    const std::span placed(row.cells);
    for (const auto& cell : TakeCells()) {
        const auto column = static_cast<std::size_t>(cell.column);
        // Cells to the right of the trimmed grid are dropped. A negative column would fail the
        // test too, as the cast makes it huge.
        if (column < placed.size()) placed[column].content = &cell;
    }
    for (const auto& [position, target] : Hyperlinks()) {
        const auto column = static_cast<std::size_t>(position.second);
        if (column < placed.size()) placed[column].hyperlinkTarget = target;
    }
    ++rowIndex_;
}

RowMeasure RowReader::Measure() {
    FollowMergeRanges();
    RowMeasure measure{.uncoveredCells = uncoveredCells_, .isBoundAbove = isBoundAbove_};
    const auto isShown = [&](std::size_t column) {
        return column < layout_.size() && !layout_[column].mergeFlags.IsCovered();
    };
    for (const auto& cell : TakeCells()) {
        if (isShown(static_cast<std::size_t>(cell.column))) measure.textLength += cell.textLength;
    }
    for (const auto& [position, target] : Hyperlinks()) {
        if (isShown(static_cast<std::size_t>(position.second))) measure.targetLength += target.size();
    }
    ++rowIndex_;
    return measure;
}

void RowReader::AddMergeEdges(std::uint16_t flag, CellPosition first, CellPosition last) {
    // The last column that is left after trimming continues nowhere.
    const auto limit = layout_.size() - (flag == MergeFlags::ContinuesRight ? 1 : 0);
    const auto firstColumn = static_cast<std::size_t>(first.column);
    const auto endColumn = std::min(static_cast<std::size_t>(last.column) + 1, limit);
    // A range wholly beyond the limit adds no edges. As there is at least one column, the limit
    // for ContinuesRight cannot wrap below 0.
    if (firstColumn >= endColumn) return;
    edges_.push_back({first.row, firstColumn, endColumn, flag, +1});
    // The range stops counting in the row after its last, so rows 2 to 4 give edges at 2 and 5.
    // The sum is made in 64 bits so that it cannot overflow.
    edges_.push_back({std::int64_t{last.row} + 1, firstColumn, endColumn, flag, -1});
}

void RowReader::FollowMergeRanges() {
    // The test is for equality, so rowIndex_ must not jump over a row: an edge left behind would
    // stay at the back and block the others.
    if (edges_.empty() || edges_.back().row != rowIndex_) return;
    ApplyMergeRanges();
    LayoutColumns();
}

void RowReader::ApplyMergeRanges() {
    for (; !edges_.empty() && edges_.back().row == rowIndex_; edges_.pop_back()) {
        const auto& edge = edges_.back();
        const auto flag = static_cast<std::size_t>(std::ranges::find(Flags, edge.flag) - Flags.begin());
        flagSteps_[edge.firstColumn][flag] += edge.step;
        // The end column may be one past the grid, which is why flagSteps_ has one entry more than
        // there are columns.
        flagSteps_[edge.endColumn][flag] -= edge.step;
    }

    std::array<std::int64_t, Flags.size()> ranges{};
    for (std::size_t column = 0; column < layout_.size(); ++column) {
        auto& flags = layout_[column].mergeFlags;
        flags = {};
        for (std::size_t flag = 0; flag < Flags.size(); ++flag) {
            // Running sums turn the steps into counts. Ranges over columns 0 to 2 and 2 to 3 leave
            // the steps +1, 0, +1, -1, -1, hence the counts 1, 1, 2, 1, 0.
            ranges[flag] += flagSteps_[column][flag];
            if (ranges[flag] > 0) flags.bits |= Flags[flag];
        }
    }
}

void RowReader::LayoutColumns() {
    std::uint32_t x = 0;
    PlacedCell* mergeStart = nullptr;
    uncoveredCells_ = 0;
    isBoundAbove_ = false;
    for (std::size_t column = 0; column < layout_.size(); ++column) {
        auto& cell = layout_[column];
        uncoveredCells_ += cell.mergeFlags.IsCovered() ? 0 : 1;
        isBoundAbove_ |= cell.mergeFlags.Has(MergeFlags::CoveredFromAbove);
        cell.content = &EmptyCell;
        cell.x = x;
        cell.width = columnWidths_[column];
        x += cell.width;

        // The width is added before the flag is tested, because the last column of a range no
        // longer has ContinuesRight but still belongs to it. Merged columns of 100, 200 and 300
        // make the first cell 600 wide, while the others keep their own widths.
        if (mergeStart) mergeStart->width += cell.width;
        if (!cell.mergeFlags.Has(MergeFlags::ContinuesRight))
            mergeStart = nullptr;
        else if (!mergeStart && !cell.mergeFlags.Has(MergeFlags::CoveredFromAbove))
            mergeStart = &cell;
    }
}

std::span<const Cell> RowReader::TakeCells() {
    const auto& stored = model_.rows_[nextStoredRow_];
    // A row that is not stored has no cells, and the stored one waits until rowIndex_ reaches it.
    // This needs the stored rows in rising order.
    if (stored.index != rowIndex_) return {};
    ++nextStoredRow_;
    return stored.cells;
}

} // namespace Orvane::Import
