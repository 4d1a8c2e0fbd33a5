/*
 * Imports small sheets and reads the output back to check how rows are grouped into text blocks
 * and what their cells and paragraphs record. Rows gather in a block until its text reaches 2000
 * units or the next row would push positions past 16 bits, and merged rows stay together. Fonts
 * and cell records are kept per block, so several tests place a long text to force a new block and
 * see that nothing carries over. The last two tests skip the XML and call the paragraph code or
 * the model directly.
 */
#include "output/output_block.h"
#include "records/paragraph.h"
#include "support/import.h"

#include <gtest/gtest.h>

namespace Orvane {
namespace {

using namespace Testing;
using Counts = std::vector<std::size_t>;
using Sides = std::array<unsigned, 4>;

/// A row that adds this many units to the text, its line feed included.
std::string RowOf(std::size_t units, const std::string& attributes = "") {
    // The unit left out is the line feed. The count must be at least 1, since 0 would wrap around
    // to a huge length.
    return "<row>" + TextCell(std::string(units - 1, 'x'), attributes) + "</row>";
}

Counts BlocksOf(const std::string& sheet) {
    return ImportTable(Workbook{.sheet = sheet}).rowsPerTextBlock;
}

std::string Merge(const std::string& range) {
    return "<mergeCells><mergeCell ref='" + range + "'/></mergeCells>";
}

TEST(TextBlocks, CloseAt2000UnitsAndBeforeTheirPositionsOverflow) {
    // 200 rows of 10 units reach 2000 exactly, which closes the first block.
    EXPECT_EQ(BlocksOf(SheetData(Repeat(RowOf(10).c_str(), 300))), (Counts{200, 100}));
    EXPECT_EQ(BlocksOf(SheetData(RowOf(1000) + RowOf(64535) + RowOf(2))), (Counts{1, 1, 1}));
    // 1000 + 64534 = 65534 units still fit in one block. With one unit more, as in the case above,
    // the second row has to start its own.
    EXPECT_EQ(BlocksOf(SheetData(RowOf(1000) + RowOf(64534) + RowOf(2))), (Counts{2, 1}));
}

TEST(TextBlocks, KeepVerticallyMergedRowsTogetherAndDoNotCountCoveredText) {
    // The first row's 2000 units would close the block, but A1:A3 holds three rows together and
    // only the fourth starts anew. The 70000 units in A2 are covered, so they do not overflow
    // anything.
    EXPECT_EQ(BlocksOf(SheetData(RowOf(2000) + RowOf(70000) + RowOf(2) + RowOf(2)) + Merge("A1:A3")), (Counts{3, 1}));
    const auto coveredFromLeft =
        "<row>" + TextCell(std::string(1000, 'x')) + TextCell(std::string(70000, 'x')) + "</row>";
    EXPECT_EQ(BlocksOf(SheetData(coveredFromLeft + RowOf(2)) + Merge("A1:B1")), (Counts{2}));
}

TEST(TextBlocks, WhatDoesNotFitSixteenBitsFailsInsteadOfWrapping) {
    // Each sheet goes just past what 16 bits can hold: the units of a text, the position behind
    // it, the rows of a merge and the columns of one. Starting another block cannot help, as a
    // single row or a merged range is never split.
    const std::string sheets[] = {
        SheetData(RowOf(65536)),
        SheetData(RowOf(65535)), // the closing paragraph's position
        SheetData(RowOf(2) + "<row r='65536'/>") + Merge("A1:A65536"),
        SheetData(RowOf(2, "r='CRXP1'")) + Merge("A1:CRXP1"), // 65536 columns
    };
    for (const auto& sheet : sheets)
        EXPECT_EQ(ImportStatus(Workbook{.sheet = sheet}), FilterStatus::Failed) << &sheet - sheets;

    // Each row shows the shared string of 2000 units and so closes its block, which makes 65536
    // blocks, one more than 16 bits can count.
    EXPECT_EQ(ImportStatus(Workbook{.sheet = SheetData(Repeat("<row><c t='s'><v>0</v></c></row>", 65536)),
                                    .sharedStrings = "<si><t>" + std::string(2000, 'x') + "</t></si>"}),
              FilterStatus::Failed)
        << "the number of blocks";
}

TEST(TextBlocks, ALargeOutputIsCountedAheadAndThenWrittenOrRefused) {
    // Each row is a text block of its own, with a formula of 2 MB in its pool.
    const auto withRows = [](std::size_t count) {
        // 2^20 letters take 2 MiB in UTF-16. The other rows refer to this formula by its index, so
        // the package stays small while the output grows with each block.
        return Workbook{.sheet = SheetData("<row><c><f si='0'>\"" + std::string(1 << 20, 'x') + "\"</f></c></row>" +
                                           Repeat("<row><c t='s'><f t='shared' si='0'/><v>0</v></c></row>", count)),
                        .sharedStrings = "<si><t>" + std::string(2000, 'x') + "</t></si>"};
    };
    EXPECT_EQ(ImportTable(withRows(130)).rows.size(), 131U);
    // 2100 pools of 2 MiB come to 4200 MiB, which is past 4 GiB, whereas the 130 above need about
    // 260 MiB.
    EXPECT_EQ(ImportStatus(withRows(2100)), FilterStatus::OutOfMemory);
}

TEST(TextBlocks, CellsOfAColumnInOneFormatKeepTheirOwnRunsLinksAndFormulas) {
    // Style 1 is bold. A block closes behind the long text, and the next one interns its fonts anew.
    const auto table = ImportTable(Workbook{
        .sheet = SheetData("<row>" + TextCell("a") + TextCell("b", "s='1'") + "</row><row>" + TextCell("c") +
                           "<c t='inlineStr' s='1'><is><r><rPr><i/></rPr><t>d</t></r></is></c></row><row>" +
                           TextCell("e") + TextCell("f", "s='1'") + "</row><row>" + TextCell("g") +
                           "<c t='str' s='1'><f>1</f><v>h</v></c></row><row>" + TextCell(std::string(2000, 'x')) +
                           TextCell("i", "s='1'") + "</row><row>" + TextCell("j", "s='1'") + TextCell("k", "s='1'") +
                           "</row>") +
                 "<hyperlinks><hyperlink ref='B3' r:id='link'/></hyperlinks>",
        .styles = "<fonts><font/><font><b/></font></fonts><cellXfs><xf/><xf fontId='1'/></cellXfs>",
        .sheetRelationships = RelationshipXml("link", "hyperlink", "url", true),
    });
    ASSERT_EQ(table.rowsPerTextBlock, (Counts{5, 1}));

    using Seen = std::tuple<std::u16string, int, bool, std::u16string, std::u16string>;
    std::vector<Seen> columnB;
    for (const auto& row : table.rows) {
        const auto& cell = row[1];
        const auto& run = cell.runs.at(0);
        columnB.emplace_back(cell.text, run.font.weight, run.font.italic, run.hyperlink, cell.formula);
    }
    // All these cells have the same style, but "d" takes the font of its own run and is italic
    // without being bold. The link must stay with "f" and the formula with "h". "k" lies in the
    // second block, where a font index left over from the first would point to the wrong entry.
    EXPECT_EQ(columnB, (std::vector<Seen>{{u"b", 700, false, u"", u""},
                                          {u"d", 400, true, u"", u""},
                                          {u"f", 700, false, u"url", u""},
                                          {u"h", 700, false, u"", u"1"},
                                          {u"i", 700, false, u"", u""},
                                          {u"k", 700, false, u"", u""}}));
}

/// Style 1 has thick borders, style 2 thin red ones and style 3 thin ones.
Grid<Sides> BordersOf(const std::string& sheet) {
    std::string borders = "<border/>";
    // Each text completes the start tag that the inner loop opens, so a colour ends up inside the
    // side's element.
    for (const std::string line : {"style='thick'>", "style='thin'><color indexed='2'/>", "style='thin'>"}) {
        borders += "<border>";
        for (const std::string side : {"left", "top", "right", "bottom"})
            borders.append("<" + side + " ").append(line).append("</" + side + ">");
        borders += "</border>";
    }
    const auto styles = "<borders>" + borders +
                        "</borders><cellXfs><xf/><xf borderId='1'/><xf borderId='2'/><xf borderId='3'/></cellXfs>";
    return Each(ImportTable(Workbook{.sheet = sheet, .styles = styles}), &Example::Cell::borderWidths);
}

TEST(CellRecords, TakeANeighboursWiderBorderUnlessTheyHaveOneOfAnotherColor) {
    // Sides run left, top, right, bottom; thin is 15 and thick 45. The red cell keeps its 15 next
    // to the thick one because the colours differ, while the third cell takes 45 on its left. The
    // row below has no borders and takes those above it as its top.
    EXPECT_EQ(
        BordersOf(SheetData("<row><c s='2'/><c s='1'/><c s='3'/></row><row>" + TextCell("a", "r='C2'") + "</row>")),
        (Grid<Sides>{{{15, 15, 15, 15}, {45, 45, 45, 45}, {45, 15, 15, 15}},
                     {{0, 15, 0, 0}, {0, 45, 0, 0}, {0, 15, 0, 0}}}));
}

TEST(CellRecords, TakeNoBorderFromInsideAMergedRangeOrFromAnotherBlock) {
    const Grid<Sides> thickThenNone{{{45, 45, 45, 45}}, {{0, 0, 0, 0}}};
    EXPECT_EQ(BordersOf(SheetData(RowOf(2, "s='1'") + RowOf(2)) + Merge("A1:A2")), thickThenNone);
    // 2000 units close the block, so the second row is in another one and gets no top border.
    EXPECT_EQ(BordersOf(SheetData(RowOf(2000, "s='1'") + RowOf(2))), thickThenNone);
    // The second row closes the block. The third has an equal cell record, which must be stored
    // again for its own block.
    EXPECT_EQ(BordersOf(SheetData(RowOf(2) + RowOf(2000, "s='3'") + RowOf(2, "s='3'"))),
              (Grid<Sides>{{{0, 0, 0, 15}}, {{15, 15, 15, 15}}, {{15, 15, 15, 15}}}))
        << "the same record in the next block";
    // A2 has thick borders but is covered by the merge, so A1 takes nothing from it. The row below
    // checks the same sideways, with B1 between A1 and C1.
    EXPECT_EQ(BordersOf(SheetData(RowOf(2) + RowOf(2, "s='1'")) + Merge("A1:A2"))[0][0], Sides{});

    const auto row = BordersOf(SheetData("<row><c/><c s='1'/>" + TextCell("a") + "</row>") + Merge("A1:C1"))[0];
    EXPECT_EQ(row[0], Sides{});
    EXPECT_EQ(row[2], Sides{});
}

TEST(CellRecords, RepeatOnlyWhereTheRowsAroundRepeatToo) {
    const auto plain = RowOf(2);
    // Ten rows, where the tall third and the bordered seventh interrupt the equal ones. The sixth
    // and eighth look plain themselves but take a 15 from the seventh, so a record may not be
    // repeated just because its own row looks the same.
    const auto sheet = SheetData(plain + plain + "<row ht='30' customHeight='1'>" + TextCell("x") + "</row>" + plain +
                                 plain + plain + RowOf(2, "s='3'") + plain + plain + plain);
    EXPECT_EQ(BordersOf(sheet), (Grid<Sides>{{{0, 0, 0, 0}},
                                             {{0, 0, 0, 0}},
                                             {{0, 0, 0, 0}},
                                             {{0, 0, 0, 0}},
                                             {{0, 0, 0, 0}},
                                             {{0, 0, 0, 15}},
                                             {{15, 15, 15, 15}},
                                             {{0, 15, 0, 0}},
                                             {{0, 0, 0, 0}},
                                             {{0, 0, 0, 0}}}));
    // 30 points are 600 twentieths; -1 stands for a row without a height.
    EXPECT_EQ(Each(ImportTable(Workbook{.sheet = sheet}), &Example::Cell::rowHeight),
              (Grid<int>{{-1}, {-1}, {600}, {-1}, {-1}, {-1}, {-1}, {-1}, {-1}, {-1}}));
}

TEST(Paragraphs, DefaultTabStopsFollowThoseThatAreSet) {
    const auto completed = [](std::vector<std::uint16_t> positions) {
        Import::TabStops stops;
        for (std::size_t i = 0; i < positions.size(); ++i)
            stops[i].position = positions[i];
        CompleteTabStops(stops);
        return std::vector<int>{stops[1].position, stops[3].position, stops[12].position, stops[13].position};
    };
    // Defaults are multiples of 1134 up to 14 * 1134 = 15876, and places left over get 0x7FFF.
    // Three set stops use up three defaults, so index 3 gets 4 * 1134 = 4536. Behind 3000 the next
    // multiple is 3402, which puts 15876 at index 12 and leaves none for index 13.
    EXPECT_EQ(completed({500, 1500, 2500}), (std::vector{1500, 4536, 14742, 15876}));
    EXPECT_EQ(completed({3000}), (std::vector{3402, 5670, 15876, 0x7FFF}));
    EXPECT_EQ(completed({20000}), std::vector(4, 0x7FFF));
}

TEST(Paragraphs, AnArabicFirstRunMakesThemRightToLeft) {
    Import::CellFormat format;
    format.font.metrics.characterSet = Import::CharacterSet::Arabic;
    Import::TextStore texts;
    Import::WorksheetModel model;
    model.BeginRow({});
    model.BeginCell(NoCellPosition, &format, CellType::FormulaString);
    // The letter is Latin, so the direction can only come from the character set of the cell's
    // font.
    model.AppendRuns(texts.FromText(u"a"));
    EXPECT_EQ(Example::ReadOutputBlock(TakeBlock(BuildOutput(model, texts))).rows[0][0].paragraphFlags, 0x100U);
}

} // namespace
} // namespace Orvane
