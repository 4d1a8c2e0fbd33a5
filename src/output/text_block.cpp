/*
 * Turns consecutive worksheet rows into the lists that Write puts out: one text with a paragraph
 * for each cell that no merge covers, the runs and paragraphs over it, and interned tables that
 * these refer to by index. Convert empties the lists, then walks the rows with their neighbours
 * above and below. AddRow takes a cell as covered by a merge, as known to its column's memo, or as
 * new. It adds one entry to cellLayouts_ and one to cellData_ for each cell, so a cell has the
 * same place in both.
 */
#include "output/text_block.h"

#include <utility>

namespace Orvane::Import {
namespace {

// The value type matters only for General: a Boolean is centred, a number or date goes right, and
// the rest, also a cell without a type, goes left.
std::uint16_t AlignmentFlags(std::optional<CellType> valueType, HorizontalAlignment alignment) {
    switch (alignment) {
        using enum HorizontalAlignment;
    case Center:
    case CenterContinuous: return QBParagraph::AlignCenter;
    case Distributed:
    case Justify: return QBParagraph::AlignJustify;
    case Right: return QBParagraph::AlignRight;
    case Fill:
    case Left: return QBParagraph::AlignLeft;
    case General: break;
    }
    if (valueType == CellType::Boolean) return QBParagraph::AlignCenter;
    const bool isNumeric = valueType == CellType::Number || valueType == CellType::Date;
    return isNumeric ? QBParagraph::AlignRight : QBParagraph::AlignLeft;
}

std::uint16_t GetParagraphAlignment(const Cell& cell) {
    const bool isAligned = cell.format && cell.format->applied.alignment;
    return AlignmentFlags(cell.valueType, isAligned ? cell.format->horizontalAlignment : HorizontalAlignment::General);
}

} // namespace

TextBlock::TextBlock(const WorksheetModel& model, TextStore& texts)
    : model_(model), texts_(texts), defaults_(ProcessDefaults::Instance()),
      defaultFontName_(texts.AddString(defaults_.DefaultFontName())), cellRecords_(model.ColumnCount()),
      columnMemos_(model.ColumnCount()) {}

void TextBlock::Convert(RowReader& reader, std::size_t rowCount) {
    Clear();
    AddString(defaultFontName_);

    // Needs at least one row. The loop reads one row ahead but stops at the last, so the reader is
    // left at the first row of the next block.
    reader.Read(current_);
    // How many rows before the current one give the same records in a row.
    std::size_t sameRows = 0;
    for (std::size_t row = 0; row < rowCount; ++row) {
        const bool isLast = row + 1 == rowCount;
        if (!isLast) reader.Read(below_);
        const bool belowIsSame = !isLast && GiveSameRecords(below_, current_, defaults_.defaultRowHeight);
        // A record takes from the rows above and below too, so these three must repeat the three before.
        const bool repeatsRecords = sameRows >= 2 && belowIsSame;
        // With five equal rows 0 to 4, sameRows is 0, 1, 2, 3, 4 here. So rows 2 and 3 repeat the
        // records, but row 4 does not, since it has no row below.
        AddRow({row == 0 ? nullptr : &above_, current_, isLast ? nullptr : &below_}, repeatsRecords);
        sameRows = belowIsSame ? sameRows + 1 : 0;
        // The two swaps rotate the rows without copying them; the old above_ becomes the target of
        // the next Read.
        std::swap(above_, current_);
        std::swap(current_, below_);
    }

    // The host wants one more paragraph behind the last line feed.
    paragraphRuns_.push_back({paragraphRuns_.back().formatIndex, Position(), Position()});
}

void TextBlock::Clear() {
    // Makes all column memos stale at once, since their indices point into the tables that are
    // emptied here.
    ++blockNumber_;
    text_.Clear();
    runs_.clear();
    fonts_.Clear();
    paragraphRuns_.clear();
    paragraphFormats_.Clear();
    hyperlinkTargets_.clear();
    stringPool_.Clear();
    cellRecords_.Clear();
    cellLayouts_.clear();
    cellData_.clear();
    fontIndices_.Clear();
    paragraphIndices_.Clear();
    stringIndices_.Clear();
}

inline bool TextBlock::AddRemembered(const PlacedCell& placed, const ColumnMemo& memo) {
    const auto& cell = *placed.content;
    const PlainCellKey key{cell.format, cell.valueType, cell.formula};
    // A cell with a hyperlink needs a field index of its own, which the memo's run does not have.
    if (memo.block != blockNumber_ || !(memo.key == key) || !placed.hyperlinkTarget.empty()) return false;
    const auto text = model_.SingleRunText(cell);
    if (!text) return false;

    const auto start = Position();
    text_.AppendLine(*text);
    const auto end = text_.Length();
    auto& run = runs_.emplace_back(memo.run);
    run.start = start;
    // Both ends are inclusive and count from 1. As the first text of a block, "abc" starts at 1
    // and its line feed is at 4, so the length is 4 + 1 - 1 = 4.
    run.length = static_cast<std::uint16_t>(end + 1 - start);
    paragraphRuns_.push_back({memo.paragraphFormatIndex, start, end});
    cellData_.push_back(memo.data);
    return true;
}

void TextBlock::AddRow(const RowNeighbourhood& rows, bool repeatsRecords) {
    const auto rowHeight = RowHeight(rows.row.info, defaults_.defaultRowHeight);
    const auto columnCount = rows.row.cells.size();
    for (std::size_t column = 0; column < columnCount; ++column) {
        const auto& cell = rows.row.cells[column];
        auto& memo = columnMemos_[column];
        const auto start = Position();
        // A covered cell adds no text, so its end lies one before its start. It still needs its
        // data entry to keep the two lists in step.
        if (cell.mergeFlags.IsCovered())
            cellData_.emplace_back();
        else if (!AddRemembered(cell, memo))
            cellData_.push_back(AddNewCell(cell, memo));
        // The same column of the row above is as far back as the row is long.
        const auto cellRecordIndex = repeatsRecords ? cellLayouts_[cellLayouts_.size() - columnCount].cellRecordIndex
                                                    : cellRecords_.Add(rows, column, rowHeight);
        cellLayouts_.push_back({
            .start = start,
            .end = text_.Length(),
            .x = cell.x,
            .width = cell.width,
            .cellRecordIndex = cellRecordIndex,
            .mergeFlags = cell.mergeFlags,
        });
    }
}

CellDataRecord TextBlock::AddNewCell(const PlacedCell& placed, ColumnMemo& memo) {
    const auto& cell = *placed.content;
    const PlainCellKey key{cell.format, cell.valueType, cell.formula};
    const auto start = Position();
    const auto runCount = runs_.size();
    // The field comes first because the runs carry its index, and the text comes before the
    // paragraph because its first font decides the direction.
    const auto& firstFont = AddText(cell, AddField(placed.hyperlinkTarget));
    AddParagraphRun(cell, firstFont, start);

    CellDataRecord data;
    data.formulaIndex = AddString(cell.formula);
    if (cell.format) data.numberFormatIndex = AddString(cell.format->numberFormat.hostForm);
    data.isValue = cell.IsValue();

    // One run in the cell's font is what a plain cell gets.
    const bool isPlain =
        placed.hyperlinkTarget.empty() && runs_.size() == runCount + 1 && &firstFont == &CellFont(cell);
    // The start and length in the remembered run are this cell's own; AddRemembered replaces them.
    if (isPlain) memo = {blockNumber_, key, runs_.back(), paragraphRuns_.back().formatIndex, data};
    return data;
}

bool TextBlock::AppendPlainText(const Cell& cell) {
    bool hasFonts = false;
    // This pass only looks, so that a cell with fonts of its own leaves the text untouched for the
    // loop in AddText.
    model_.ForEachRun(cell, [&](const RichTextRun& run) { hasFonts |= run.font != nullptr; });
    if (hasFonts) return false;
    model_.ForEachRun(cell, [&](const RichTextRun& run) { text_.Append(run.text); });
    text_.Append(u'\n');
    return true;
}

const QBLogFont& TextBlock::AddText(const Cell& cell, std::uint16_t fieldIndex) {
    const auto& cellFont = CellFont(cell);
    const auto start = Position();
    if (AppendPlainText(cell)) {
        // The line feed belongs to the run, so even an empty cell has a run of length 1.
        AddRun(cellFont, start, fieldIndex).length = CheckedCast<std::uint16_t>(Position() - start);
        return cellFont;
    }

    const QBLogFont* firstFont = nullptr;
    const QBLogFont* lastFont = nullptr;
    model_.ForEachRun(cell, [&](const RichTextRun& run) {
        const auto& font = run.font ? *run.font : cellFont;
        // Neighbouring runs in equal fonts share one record: fonts A, A, B give two. The bytes are
        // compared because equal fonts can be separate objects.
        if (!lastFont || !ByBytes::Equal(font, *lastFont)) AddRun(font, Position(), fieldIndex);
        text_.Append(run.text);
        runs_.back().length = CheckedCast<std::uint16_t>(runs_.back().length + run.text.size());
        lastFont = &font;
        if (!firstFont) firstFont = &font;
    });
    // At least one run was visited, since AppendPlainText takes a cell without any. So the last
    // record is this cell's, and firstFont is set.
    text_.Append(u'\n');
    runs_.back().length = CheckedCast<std::uint16_t>(runs_.back().length + 1);
    return *firstFont;
}

QBFontBlock& TextBlock::AddRun(const QBLogFont& font, std::uint16_t start, std::uint16_t fieldIndex) {
    // The memo goes by the font's address, and fonts_ then gives equal fonts at different
    // addresses one index.
    return runs_.emplace_back(QBFontBlock{
        .fontIndex = fontIndices_.Find(&font, [&] { return AddFont(font); }),
        .start = start,
        .baselineOffset = font.baselineOffset,
        .color = font.color,
        .fieldIndex = fieldIndex,
        .flags = fieldIndex != 0 ? QBFontBlock::InFieldFlag : std::uint8_t{0},
        .inField = fieldIndex != 0,
    });
}

void TextBlock::AddParagraphRun(const Cell& cell, const QBLogFont& firstFont, std::uint16_t start) {
    // Whatever the format below is built from must be in this key, or a cell would be given the
    // format of another.
    const ParagraphKey key{cell.format, cell.valueType, firstFont.metrics.characterSet == CharacterSet::Arabic};
    const auto formatIndex = paragraphIndices_.Find(key, [&] {
        QBParagraph format = cell.format ? cell.format->paragraph : QBParagraph();
        format.flags |= GetParagraphAlignment(cell);
        if (key.rightToLeft) format.flags |= QBParagraph::RightToLeft;
        CompleteTabStops(format.tabStops);
        return AddParagraphFormat(format);
    });
    paragraphRuns_.push_back({formatIndex, start, text_.Length()});
}

std::uint16_t TextBlock::AddField(std::u16string_view target) {
    if (target.empty()) return 0;
    // Only the view is kept, so the target's characters must live until Write. Equal targets are
    // not merged: each linked cell gets its own field.
    hyperlinkTargets_.push_back(target);
    return CheckedCast<std::uint16_t>(hyperlinkTargets_.size());
}

std::uint16_t TextBlock::AddString(StringId string) {
    if (string == StringId::None) return 0;
    return stringIndices_.Find(string, [&] { return ToHostIndex(stringPool_.Add(string)); });
}

} // namespace Orvane::Import
