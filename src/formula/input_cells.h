#pragma once

#include "base/status.h"
#include "formula/parse_tree.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// The cells of the host's table that a formula reads.

namespace Orvane::ExcelFormulas {

struct TableSize {
    std::uint32_t columnCount = NoColumnLimit;
    /// 0 when the host does not tell.
    std::uint32_t rowCount = 0;
};

/// Columns or rows from `first` to `last`, counted from 0.
struct Interval {
    std::int64_t first = 0;
    std::int64_t last = 0;

    std::int64_t Count() const { return last - first + 1; }
    bool Contains(std::int64_t position) const { return first <= position && position <= last; }
};

struct ReferenceRectangle {
    Interval columns;
    Interval rows;
};

/// The cells of a reference, in ascending order. None when it has no cells, lies beside the table's columns, or is a
/// BELOW range in a table without a row count. No other reference is held against the row count.
std::optional<ReferenceRectangle> GetRange(const CellReference& reference, BaseCell base, TableSize table = {});

/// As GetRange, but fails: with RowCountNeeded where that is the reason, otherwise with `status`.
ReferenceRectangle RequireRange(const CellReference& reference, BaseCell base, TableSize table,
                                FilterStatus status = FilterStatus::BadReference);

/// How many cells the references cover. Fails with NotCalculable, RowCountNeeded, BadReference, or OutOfMemory for
/// more than 2^26 cells.
std::size_t CountInputCells(const ParseTree& tree, BaseCell base, TableSize table);

/// Writes the indices of the cells that were counted, reference by reference and row by row.
void GetInputCells(const ParseTree& tree, BaseCell base, TableSize table, std::span<std::uint32_t> indices);

/// Hands the references their cells' texts, in the order of GetInputCells; `values` must outlive their use. Fails with
/// NotCalculable for a defined name, Failed for too few values, and RowCountNeeded or EvaluationFailed for a range
/// without cells.
void BindInputValues(ParseTree& tree, std::span<const std::u16string_view> values, BaseCell base, TableSize table);

} // namespace Orvane::ExcelFormulas
