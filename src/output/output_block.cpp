#include "output/output_block.h"

#include "output/record_writer.h"
#include "output/text_block.h"
#include "records/block.h"

#include <algorithm>
#include <vector>

namespace Orvane::Import {
namespace {

/// A text block is closed once its text has this many units.
constexpr std::uint64_t PreferredTextLength = 2000;
/// The position behind the text must fit 16 bits too.
constexpr std::uint64_t LongestText = 65534;

/// Runs and pooled strings can outgrow every estimate. So at this size, the rest is counted before it is written.
constexpr std::size_t SuspiciousSize = std::size_t{256} << 20;

constexpr std::uint64_t FrameSize =
    sizeof(OutputHeader) + sizeof(PageMarker) + sizeof(PageRecord) + sizeof RecordMarker + sizeof(SectionRecord);
constexpr std::uint64_t CellSize = sizeof(CellLayoutRecord) + sizeof(CellDataRecord);
/// What a cell adds that is not covered, besides its text.
constexpr std::uint64_t ParagraphSize =
    sizeof(QBFontBlock) + sizeof(QBFontBlock::Tail) + sizeof(PgBlock) + sizeof(PgBlock::Tail) + sizeof(char16_t);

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
        : reader_(model, columnWidths) {
        reader_.Read(next_);
    }

    bool AtEnd() const { return next_.cells.empty(); }

    RowGroup Read() {
        RowGroup group;
        do {
            group.Add({1, MeasureNextRow()});
            reader_.Read(next_);
        } while (std::ranges::any_of(next_.cells,
                                     [](auto& cell) { return cell.mergeFlags.Has(MergeFlags::CoveredFromAbove); }));
        return group;
    }

private:
    std::uint64_t MeasureNextRow() {
        std::uint64_t textLength = 0;
        for (const auto& cell : next_.cells) {
            leastSize_ += CellSize;
            if (cell.mergeFlags.IsCovered()) continue;
            textLength += std::uint64_t{cell.content->textLength} + 1;
            leastSize_ += ParagraphSize + (cell.content->textLength + cell.hyperlinkTarget.size()) * sizeof(char16_t);
        }
        // One long string in many cells is refused here, before gigabytes of it are written.
        RecordWriter::CheckedSize(leastSize_);
        return textLength;
    }

    RowReader reader_;
    Row next_;
    std::uint64_t leastSize_ = FrameSize;
};

/// The number of rows of each text block.
std::vector<std::uint16_t> SplitIntoTextBlocks(RowGroupReader groups) {
    std::vector<std::uint16_t> rowCounts;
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
    return rowCounts;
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

void WriteTextBlocks(RecordWriter& out, const WorksheetModel& model, TextStore& texts) {
    // Rows that only a merged range kept have no cells, and make no table.
    if (model.ColumnCount() == 0) {
        out.Write(OutputHeader());
        return;
    }

    const auto columnWidths = ApplyColumnWidths(model.columnFormats, CheckedCast<std::uint16_t>(model.ColumnCount()));
    const auto rowCounts = SplitIntoTextBlocks({model, columnWidths});
    out.Write(OutputHeader{.textBlockCount = CheckedCast<std::uint16_t>(rowCounts.size())});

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
    MovableGlobal block(LeastOutputSize(model));
    RecordWriter out(block);
    WriteTextBlocks(out, model, texts);
    WritePageRecord(out, model.page);
    WriteSectionRecord(out, model.page);
    return block.Release();
}

} // namespace Orvane::Import
