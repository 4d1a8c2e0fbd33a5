#pragma once

#include "workbook/worksheet_model.h"

#include <array>
#include <cstdint>
#include <ranges>
#include <span>
#include <string_view>
#include <utility>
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

/// What a row adds to a text block besides its records.
struct RowMeasure {
    /// Each adds a paragraph and a line feed.
    std::size_t uncoveredCells = 0;
    /// The units of those cells' texts, and of their hyperlinks' targets.
    std::uint64_t textLength = 0;
    std::uint64_t targetLength = 0;
    /// Whether a merged range binds the row to the one above.
    bool isBoundAbove = false;
};

/// Lays out the rows of a model's trimmed grid from the top, one at a time.
class RowReader {
public:
    /// There is one width for each column of the grid, and at least one.
    RowReader(const WorksheetModel& model, std::span<const std::uint32_t> columnWidths);

    /// Whether all rows of the grid were read.
    bool AtEnd() const { return std::cmp_greater_equal(rowIndex_, model_.RowCount()); }

    /// Fills the next row, reusing its memory. These two take a row before the end.
    void Read(Row& row);
    /// Passes the next row as Read does, without laying it out.
    RowMeasure Measure();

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
    /// Applies the merged ranges that begin or end at the next row.
    void FollowMergeRanges();
    void ApplyMergeRanges();
    void LayoutColumns();
    /// Those of the next row, which the reader then passes.
    std::span<const Cell> TakeCells();
    /// The hyperlinks of the next row, by column.
    auto Hyperlinks() const {
        const auto& links = model_.hyperlinks_;
        return std::ranges::subrange(links.lower_bound({rowIndex_, 0}), links.end()) |
               std::views::take_while([row = rowIndex_](const auto& link) { return link.first.first == row; });
    }

    const WorksheetModel& model_;
    std::span<const std::uint32_t> columnWidths_;
    /// The edges that are still to come, the next one last.
    std::vector<MergeEdge> edges_;
    /// For each column and flag, how many more ranges give it than in the column before.
    std::vector<std::array<std::int64_t, Flags.size()>> flagSteps_;
    /// The current row without its content.
    std::vector<PlacedCell> layout_;
    std::size_t uncoveredCells_ = 0;
    bool isBoundAbove_ = false;
    std::int32_t rowIndex_ = 0;
    std::size_t nextStoredRow_ = 0;
};

} // namespace Orvane::Import
