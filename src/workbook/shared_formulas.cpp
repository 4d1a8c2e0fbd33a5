/*
 * Finds the shared formula of a cell by index, or else by position. Ranges wait in waiting_ until
 * a search reaches their first row, then move to open_, where a search looks only at the nodes
 * from the cell's column up to the root. Ranges that have ended are discarded for good during a
 * search, so asking for an earlier row afterwards could miss them.
 */
#include "workbook/shared_formulas.h"

#include <algorithm>

namespace Orvane::Import {
namespace {

/// Node n of the segment tree has the children 2n and 2n + 1, and each column is a leaf.
std::uint64_t LeafOf(std::int32_t column) {
    // With the leaves starting at 2^31, any column from 0 up fits, and a path to the root has 32
    // nodes.
    return (std::uint64_t{1} << 31) + static_cast<std::uint64_t>(column);
}

} // namespace

void SharedFormulas::Add(StringId formula, std::optional<std::uint32_t> index, std::optional<CellRange> range) {
    if (index) byIndex_[*index] = formula;
    if (range && range->first.IsValid() && range->last.IsValid()) {
        ranged_.push_back({formula, *range});
        waiting_.emplace(range->first.row, ranged_.size() - 1);
    }
}

std::optional<StringId> SharedFormulas::FindSharedFormula(std::optional<std::uint32_t> index, CellPosition cell) {
    if (!index) return FindByPosition(cell);
    const auto entry = byIndex_.find(*index);
    if (entry == byIndex_.end()) return std::nullopt;
    return entry->second;
}

std::optional<StringId> SharedFormulas::FindByPosition(CellPosition cell) {
    OpenRangesUpTo(cell.row);

    auto earliest = ranged_.size();
    for (auto node = LeafOf(cell.column); node > 0; node /= 2) {
        const auto entry = open_.find(node);
        if (entry == open_.end()) continue;
        auto& ranges = entry->second;
        // Only the top matters, as it is the earliest range in the node. An ended range beneath a
        // live one can stay until it comes up.
        while (!ranges.empty() && ranged_[ranges.top()].range.last.row < cell.row)
            ranges.pop();
        if (!ranges.empty()) earliest = std::min(earliest, ranges.top());
    }
    if (earliest == ranged_.size()) return std::nullopt;
    return ranged_[earliest].formula;
}

void SharedFormulas::OpenRangesUpTo(std::int32_t row) {
    for (; !waiting_.empty() && waiting_.top().first <= row; waiting_.pop()) {
        const auto position = waiting_.top().second;
        const auto& range = ranged_[position].range;
        // Entered in the fewest nodes that together stand for exactly its columns.
        for (auto first = LeafOf(range.first.column), end = LeafOf(range.last.column) + 1; first < end;
             first /= 2, end /= 2) {
            // In a small tree whose leaves start at 8, columns 1 to 4 are the leaves 9 to 12, with
            // end at 13. The first pass enters nodes 9 and 12, the second enters node 5 for leaves
            // 10 and 11, and then first meets end.
            if (first % 2 != 0) open_[first++].push(position);
            if (end % 2 != 0) open_[--end].push(position);
        }
    }
}

} // namespace Orvane::Import
