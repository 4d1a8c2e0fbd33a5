/*
 * Turns the flat output block into a Table of cells. ReadOutputBlock moves a Bytes view from front
 * to back and hands it to one TextBlockReader per text block. The reader's constructor cuts the
 * block into arrays of records; AppendRows then walks the cells in order and joins each to its
 * paragraph, runs and fonts through indices that count from 1. The records are views into the
 * caller's memory, while the Table holds copies and may outlive the block.
 */
#include "block_reader.h"

#include <cstring>
#include <stdexcept>

namespace Example {
namespace {

// The condition is evaluated in every build, unlike that of an assert; AppendRows relies on this
// for an increment inside one.
void Check(bool condition, const char* what) {
    if (!condition) throw std::runtime_error(std::string("malformed output block: ") + what);
}

/// Some bytes of the block: a record whose fields are read by offset, or what is left to take from the front.
class Bytes {
public:
    explicit Bytes(std::span<const std::byte> bytes) : bytes_(bytes) {}

    template <typename Field>
    Field At(std::size_t offset) const {
        Check(offset + sizeof(Field) <= bytes_.size(), "a field beyond the end");
        Field field;
        // A field may lie at any address, so it is copied out instead of being read through a cast
        // pointer.
        std::memcpy(&field, &bytes_[offset], sizeof field);
        return field;
    }
    unsigned U8(std::size_t offset) const { return At<std::uint8_t>(offset); }
    unsigned U16(std::size_t offset) const { return At<std::uint16_t>(offset); }
    int I16(std::size_t offset) const { return At<std::int16_t>(offset); }
    std::uint32_t U32(std::size_t offset) const { return At<std::uint32_t>(offset); }

    /// Up to its NUL.
    std::u16string Text(std::size_t offset = 0) const {
        std::u16string text;
        // Without a NUL the loop reaches the end of the bytes, where At throws.
        for (; U16(offset) != 0; offset += 2)
            text += At<char16_t>(offset);
        return text;
    }

    Bytes Take(std::size_t size) {
        Check(size <= bytes_.size(), "a record beyond the end");
        const Bytes taken(bytes_.first(size));
        bytes_ = bytes_.subspan(size);
        return taken;
    }

    std::vector<Bytes> TakeRecords(std::size_t count, std::size_t size) {
        std::vector<Bytes> records;
        while (records.size() < count)
            records.push_back(Take(size));
        return records;
    }

    std::u16string TakeText() {
        auto text = Text();
        // The NUL is taken too: "ab" occupies 2 * 2 + 2 = 6 bytes.
        Take(2 * text.size() + 2);
        return text;
    }

    bool Empty() const { return bytes_.empty(); }

private:
    std::span<const std::byte> bytes_;
};

/// Indices count from 1.
template <typename Item>
const Item& Entry(const std::vector<Item>& table, std::size_t index) {
    Check(index >= 1 && index <= table.size(), "an index out of range");
    return table[index - 1];
}

std::u16string OptionalText(const std::vector<std::u16string>& texts, std::size_t index) {
    return index == 0 ? std::u16string() : Entry(texts, index);
}

class TextBlockReader {
public:
    /// Takes one text block from the front of `block`.
    explicit TextBlockReader(Bytes& block) {
        const auto length = block.Take(4).U32(0);
        text_ = block.TakeText();
        // The stored length leaves out the NUL and has one more bit set: five units are stored as
        // 0x20005.
        Check(length == (0x20000 | text_.size()), "the length of the text");

        // The inner Take reads the size, the outer one cuts off that many bytes. A wrong count
        // further down therefore throws at the end of this part instead of reading into the next
        // text block. The arrays have no offsets, so they must be taken in exactly this order.
        auto rest = block.Take(block.Take(4).U32(0));
        const auto counts = rest.Take(18);
        runs_ = rest.TakeRecords(counts.U16(0), 20);
        fonts_ = rest.TakeRecords(counts.U16(2), 50);
        paragraphs_ = rest.TakeRecords(counts.U16(4), 6);
        paragraphFormats_ = rest.TakeRecords(counts.U16(6), 62);
        attributeHeads_ = rest.TakeRecords(counts.U16(12), 28);
        while (hyperlinks_.size() < counts.U16(14)) {
            const auto field = rest.Take(14);
            hyperlinks_.push_back(rest.TakeText());
            Check(field.U16(0) == hyperlinks_.size() && field.U32(10) == 2 * hyperlinks_.back().size() + 2, "a field");
        }
        // One face record per font, so a run's font index serves both arrays.
        faces_ = rest.TakeRecords(fonts_.size(), 80);
        rest.Take(32 * paragraphFormats_.size() + 18 * runs_.size() + 18 * paragraphs_.size());
        Check(rest.Take(24).U16(6) == text_.size() + 1, "the extent of the text");
        for (auto count = rest.Take(2).U16(0); count > 0; --count)
            strings_.push_back(rest.TakeText());
        attributeTails_ = rest.TakeRecords(attributeHeads_.size(), 52);

        const auto table = rest.Take(14);
        columnCount_ = table.U16(4);
        layouts_ = rest.TakeRecords(table.U16(2) * columnCount_, 18);
        Check(rest.Take(2).U16(0) == 1, "the marker of the cell data");
        data_ = rest.TakeRecords(layouts_.size(), 20);
        // The test for layouts also ensures that columnCount_ is not zero, as AppendRows divides
        // by it.
        Check(rest.Empty() && !layouts_.empty(), "the size of a text block");
    }

