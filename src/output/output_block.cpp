#include "output/output_block.h"

#include "output/block_text.h"
#include "output/record_writer.h"
#include "output/text_block.h"
#include "records/block.h"
#include "records/cell.h"
#include "records/font.h"
#include "records/paragraph.h"
#include "workbook/columns.h"
#include "workbook/process_defaults.h"

#include <algorithm>
#include <vector>

namespace Orvane::Import {
namespace {

/// A text block is closed once its text has this many units.
constexpr std::uint64_t PreferredTextLength = 2000;
constexpr std::uint64_t LongestText = BlockText::Capacity;

/// Runs and pooled strings can outgrow every estimate. So at this size, the rest is counted before it is written.
constexpr std::size_t SuspiciousSize = std::size_t{256} << 20;

constexpr std::uint64_t FrameSize =
    sizeof(OutputHeader) + sizeof(PageMarker) + sizeof(PageRecord) + sizeof RecordMarker + sizeof(SectionRecord);
constexpr std::uint64_t CellSize = sizeof(CellLayoutRecord) + sizeof(CellDataRecord);
/// What a cell adds that is not covered, besides its text.
constexpr std::uint64_t ParagraphSize =
    sizeof(QBFontBlock) + sizeof(QBFontBlock::Tail) + sizeof(PgBlock) + sizeof(PgBlock::Tail) + sizeof(char16_t);
/// What a text block adds besides its cells and pooled strings: its frame, its closing paragraph, and the font, the
/// paragraph format and the cell record of its first cell.
constexpr std::uint64_t TextBlockSize =
    sizeof TextLengthFlag + sizeof(char16_t) + sizeof(TextBlockHeader) + sizeof(TextExtentRecord) +
    sizeof(std::uint16_t) + sizeof(TableRecordHeader) + sizeof RecordMarker + sizeof(PgBlock) + sizeof(PgBlock::Tail) +
    sizeof(FontHead) + sizeof(FontFace) + sizeof(QBParagraph) + sizeof(ParagraphTail) + sizeof(CellInfo);

struct RowGroup {
    std::size_t rowCount = 0;
    /// The text of its uncovered cells with a line feed for each.
    std::uint64_t textLength = 0;

    void Add(const RowGroup& other) {
        rowCount += other.rowCount;
        textLength += other.textLength;
    }
};

/// A size that the block will at least have, known without walking the grid.
std::uint32_t LeastOutputSize(const WorksheetModel& model) {
    const std::uint64_t cells = RecordWriter::CheckedSize(model.RowCount() * model.ColumnCount());
    return RecordWriter::CheckedSize(FrameSize + cells * CellSize + model.LeastUncoveredCells() * ParagraphSize);
}

/// Gives the groups of rows that vertical merges bind together.
class RowGroupReader {
public:
    RowGroupReader(const WorksheetModel& model, std::span<const std::uint32_t> columnWidths)
        : reader_(model, columnWidths), columnCount_(columnWidths.size()) {
        MeasureNext();
    }

    bool AtEnd() const { return atEnd_; }

    /// Of the output, from the rows read so far.
    std::uint64_t LeastSize() const { return leastSize_; }

    RowGroup Read() {
        RowGroup group;
        do {
            group.Add({1, Count(next_)});
            MeasureNext();
        } while (!atEnd_ && next_.isBoundAbove);
        return group;
    }

private:
    void MeasureNext() {
        atEnd_ = reader_.AtEnd();
        if (!atEnd_) next_ = reader_.Measure();
    }

    /// Returns the row's text, with a line feed for each cell that is not covered.
    std::uint64_t Count(const RowMeasure& row) {
        leastSize_ += columnCount_ * CellSize + row.uncoveredCells * ParagraphSize +
                      (row.textLength + row.targetLength) * sizeof(char16_t);
        // One long string in many cells is refused here, before gigabytes of it are written.
        RecordWriter::CheckedSize(leastSize_);
        return row.textLength + row.uncoveredCells;
    }

