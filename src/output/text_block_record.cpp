// Writes a converted text block in the order that docs/output-block.md gives.

#include "output/text_block.h"

#include "records/block.h"

namespace Orvane::Import {
namespace {

// A list too long for 16 bits fails here instead of being written with a count that was cut off.
template <typename List>
std::uint16_t Count(const List& list) {
    return CheckedCast<std::uint16_t>(list.size());
}

void WriteFontRecords(RecordWriter& out, std::span<const QBLogFont> fonts) {
    for (const auto& font : fonts)
        out.Write(FontHead{.metrics = font.metrics});
}

// Goes through the same list in the same order as the heads, so the third face name belongs to the
// third head.
void WriteFontFaceRecords(RecordWriter& out, std::span<const QBLogFont> fonts) {
    for (const auto& font : fonts)
        out.Write(FontFace{.faceName = font.faceName});
}

void WriteCellRecordHeads(RecordWriter& out, std::span<const CellInfo> records) {
    for (const auto& record : records)
        out.Write(record.head);
}

void WriteCellRecordTails(RecordWriter& out, std::span<const CellInfo> records) {
    for (const auto& record : records)
        out.Write(record.tail);
}

} // namespace

void TextBlock::Write(RecordWriter& out) const {
    TextBlockHeader header{
        .runCount = Count(runs_),
        .fontCount = Count(fonts_.Values()),
        .paragraphCount = Count(paragraphRuns_),
        .paragraphFormatCount = Count(paragraphFormats_.Values()),
        .cellRecordCount = Count(cellRecords_.Values()),
        .fieldCount = Count(hyperlinkTargets_),
    };

    // The flag and the length share one number, and the NUL that WriteText adds is not counted in
    // it.
    out.Write(TextLengthFlag | text_.Length());
    out.WriteText(text_.View());
    // Written now to hold its place, and again at the end, when the remaining size is known.
    const auto headerOffset = out.Write(header);

    out.WriteAll(runs_);
    WriteFontRecords(out, fonts_.Values());
    out.WriteAll(paragraphRuns_);
    out.WriteAll(paragraphFormats_.Values());
    WriteCellRecordHeads(out, cellRecords_.Values());
    WriteFields(out);

    WriteFontFaceRecords(out, fonts_.Values());
    // The tails take their counts from the header, so there is one for each record written above.
    out.WriteDefaults<ParagraphTail>(header.paragraphFormatCount);
    out.WriteDefaults<QBFontBlock::Tail>(header.runCount);
    out.WriteDefaults<PgBlock::Tail>(header.paragraphCount);
    out.Write(TextExtentRecord{.end = Position()});
    WriteStringPool(out);
    WriteCellRecordTails(out, cellRecords_.Values());
    WriteTable(out);

    // Counts the bytes behind the size field. With the header at offset 100 and the end at 500,
    // that is 400 less the field itself.
    header.remainingSize = RecordWriter::CheckedSize(out.Size() - headerOffset - sizeof header.remainingSize);
    // Does nothing when the writer only counts, so the same code can measure a block.
    out.Rewrite(headerOffset, header);
}

void TextBlock::WriteFields(RecordWriter& out) const {
    std::uint16_t index = 0;
    for (const auto target : hyperlinkTargets_) {
        // Counting from 1 gives the indices that AddField returned. The size includes the NUL: a
        // target of 10 characters takes (10 + 1) * 2 = 22 bytes.
        out.Write(QBFieldData{.index = ++index,
                              .dataSize = RecordWriter::CheckedSize((target.size() + 1) * sizeof(char16_t))});
        out.WriteText(target);
    }
}

void TextBlock::WriteStringPool(RecordWriter& out) const {
    out.Write(Count(stringPool_.Values()));
    for (const auto string : stringPool_.Values())
        out.WriteText(texts_.GetString(string));
}

void TextBlock::WriteTable(RecordWriter& out) const {
    const auto columnCount = model_.ColumnCount();
    // The layouts lie row by row, one for each cell, so 12 of them in 4 columns make 3 rows. There
    // must be at least one column.
    out.Write(TableRecordHeader{.rowCount = CheckedCast<std::uint16_t>(cellLayouts_.size() / columnCount),
                                .columnCount = CheckedCast<std::uint16_t>(columnCount)});
    out.WriteAll(cellLayouts_);
    out.Write(RecordMarker);
    out.WriteAll(cellData_);
}

} // namespace Orvane::Import
