/*
 * Builds the sparse grid of a worksheet from top to bottom. A caller begins a row, then a cell,
 * then adds text or a formula to that cell; merged ranges and hyperlinks must follow the cells,
 * because they are checked against the extent read so far. The cells of a row lie side by side in
 * one room of the arena, so a stored row needs only a span of them.
 */
#include "workbook/worksheet_model.h"

#include "base/narrowing.h"

#include <algorithm>
#include <memory>

namespace Orvane::Import {
namespace {

/// A sheet that outgrows 32 bits could never fit an output block.
template <typename To, typename From>
To WithinLimits(From value) {
    return CheckedCast<To>(value, FilterStatus::OutOfMemory);
}

/// Most rows have a few cells, and many of them share a room.
constexpr std::size_t LeastCellRoom = 256;

/// The number of rows or columns up to and including this one.
std::size_t CountThrough(std::int32_t index) {
    // Widened before the addition, so the largest index cannot overflow; -1 gives 0.
    return static_cast<std::size_t>(std::int64_t{index} + 1);
}

} // namespace

// Every cell that a file names is one of these.
static_assert(sizeof(Cell) <= 32);

void WorksheetModel::Extent::Include(CellPosition position) {
    rows = std::max(rows, CountThrough(position.row));
    columns = std::max(columns, CountThrough(position.column));
}

bool WorksheetModel::Extent::Contains(CellPosition position) const {
    return position.IsValid() && CountThrough(position.row) <= rows && CountThrough(position.column) <= columns;
}

void WorksheetModel::BeginRow(const RowInfo& info) {
    // File numbers count from 1, indices from 0. After index 4, a row numbered 9 gets index 8,
    // while one numbered 3, or not at all, gets index 5.
    AppendRow(std::max(std::int64_t{info.number} - 1, std::int64_t{current_.row} + 1), info);
    current_.column = -1;
}

CellPosition WorksheetModel::BeginCell(CellPosition position, const CellFormat* format, CellType valueType) {
    current_.column = WithinLimits<std::int32_t>(std::int64_t{current_.column} + 1);
    if (position.IsValid()) {
        // After index 2, a cell that names column index 1 goes to 3, and one that names 5 goes to
        // 5.
        current_.column = std::max(current_.column, position.column);
        // A cell that names a later row opens it with default properties; one that names an
        // earlier row stays in the current one.
        if (position.row > current_.row) AppendRow(position.row, {});
    }
    read_.columns = std::max(read_.columns, CountThrough(current_.column));

    if (cellRoom_.empty()) MakeRoomForCells();
    auto& row = rows_.back();
    auto& cell = *std::construct_at(cellRoom_.data());
    cellRoom_ = cellRoom_.subspan(1);
    // The row's cells end where the room begins.
    row.cells = {row.cells.empty() ? &cell : row.cells.data(), row.cells.size() + 1};

    cell.format = format;
    cell.column = current_.column;
    cell.valueType = valueType;
    currentCell_ = &cell;
    return current_;
}

void WorksheetModel::MakeRoomForCells() {
    auto& row = rows_.back();
    // Twice the row's cells, so that a long row moves only a few times.
    const auto size = std::max(LeastCellRoom, 2 * row.cells.size());
    // A full room of 256 cells is followed by one of 512, whose second half becomes cellRoom_.
    // currentCell_ still points to the old copy until BeginCell sets it to the new cell.
    const std::span room(arena_.Allocate<Cell>(size), size);
    std::uninitialized_copy(row.cells.begin(), row.cells.end(), room.data());
    row.cells = room.first(row.cells.size());
    cellRoom_ = room.subspan(row.cells.size());
}

void WorksheetModel::AppendRuns(const StringItem& text) {
    if (text.runs.size() == 1 && !text.runs.front().font) return AppendText(text.runs.front().text);
    if (text.length != 0) AppendString(text.runs, text.length);
}

void WorksheetModel::AppendText(std::u16string_view text) {
    if (text.empty()) return;
    auto& cell = CurrentCell();
    if (cell.textLength != 0) {
        AppendString(MakeRun(text), text.size());
        return;
    }
    cell.text_.inlineStart = text.data();
    cell.inlineText_ = true;
    cell.textLength = WithinLimits<std::uint32_t>(text.size());
    trimmed_.Include(current_);
}

void WorksheetModel::AppendString(std::span<const RichTextRun> runs, std::size_t length) {
    auto& cell = CurrentCell();
    if (cell.inlineText_) {
        // Read before strings takes its place in the union, and pushed ahead of the new runs to
        // keep the order. An inline "ab" that is followed by "cd" ends with a count of 2 and a
        // textLength of 4.
        const std::u16string_view text(cell.text_.inlineStart, cell.textLength);
        cell.inlineText_ = false;
        cell.text_.strings = {WithinLimits<std::uint32_t>(strings_.size()), 1};
        strings_.push_back(MakeRun(text));
    } else if (cell.text_.strings.count == 0) {
        cell.text_.strings.first = WithinLimits<std::uint32_t>(strings_.size());
    }
    cell.textLength = WithinLimits<std::uint32_t>(cell.textLength + length);
    strings_.push_back(runs);
    ++cell.text_.strings.count;
    trimmed_.Include(current_);
}

void WorksheetModel::SetFormula(StringId formula) {
    CurrentCell().formula = formula;
    trimmed_.Include(current_);
}

void WorksheetModel::ApplyMergeRange(const CellRange& range) {
    const auto [first, last] = range;
    if (!first.IsValid() || !read_.Contains(last)) return;
    // With first not beyond last, and last within the cells read, first lies within them too.
    if (first.row > last.row || first.column > last.column || first == last) return;
    mergeRanges_.push_back(range);
    trimmed_.rows = std::max(trimmed_.rows, CountThrough(last.row));
}

void WorksheetModel::ApplyHyperlink(CellPosition position, std::u16string_view target) {
    if (read_.Contains(position)) hyperlinks_[{position.row, position.column}] = target;
}

std::uint64_t WorksheetModel::LeastUncoveredCells() const {
    std::uint64_t cells = trimmed_.rows * trimmed_.columns;
    // A range of 2 by 3 cells hides 5, so a grid of 40 keeps 35. Ranges may overlap or reach past
    // the trimmed columns, and the minimum then stops the count at 0 instead of letting it wrap.
    for (const auto& [first, last] : mergeRanges_)
        cells -= std::min(cells, CountThrough(last.row - first.row) * CountThrough(last.column - first.column) - 1);
    return cells;
}

std::span<const RichTextRun> WorksheetModel::MakeRun(std::u16string_view text) {
    return {&arena_.Make<RichTextRun>(RichTextRun{text, nullptr}), 1};
}

void WorksheetModel::AppendRow(std::int64_t index, RowInfo info) {
    current_.row = WithinLimits<std::int32_t>(index);
    // Rows only move forward.
    read_.rows = CountThrough(current_.row);
    rows_.push_back({current_.row, info, {}});
}

} // namespace Orvane::Import
