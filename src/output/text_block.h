#pragma once

#include "base/intern_table.h"
#include "output/block_text.h"
#include "output/cell_records.h"
#include "output/index_memo.h"
#include "output/record_writer.h"
#include "workbook/row_reader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvane::Import {

/// What decides the paragraph format of a cell.
struct ParagraphKey {
    const CellFormat* format = nullptr;
    std::optional<CellType> valueType;
    bool rightToLeft = false;

    bool operator==(const ParagraphKey&) const = default;
};

} // namespace Orvane::Import

template <>
struct std::hash<Orvane::Import::ParagraphKey> {
    std::size_t operator()(const Orvane::Import::ParagraphKey& key) const noexcept {
        return std::hash<const void*>()(key.format) ^
               (key.valueType ? static_cast<std::size_t>(*key.valueType) + 1 : 0);
    }
};

namespace Orvane::Import {

/// What the records of a plain cell depend on besides its text. A plain cell has no hyperlink, and no run with a font
/// of its own.
struct PlainCellKey {
    const CellFormat* format = nullptr;
    std::optional<CellType> valueType;
    StringId formula = StringId::None;

    bool operator==(const PlainCellKey&) const = default;
};

/// The records that the last plain cell of a column was given, which a plain cell with the same key in the same text
/// block is given too, but for its positions. So a column of a few formats is interned once, not for each cell.
struct ColumnMemo {
    /// The text block that they belong to, counted from 1.
    std::size_t block = 0;
    PlainCellKey key;
    QBFontBlock run;
    std::uint16_t paragraphFormatIndex = 0;
    CellDataRecord data;
};

/// Consecutive rows as the host's records: one text, in which each cell is a paragraph, and the tables that describe
/// it. One object serves all blocks of a sheet in turn.
///
/// Positions and indices count from 1 and have 16 bits; one that does not fit fails with FilterStatus::Failed.
class TextBlock {
public:
    TextBlock(const WorksheetModel& model, TextStore& texts);

    /// Replaces the content by the reader's next rows. The first of them is not covered from above.
    void Convert(RowReader& reader, std::size_t rowCount);

    void Write(RecordWriter& out) const;

private:
    void Clear();
    /// The cells take the records of the row above when `repeatsRecords` is set.
    void AddRow(const RowNeighbourhood& rows, bool repeatsRecords);
    /// Adds a plain cell that the column's memo knows, with the memo's records; false for any other cell.
    bool AddRemembered(const PlacedCell& placed, const ColumnMemo& memo);
    /// For a cell that the column's memo does not know, which it then remembers if the cell is plain.
    CellDataRecord AddNewCell(const PlacedCell& placed, ColumnMemo& memo);
    /// Appends the text of a cell whose runs have no font of their own, with its line feed; false for any other cell.
    bool AppendPlainText(const Cell& cell);
    const QBLogFont& CellFont(const Cell& cell) const {
        return cell.format && cell.format->applied.font ? cell.format->font : defaults_.DefaultFont();
    }
    /// Returns the font of the cell's first run.
    const QBLogFont& AddText(const Cell& cell, std::uint16_t fieldIndex);
    QBFontBlock& AddRun(const QBLogFont& font, std::uint16_t start, std::uint16_t fieldIndex);
    void AddParagraphRun(const Cell& cell, const QBLogFont& firstFont, std::uint16_t start);

    // Each returns the index of its entry, which is 0 for an empty target and for no string.
    std::uint16_t AddField(std::u16string_view target);
    std::uint16_t AddString(StringId string);
    std::uint16_t AddFont(const QBLogFont& font) { return ToHostIndex(fonts_.Add(font)); }
    std::uint16_t AddParagraphFormat(const QBParagraph& format) { return ToHostIndex(paragraphFormats_.Add(format)); }
    static std::uint16_t ToHostIndex(std::size_t index) { return CheckedCast<std::uint16_t>(index + 1); }

    std::uint16_t Position() const { return text_.Position(); }

    void WriteFields(RecordWriter& out) const;
    void WriteStringPool(RecordWriter& out) const;
    void WriteTable(RecordWriter& out) const;

    const WorksheetModel& model_;
    const TextStore& texts_;
    const ProcessDefaults& defaults_;
    StringId defaultFontName_;
    Row above_;
    Row current_;
    Row below_;

    BlockText text_;
    std::vector<QBFontBlock> runs_;
    InternTable<QBLogFont> fonts_;
    std::vector<PgBlock> paragraphRuns_;
    InternTable<QBParagraph> paragraphFormats_;
    std::vector<std::u16string_view> hyperlinkTargets_;
    InternTable<StringId> stringPool_;
    CellRecords cellRecords_;
    std::vector<CellLayoutRecord> cellLayouts_;
    std::vector<CellDataRecord> cellData_;
    IndexMemo<const QBLogFont*> fontIndices_;
    IndexMemo<ParagraphKey> paragraphIndices_;
    IndexMemo<StringId> stringIndices_;
    std::vector<ColumnMemo> columnMemos_;
    std::size_t blockNumber_ = 0;
};

} // namespace Orvane::Import
