#pragma once

#include "workbook/row_reader.h"

#include <array>
#include <bit>
#include <cstddef>
#include <functional>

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

    bool operator==(const CellRecordKey&) const = default;
};

/// The height that the cell records of a row give.
std::uint16_t RowHeight(const RowInfo& row, std::uint16_t defaultRowHeight);

CellRecordKey CellRecordKeyOf(const RowNeighbourhood& rows, std::size_t column, std::uint16_t rowHeight);

/// The attributes of a cell's format, with the height of its row and the borders that its neighbours draw on it.
CellInfo MakeCellRecord(const CellRecordKey& key);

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
