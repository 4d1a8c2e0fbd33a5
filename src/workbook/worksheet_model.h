#pragma once

#include "base/a1_address.h"
#include "base/arena.h"
#include "platform/large_pages.h"
#include "workbook/cell_format.h"
#include "workbook/columns.h"
#include "workbook/page_setup.h"
#include "workbook/text_store.h"

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <ranges>
#include <span>
#include <utility>
#include <vector>

namespace Orvane::Import {

struct RowInfo {
    /// Counted from 1; 0 when the file gives none.
    std::int32_t number = 0;
    bool customHeight = false;
    std::int32_t height = 0;
};

/// What the worksheet says of one cell. A default one fills each gap in the grid.
struct Cell {
    /// May be null.
    const CellFormat* format = nullptr;
    std::int32_t column = 0;
    StringId formula = StringId::None;
    std::uint32_t textLength = 0;
    std::optional<CellType> valueType;

    /// Whether the host may calculate with the cell's text.
    bool IsValue() const {
        return valueType == CellType::Number || valueType == CellType::Date || valueType == CellType::FormulaString;
    }

private:
    friend class WorksheetModel;

    /// Consecutive strings of the model; seldom more than one.
    struct Strings {
        std::uint32_t first;
        std::uint32_t count;
    };

    /// Most cells show one run without a font of its own, which is kept here instead of among the strings.
    union Text {
        Strings strings{0, 0};
        const char16_t* inlineStart;
    };

    // The flag comes first, where it fills the padding after the type.
    bool inlineText_ = false;
    Text text_{};
};

/// One worksheet: a rectangular grid, which is stored sparsely, so that its cost follows the file and not the
/// positions that the file names. RowReader gives its rows in full.
class WorksheetModel {
public:
    /// Moves to the row with that number, or at least to the next. The rows that it skips take its height.
    void BeginRow(const RowInfo& info);

    /// Adds a cell at the position if that is valid and lies ahead, and at least in the next column. Returns where.
    CellPosition BeginCell(CellPosition position, const CellFormat* format, CellType valueType);

    // These change the cell that was begun last.
    Cell& CurrentCell() { return *currentCell_; }
    void AppendRuns(const StringItem& text);
    /// One run in the cell's font. `text` must outlive the model.
    void AppendText(std::u16string_view text);
    void SetFormula(StringId formula);

    /// Each is ignored unless it lies within the cells that were read so far.
    void ApplyMergeRange(const CellRange& range);
    /// `target` must outlive the model.
    void ApplyHyperlink(CellPosition position, std::u16string_view target);

    /// The size of the grid without trailing rows and columns that have no text and no formula. A merged range keeps
    /// its rows, but not its columns.
    std::size_t RowCount() const { return trimmed_.rows; }
    std::size_t ColumnCount() const { return trimmed_.columns; }

    /// At least as many cells of that grid are not covered by a merged range.
    std::uint64_t LeastUncoveredCells() const;

    /// The display text of a cell that shows at most one run, which has no font of its own; none for another cell.
    std::optional<std::u16string_view> SingleRunText(const Cell& cell) const {
        if (cell.inlineText_) return std::u16string_view(cell.text_.inlineStart, cell.textLength);
        if (cell.text_.strings.count == 0) return std::u16string_view();
        return std::nullopt;
    }

    /// Calls `visit` with each run of the cell's display text, in order.
    template <typename Visit>
    void ForEachRun(const Cell& cell, Visit&& visit) const {
        if (cell.inlineText_) {
            visit(RichTextRun{{cell.text_.inlineStart, cell.textLength}, nullptr});
            return;
        }
        const auto first = strings_.begin() + cell.text_.strings.first;
        for (const auto string : std::ranges::subrange(first, first + cell.text_.strings.count)) {
            for (const auto& run : string)
                visit(run);
        }
    }

    std::vector<ColumnFormat> columnFormats;
    PageSetup page;

private:
    friend class RowReader;

    /// A row of the file, and the skipped ones before it.
    struct StoredRow {
        std::int32_t index;
        RowInfo info;
        std::span<const Cell> cells;
    };

    struct Extent {
        std::size_t rows = 0;
        std::size_t columns = 0;

        void Include(CellPosition position);
        bool Contains(CellPosition position) const;
    };

    void AppendRow(std::int64_t index, RowInfo info);
    /// Moves the cells of the last row to a larger room, where they stay together.
    void MakeRoomForCells();
    /// Adds a string to the current cell, after its inline text if it has one.
    void AppendString(std::span<const RichTextRun> runs, std::size_t length);
    /// One run in the cell's font, for a text that cannot stay inside its cell.
    std::span<const RichTextRun> MakeRun(std::u16string_view text);

    Arena arena_{PreferLargePages};
    std::pmr::deque<StoredRow> rows_{&arena_};
    /// What is left of the room into which the cells of the last row grow.
    std::span<Cell> cellRoom_;
    Cell* currentCell_ = nullptr;
    std::pmr::deque<std::span<const RichTextRun>> strings_{&arena_};
    std::vector<CellRange> mergeRanges_;
    /// By row, then column.
    std::map<std::pair<std::int32_t, std::int32_t>, std::u16string_view> hyperlinks_;
    CellPosition current_ = NoCellPosition;
    Extent read_;
    Extent trimmed_;
};

} // namespace Orvane::Import