    void AppendRows(Table& table) {
        // Text blocks continue one table, so their rows must be equally long; PrintTable takes the
        // width of the first row for all.
        Check(table.rows.empty() || table.rows.back().size() == columnCount_, "the number of columns");
        table.rowsPerTextBlock.push_back(layouts_.size() / columnCount_);
        for (std::size_t i = 0; i < layouts_.size(); ++i) {
            if (i % columnCount_ == 0) table.rows.emplace_back();
            table.rows.back().push_back(ReadCell(layouts_[i], data_[i]));
        }
        Check(position_ == text_.size() + 1 && runsUsed_ == runs_.size(), "text outside the cells");
        // One paragraph follows those of the cells and starts right behind the text. The count is
        // compared first, so back() is not reached with an empty array.
        Check(++paragraphsUsed_ == paragraphs_.size() && paragraphs_.back().U16(2) == position_, "the last paragraph");
    }

private:
    Cell ReadCell(Bytes layout, Bytes data) {
        Cell cell;
        cell.x = layout.U32(4);
        cell.width = layout.U32(8);
        cell.mergeFlags = layout.U16(14);

        const auto& head = Entry(attributeHeads_, layout.U16(12));
        // Widths lie 2 bytes apart and colors 4: the right side, number 2, has its width at 4 and
        // its color at 4 + 4 * 2 = 12.
        for (std::size_t side = 0; side < 4; ++side) {
            cell.borderWidths[side] = head.U16(2 * side);
            cell.borderColors[side] = Entry(attributeTails_, layout.U16(12)).U32(4 + 4 * side);
        }
        cell.background = head.U32(16);
        cell.verticalAlignment = head.U8(20);
        cell.rowHeight = head.I16(22);

        cell.formula = OptionalText(strings_, data.U16(0));
        cell.numberFormat = OptionalText(strings_, data.U16(2));
        cell.isValue = data.U8(4) != 0;

        Check(layout.U16(0) == position_, "the start of a cell");
        // A covered cell has no paragraph and leaves position_ alone, so its end lies one below
        // its start. For a cell "ab" with its line feed at position 1, the end is 3 and position_
        // becomes 4.
        if ((cell.mergeFlags & 3) == 0) ReadParagraph(cell);
        Check(layout.U16(2) == position_ - 1, "the end of a cell");
        return cell;
    }

    void ReadParagraph(Cell& cell) {
        const auto& paragraph = Entry(paragraphs_, ++paragraphsUsed_);
        // Positions count from 1, string indices from 0. With "ab" and its line feed at position
        // 1, the line feed has index 2, the paragraph must end at 3, and the cell's text is the 2
        // + 1 - 1 = 2 units before the line feed.
        const auto lineFeed = text_.find(u'\n', position_ - 1);
        Check(paragraph.U16(2) == position_ && lineFeed != text_.npos && paragraph.U16(4) == lineFeed + 1,
              "a paragraph");
        cell.text = text_.substr(position_ - 1, lineFeed + 1 - position_);

        const auto& format = Entry(paragraphFormats_, paragraph.U16(0));
        cell.paragraphFlags = format.U16(0);
        cell.indent = format.U16(2);
        // Runs follow one another without gaps until the line feed is covered. ReadRun rejects an
        // empty run, so each step moves position_ on.
        while (position_ <= paragraph.U16(4))
            cell.runs.push_back(ReadRun(Entry(runs_, ++runsUsed_)));
    }

    Run ReadRun(Bytes run) {
        Check(run.U16(2) == position_ && run.U16(4) > 0, "a run");
        position_ += run.U16(4);
        const auto& font = Entry(fonts_, run.U16(0));
        return {
            .text = text_.substr(run.U16(2) - 1, run.U16(4)),
            .font = {Entry(faces_, run.U16(0)).Text(16), font.I16(0), font.I16(8), font.U8(10) != 0,
                     static_cast<int>(font.U8(11)), font.U8(12) != 0},
            .color = run.U32(8),
            .baselineOffset = run.I16(6),
            .hyperlink = OptionalText(hyperlinks_, run.U16(12)),
        };
    }

    std::u16string text_;
    std::vector<Bytes> runs_, fonts_, faces_, paragraphs_, paragraphFormats_;
    std::vector<Bytes> attributeHeads_, attributeTails_, layouts_, data_;
    std::vector<std::u16string> hyperlinks_, strings_;
    std::size_t columnCount_ = 0;
    // Position of the next character that no run has covered yet, counted from 1.
    std::size_t position_ = 1;
    // Counts of the records used so far; incremented first, they are the next index for Entry.
    std::size_t runsUsed_ = 0;
    std::size_t paragraphsUsed_ = 0;
};

} // namespace

Table ReadOutputBlock(std::span<const std::byte> block) {
    Bytes rest(block);
    // The size at offset 4 is that of the whole header, so it is read before anything is taken.
    const auto header = rest.Take(rest.U32(4));
    Check(header.U16(0) == 1800, "the version");

    Table table;
    // Each reader takes its block off the front of rest, which leaves rest at the next one.
    for (auto count = header.U16(2); count > 0; --count)
        TextBlockReader(rest).AppendRows(table);

    rest.Take(rest.Take(8).U32(4)); // the page record says nothing that the section record does not
    Check(rest.Take(2).U16(0) == 1, "the marker of the section");
    const auto section = rest.Take(rest.U32(0));
    Check(rest.Empty(), "bytes behind the section record");

    table.pageWidth = section.U32(22);
    table.pageHeight = section.U32(26);
    table.margins = {section.U16(30), section.U16(32), section.U16(34), section.U16(36)};
    table.landscape = (section.U32(38) & 0x40000000) != 0;
    return table;
}

} // namespace Example
