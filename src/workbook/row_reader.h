#pragma once

#include "workbook/worksheet_model.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Orvane::Import {

/// A cell in its place in the grid.
struct PlacedCell {
    const Cell* content;
    std::uint32_t x;
    /// That of the whole range for the first cell of a merged range.
    std::uint32_t width;
    MergeFlags mergeFlags;
    /// Empty without a hyperlink.
    std::u16string_view hyperlinkTarget;
};

struct Row {
    RowInfo info;
    std::vector<PlacedCell> cells;
};

/// Lays out the rows of a model's trimmed grid from the top, one at a time.
class RowReader {
public:
    /// There is one width for each column of the grid, and at least one.
    RowReader(const WorksheetModel& model, std::span<const std::uint32_t> columnWidths);

    /// Fills the next row, reusing its memory. Beyond the grid, the row has no cells.
    void Read(Row& row);

private:
    static constexpr std::array Flags = {MergeFlags::CoveredFromLeft, MergeFlags::CoveredFromAbove,
                                         MergeFlags::ContinuesRight};

    /// From this row on, one more or one fewer range gives a flag to some columns. Overlapping ranges are counted in
    /// this way, so that their cost does not grow with their area.
    struct MergeEdge {
        std::int64_t row;
        std::size_t firstColumn;
        std::size_t endColumn;
        std::uint16_t flag;
        std::int16_t step;
    };

    void AddMergeEdges(std::uint16_t flag, CellPosition first, CellPosition last);
    void ApplyMergeRanges();
    void LayoutColumns();
    void PlaceCells(Row& row);
    void PlaceHyperlinks(Row& row) const;

    const WorksheetModel& model_;
    std::span<const std::uint32_t> columnWidths_;
    /// The edges that are still to come, the next one last.
    std::vector<MergeEdge> edges_;
    /// For each column and flag, how many more ranges give it than in the column before.
    std::vector<std::array<std::int64_t, Flags.size()>> flagSteps_;
    /// The current row without its content.
    std::vector<PlacedCell> layout_;
    std::int32_t rowIndex_ = 0;
    std::size_t nextStoredRow_ = 0;
    std::size_t nextCell_ = 0;
};

} // namespace Orvane::Import
