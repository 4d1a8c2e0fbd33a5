#pragma once

#include "base/intern_table.h"
#include "base/narrowing.h"
#include "output/index_memo.h"
#include "workbook/row_reader.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace Orvane::Import {

/// A row with its neighbours in the same text block; null where there is none.
struct RowNeighbourhood {
    const Row* above;
    const Row& row;
    const Row* below;
};

/// All that a cell record depends on, so that equal keys give equal records.
struct CellRecordKey {
    const CellFormat* format = nullptr;
    /// By side, the format of the neighbour whose border may complete the cell's; null where none can.
    std::array<const CellFormat*, SideCount> neighbours{};
    std::uint16_t rowHeight = CellInfo::NoRowHeight;

    // By hand, since the compared arrays would call memcmp for each cell.
    bool operator==(const CellRecordKey& other) const {
        bool isEqual = format == other.format && rowHeight == other.rowHeight;
        for (std::size_t side = 0; side < SideCount; ++side)
            isEqual &= neighbours[side] == other.neighbours[side];
        return isEqual;
    }
};

} // namespace Orvane::Import

template <>
struct std::hash<Orvane::Import::CellRecordKey> {
    std::size_t operator()(const Orvane::Import::CellRecordKey& key) const noexcept {
        // Rotated apart, so that a cell and its neighbours in the same formats do not cancel out.
        auto mixed = std::hash<const void*>()(key.format) ^ key.rowHeight;
        for (const auto* const neighbour : key.neighbours)
            mixed = std::rotl(mixed, 13) ^ std::hash<const void*>()(neighbour);
        return mixed;
    }
};

namespace Orvane::Import {

/// The height that the cell records of a row give.
std::uint16_t RowHeight(const RowInfo& row, std::uint16_t defaultRowHeight);

/// Whether the rows have the same height, and cells of the same formats and merge flags, which is all that cell
/// records take from a row.
bool GiveSameRecords(const Row& row, const Row& other, std::uint16_t defaultRowHeight);

/// The distinct cell records of a text block: the attributes of a cell's format, with the height of its row and the
/// borders that its neighbours draw on it.
class CellRecords {
public:
    explicit CellRecords(std::size_t columnCount) : lastInColumns_(columnCount) {}

    /// The index of the cell's record, counted from 1; the record is added if it is new.
    std::uint16_t Add(const RowNeighbourhood& rows, std::size_t column, std::uint16_t rowHeight);

    std::span<const CellInfo> Values() const { return records_.Values(); }

    void Clear();

private:
    struct LastInColumn {
        CellRecordKey key;
        /// 0 until the column has a record.
        std::uint16_t index = 0;
    };

    InternTable<CellInfo> records_;
    IndexMemo<CellRecordKey> indices_;
    /// Rows of one format repeat the key of the cell above, which spares the memo's hashing.
    std::vector<LastInColumn> lastInColumns_;
};

} // namespace Orvane::Import
