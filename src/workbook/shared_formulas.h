#pragma once

#include "base/a1_address.h"
#include "workbook/text_store.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <queue>
#include <vector>

namespace Orvane::Import {

/// The formulas that later cells may share. In R1C1 notation one text serves all of them.
class SharedFormulas {
public:
    /// Later cells find the formula by its si attribute, and by its range if they have no si themselves. A
    /// formula that was dropped is None: it still stands for the cells that it gives.
    void Add(StringId formula, std::optional<std::uint32_t> index, std::optional<CellRange> range);

    /// The formula of the cell's master, which is None where the master's was dropped, or nothing where no master
    /// gives the cell. The master is the latest with that index; without one, the earliest whose range holds the
    /// cell. The rows that are asked for never decrease.
    std::optional<StringId> FindSharedFormula(std::optional<std::uint32_t> index, CellPosition cell);

private:
    struct SharedFormula {
        StringId formula;
        CellRange range;
    };

    template <typename T>
    using SmallestFirst = std::priority_queue<T, std::vector<T>, std::greater<>>;

    std::optional<StringId> FindByPosition(CellPosition cell);
    void OpenRangesUpTo(std::int32_t row);

    std::map<std::uint32_t, StringId> byIndex_;
    /// The members below refer to these by position.
    std::vector<SharedFormula> ranged_;
    /// With their first rows: the ranges that no search has reached yet.
    SmallestFirst<std::pair<std::int32_t, std::size_t>> waiting_;
    /// The other ranges in a segment tree over the columns, so that a search does not walk all of them.
    std::map<std::uint64_t, SmallestFirst<std::size_t>> open_;
};

} // namespace Orvane::Import