    RowReader reader_;
    std::size_t columnCount_;
    RowMeasure next_;
    bool atEnd_ = false;
    std::uint64_t leastSize_ = FrameSize;
};

/// The rows of each text block, and the room to allocate for the output.
struct OutputPlan {
    std::vector<std::uint16_t> rowCounts;
    std::size_t capacity = 0;
};

/// What the measured rows and text blocks miss are their further fonts, formats, cell records and pooled strings.
/// The room for those is a guess that spares most sheets a reallocation, which may copy the whole block; room that is
/// never written takes no memory.
std::size_t Capacity(std::uint64_t measuredSize) {
    return std::min<std::uint64_t>(measuredSize + measuredSize / 8, UINT32_MAX);
}

OutputPlan PlanTextBlocks(const WorksheetModel& model, std::span<const std::uint32_t> columnWidths) {
    RowGroupReader groups(model, columnWidths);
    OutputPlan plan;
    auto& rowCounts = plan.rowCounts;
    RowGroup pending;
    const auto closeBlock = [&] {
        if (pending.rowCount > 0) rowCounts.push_back(CheckedCast<std::uint16_t>(pending.rowCount));
        pending = {};
    };

    while (!groups.AtEnd()) {
        const auto group = groups.Read();
        if (group.textLength > LongestText) Fail(FilterStatus::Failed);
        if (pending.textLength + group.textLength > LongestText) closeBlock();
        pending.Add(group);
        if (pending.textLength >= PreferredTextLength) closeBlock();
    }
    closeBlock();

    // Each pool holds the name of the default font.
    const auto defaultFontName = ProcessDefaults::Instance().DefaultFontName();
    const auto textBlockSize = TextBlockSize + (defaultFontName.size() + 1) * sizeof(char16_t);
    plan.capacity = Capacity(groups.LeastSize() + rowCounts.size() * textBlockSize);
    return plan;
}

/// Writes text blocks until the output has that size, and returns the row counts of those that are left.
std::span<const std::uint16_t> WriteUpTo(std::size_t size, RecordWriter& out, TextBlock& block, RowReader& reader,
                                         std::span<const std::uint16_t> rowCounts) {
    for (; !rowCounts.empty() && out.Size() < size; rowCounts = rowCounts.subspan(1)) {
        block.Convert(reader, rowCounts.front());
        block.Write(out);
    }
    return rowCounts;
}

void WriteTextBlocks(RecordWriter& out, const WorksheetModel& model, TextStore& texts,
                     std::span<const std::uint32_t> columnWidths, std::span<const std::uint16_t> rowCounts) {
    out.Write(OutputHeader{.textBlockCount = CheckedCast<std::uint16_t>(rowCounts.size())});
    if (rowCounts.empty()) return;

    RowReader reader(model, columnWidths);
    TextBlock block(model, texts);
    const auto rest = WriteUpTo(SuspiciousSize, out, block, reader, rowCounts);
    if (rest.empty()) return;

    auto counter = out.Counter();
    auto lookAhead = reader;
    WriteUpTo(SIZE_MAX, counter, block, lookAhead, rest);
    WriteUpTo(SIZE_MAX, out, block, reader, rest);
}

void WritePageRecord(RecordWriter& out, const PageSetup& page) {
    out.Write(PageMarker());
    out.Write(PageRecord{.pageSize = page.OrientedSize()});
}

void WriteSectionRecord(RecordWriter& out, const PageSetup& page) {
    const bool isLandscape = page.orientation == PageOrientation::Landscape;
    out.Write(RecordMarker);
    out.Write(SectionRecord{.pageSize = page.OrientedSize(),
                            .margins = page.margins,
                            .flags = isLandscape ? SectionRecord::LandscapeFlags : SectionRecord::PortraitFlags});
}

} // namespace

GlobalHandle BuildOutput(const WorksheetModel& model, TextStore& texts) {
    // A grid too large for any block is refused before it is walked.
    OutputPlan plan{.rowCounts = {}, .capacity = LeastOutputSize(model)};
    const auto columnWidths = ApplyColumnWidths(model.columnFormats, CheckedCast<std::uint16_t>(model.ColumnCount()));
    // Rows that only a merged range kept have no cells, and make no table.
    if (model.ColumnCount() > 0) plan = PlanTextBlocks(model, columnWidths);

    MovableGlobal block(plan.capacity);
    RecordWriter out(block);
    WriteTextBlocks(out, model, texts, columnWidths, plan.rowCounts);
    WritePageRecord(out, model.page);
    WriteSectionRecord(out, model.page);
    return block.Release();
}

} // namespace Orvane::Import
