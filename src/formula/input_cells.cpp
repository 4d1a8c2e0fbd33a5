/*
 * Resolves a formula's references to rectangles of table cells and numbers those cells from 1, row
 * by row. The steps build on each other: CountInputCells checks the references and gives the size,
 * GetInputCells fills a span of that size, and BindInputValues deals out the texts in the same
 * order. All three need the same tree, base cell and table size, since the texts are matched to
 * references by position alone.
 */
#include "formula/input_cells.h"

#include <algorithm>
#include <limits>

namespace Orvane::ExcelFormulas {
namespace {

constexpr std::uint64_t MaximumInputCells = std::uint64_t{1} << 26;

Interval Between(std::int64_t one, std::int64_t other) {
    return {std::min(one, other), std::max(one, other)};
}

/// The positions from `own` to the table's start or end, without `own`. Beyond the end they lead back to it.
std::optional<Interval> Before(std::int64_t own) {
    // Row 5 gives 0 to 4; the first row has nothing before it.
    return own == 0 ? std::nullopt : std::optional(Interval{0, own - 1});
}

std::optional<Interval> After(std::int64_t own, std::int64_t count) {
    // With five columns, position 2 gives 3 to 4 and position 4 gives none. A count of 0 is
    // unknown, so there is no end to reach.
    return count == 0 || own == count - 1 ? std::nullopt : std::optional(Between(own + 1, count - 1));
}

std::optional<ReferenceRectangle> Rectangle(std::optional<Interval> columns, std::optional<Interval> rows) {
    return columns && rows ? std::optional(ReferenceRectangle{*columns, *rows}) : std::nullopt;
}

// The corners may come in any order: an absolute and a relative one can cross once the base cell
// is known, so each axis is sorted here.
std::optional<ReferenceRectangle> Spanning(std::optional<CellPosition> one, std::optional<CellPosition> other) {
    if (!one || !other) return std::nullopt;
    return ReferenceRectangle{Between(one->column, other->column), Between(one->row, other->row)};
}

// GetRange gives the same empty answer for several reasons. This picks out the one that the host
// can cure by telling its row count.
bool NeedsRowCount(const CellReference& reference, TableSize table) {
    const auto* range = reference.AsIf<RangeCellRef>();
    return range && range->direction == RangeCellRefDirection::Below && table.rowCount == 0;
}

std::uint64_t CellCount(const ReferenceRectangle& cells) {
    return static_cast<std::uint64_t>(cells.columns.Count()) * static_cast<std::uint64_t>(cells.rows.Count());
}

// With ten columns, column 2 of row 3 has index 3 * 10 + 2 + 1 = 33. It is reckoned in 64 bits so
// that InputRange can hold it against the 32-bit limit.
std::uint64_t CellIndex(std::int64_t column, std::int64_t row, TableSize table) {
    return static_cast<std::uint64_t>(row) * table.columnCount + static_cast<std::uint64_t>(column) + 1;
}

ReferenceRectangle InputRange(const CellReference& reference, BaseCell base, TableSize table) {
    if (!reference.IsCalculable()) Fail(FilterStatus::NotCalculable);
    // Within a rectangle the index grows with row and column, so testing the last cell covers the
    // rest, and GetInputCells can narrow each index without loss.
    const auto cells = RequireRange(reference, base, table);
    if (CellIndex(cells.columns.last, cells.rows.last, table) > std::numeric_limits<std::uint32_t>::max())
        Fail(FilterStatus::BadReference);
    return cells;
}

} // namespace

std::optional<ReferenceRectangle> GetRange(const CellReference& reference, BaseCell base, TableSize table) {
    if (const auto* single = reference.AsIf<SingleCellRef>()) {
        const auto cell = single->address.ResolveCell(base, table.columnCount);
        // A single cell is a rectangle with both corners in one place.
        return Spanning(cell, cell);
    }

    const auto& range = reference.As<RangeCellRef>();
    const Interval ownColumn{base.column, base.column};
    const Interval ownRow{base.row, base.row};
    // A range word takes its cells from the base cell and the table; the two addresses count only
    // for None.
    switch (range.direction) {
    case RangeCellRefDirection::Above: return Rectangle(ownColumn, Before(base.row));
    case RangeCellRefDirection::Below: return Rectangle(ownColumn, After(base.row, table.rowCount));
    case RangeCellRefDirection::Left: return Rectangle(Before(base.column), ownRow);
    case RangeCellRefDirection::Right: return Rectangle(After(base.column, table.columnCount), ownRow);
    case RangeCellRefDirection::None: break;
    }
    return Spanning(range.first.ResolveCell(base, table.columnCount),
                    range.second.ResolveCell(base, table.columnCount));
}

ReferenceRectangle RequireRange(const CellReference& reference, BaseCell base, TableSize table, FilterStatus status) {
    const auto cells = GetRange(reference, base, table);
    if (!cells) Fail(NeedsRowCount(reference, table) ? FilterStatus::RowCountNeeded : status);
    return *cells;
}

std::size_t CountInputCells(const ParseTree& tree, BaseCell base, TableSize table) {
    const auto references = tree.CollectCellReferences();
    // Told before any other fault of a reference, so that the host can ask again.
    if (std::ranges::any_of(references, [&](const auto* reference) { return NeedsRowCount(*reference, table); }))
        Fail(FilterStatus::RowCountNeeded);

    std::uint64_t count = 0;
    // A cell named by two references counts twice, as GetInputCells also writes it twice.
    for (const auto* reference : references)
        count += CellCount(InputRange(*reference, base, table));
    if (count > MaximumInputCells) Fail(FilterStatus::OutOfMemory);
    return count;
}

// `indices` needs room for as many cells as CountInputCells gave for the same arguments.
void GetInputCells(const ParseTree& tree, BaseCell base, TableSize table, std::span<std::uint32_t> indices) {
    auto index = indices.begin();
    for (const auto* reference : tree.references) {
        const auto [columns, rows] = InputRange(*reference, base, table);
        for (auto row = rows.first; row <= rows.last; ++row) {
            for (auto column = columns.first; column <= columns.last; ++column)
                *index++ = static_cast<std::uint32_t>(CellIndex(column, row, table));
        }
    }
}

void BindInputValues(ParseTree& tree, std::span<const std::u16string_view> values, BaseCell base, TableSize table) {
    // Each call cuts its texts off the front of `values`, so the next reference goes on where this
    // one stopped. Texts left over at the end are ignored.
    const auto take = [&values](std::uint64_t count) {
        if (count > values.size()) Fail(FilterStatus::Failed);
        const auto taken = values.first(count);
        values = values.subspan(count);
        return taken;
    };

    for (auto* reference : tree.CollectCellReferences()) {
        if (reference->kind == SingleCellRef::Kind) {
            reference->As<SingleCellRef>().value = take(1).front();
        } else {
            auto& range = reference->As<RangeCellRef>();
            // The size is worked out again from the base cell and the table, and so has to match
            // what was counted.
            const auto cells = RequireRange(range, base, table, FilterStatus::EvaluationFailed);
            range.values = take(CellCount(cells));
            // The texts lie in one flat run, and the width tells where rows begin: for three
            // columns and two rows, six texts are taken and the fourth starts the second row.
            range.valueColumnCount = static_cast<std::size_t>(cells.columns.Count());
        }
    }
}

} // namespace Orvane::ExcelFormulas
