/*
 * Sheet XML becomes a rectangular grid here, and the tests check where cells land, how large the
 * grid gets and what merges and hyperlinks add to it. Rows and cells are placed first, since later
 * sections refer to them by address. Cells without content do not extend the grid by themselves,
 * and one too large for the output block fails with OutOfMemory.
 */
#include "support/import.h"

#include <gtest/gtest.h>

namespace Orvane {
namespace {

using namespace Testing;

const std::string ThreeByThree = Repeat(("<row>" + Repeat(TextCell("x").c_str(), 3) + "</row>").c_str(), 3);

Example::Table Merged(const std::string& rows, std::initializer_list<std::string> ranges) {
    std::string merges;
    for (const auto& range : ranges)
        merges += "<mergeCell ref='" + range + "'/>";
    return ImportTable(Workbook{.sheet = SheetData(rows) + "<mergeCells>" + merges + "</mergeCells>"});
}

// The flags are bits that add up. In the grids expected below, 1 marks a cell that is not in the
// first column of its range, 2 one not in the first row, and 4 one not in the last column. The
// middle cell of the second row of A1:C2 thus has 1 + 2 + 4 = 7.
Grid<unsigned> FlagsOf(const Example::Table& table) {
    return Each(table, &Example::Cell::mergeFlags);
}

// An address that points backwards is passed over and the next free place is used: b asks for A1
// and gets C2. A cell can also move its row on, as e does to row 4, where it still keeps right of
// d. 4294967302 is 2^32 + 6 and must not wrap to row 6.
TEST(Grid, PositionsOnlyMoveForward) {
    const auto table = ImportTable(Workbook{.sheet = SheetData("<row r='2'>" + TextCell("a", "r='B2'") +
                                                               TextCell("b", "r='A1'") + TextCell("c", "r='a1'") +
                                                               "</row>"
                                                               "<row r='1'>" +
                                                               TextCell("d") + TextCell("e", "r='A4'") +
                                                               "</row>"
                                                               "<row>" +
                                                               TextCell("f", "r='A4294967302'") + "</row>")});
    EXPECT_EQ(TextsOf(table), (Texts{{u"", u"", u"", u""},
                                     {u"", u"a", u"b", u"c"},
                                     {u"d", u"", u"", u""},
                                     {u"", u"e", u"", u""},
                                     {u"f", u"", u"", u""}}));
}

// An empty element such as <row/> counts as an end tag too. In the first case it closes the row
// inside the value, so the cell with 3 belongs to no row and is lost.
TEST(Grid, TheFirstEndTagOfASectionsNameEndsARowAndSaysWhatItWas) {
    const std::pair<std::string, Texts> cases[] = {
        // The row ends inside its first cell's value, which keeps the text before.
        {"<row><c t='str'><v>1<row/>2</v></c>" + TextCell("3") + "</row><row>" + TextCell("4") + "</row>",
         {{u"1"}, {u"4"}}},
        {"<row><c t='inlineStr'><is><t>a<row/>b</t></is></c>" + TextCell("3") + "</row>", {{u"a"}}},
        // A row that a section's end tag closes is read as that section, and gives no cells.
        {"<row>" + TextCell("1") + "<mergeCells/>" + TextCell("2") + "</row><row>" + TextCell("3") + "</row>",
         {{u"3"}}},
        {"<row>" + TextCell("1") + "<c><hyperlinks/></c></row><row>" + TextCell("3") + "</row>", {{u"3"}}},
        // Only the section's own end tag counts, not one that a cell's child holds.
        {"<row>" + TextCell("1") + "<c><mergeCells><row/></mergeCells></c>" + TextCell("2") + "</row>", {{u"1"}}},
    };
    for (const auto& [rows, texts] : cases)
        EXPECT_EQ(TextsOf(ImportTable(Workbook{.sheet = SheetData(rows)})), texts) << rows;

    // Its items are read as the section's own.
    const auto asSection = ImportTable(Workbook{.sheet = SheetData(ThreeByThree + "<row r='9'>" + TextCell("1") +
                                                                   "<mergeCell ref='A1:B2'/><mergeCells/></row>")});
    EXPECT_EQ(FlagsOf(asSection), FlagsOf(Merged(ThreeByThree, {"A1:B2"})));
}

// Row 2 is missing in the file and takes 30.025 * 20 = 600.5, rounded to 601, from row 3. Row 4
// exists just because b moved there, so it gets no height from the row element.
TEST(Grid, SkippedRowsTakeTheHeightOfTheNextRow) {
    const auto table =
        ImportTable(Workbook{.sheet = SheetData("<row ht='40'/><row r='3' ht='30.025' customHeight='1'>" +
                                                TextCell("a") + TextCell("b", "r='A4'") + "</row>")});
    EXPECT_EQ(Each(table, &Example::Cell::rowHeight), (Grid<int>{{-1, -1}, {601, 601}, {601, 601}, {-1, -1}}));
}

// A grid up to XFD1048576 would have 2^14 * 2^20 = 2^34 cells. A style or a merge alone must not
// make it that large.
TEST(Grid, EmptyCellsFarAwayCostNothing) {
    const auto table = Merged(ThreeByThree + "<row r='1048576'><c r='XFD1048576' s='1'/></row>", {"D1:XFD3"});
    EXPECT_EQ(TextsOf(table), Texts(3, {u"x", u"x", u"x"}));
}

// Here the cell has text, so its place counts. The last position is column 2^31 and row 2^31, or
// 2^62 cells, and a size of just four bytes per cell would already wrap to 0 in 64 bits.
TEST(Grid, OneThatCannotFitTheBlockIsRefusedAtOnce) {
    for (const std::string position : {"XFD1048576", "AX1048576", "A2147483648", "FXSHRXX2147483648"})
        EXPECT_EQ(
            ImportStatus(Workbook{.sheet = SheetData("<row>" + TextCell("a", "r='" + position + "'") + "</row>")}),
            FilterStatus::OutOfMemory)
            << position;

    // The string is stored once in the file but needed by each row: 40000 * 60000 is 2.4 billion
    // characters, far more than the input suggests.
    EXPECT_EQ(ImportStatus(Workbook{.sheet = SheetData(Repeat("<row><c t='s'><v>0</v></c></row>", 40000)),
                                    .sharedStrings = "<si><t>" + std::string(60000, 'x') + "</t></si>"}),
              FilterStatus::OutOfMemory);
}

TEST(Merges, MarkTheirCellsAndWidenTheFirst) {
    const auto table = Merged(ThreeByThree, {"A1:C2"});
    EXPECT_EQ(FlagsOf(table), (Grid<unsigned>{{4, 5, 1}, {6, 7, 3}, {0, 0, 0}}));
    EXPECT_EQ(TextsOf(table), (Texts{{u"x", u"", u""}, {u"", u"", u""}, {u"x", u"x", u"x"}}));
    // The first cell spans 3 * 1005 = 3015, while the covered cells keep their own width and
    // position.
    EXPECT_EQ(Each(table, &Example::Cell::width),
              (Grid<std::uint32_t>{{3015, 1005, 1005}, {1005, 1005, 1005}, {1005, 1005, 1005}}));
    EXPECT_EQ(Each(table, &Example::Cell::x), Grid<std::uint32_t>(3, {0, 1005, 2010}));
}

// B2 ends the first range (1 + 2) and starts the second (4), which gives 7; naming B2:C3 twice
// changes nothing. The second list has ranges that leave the grid, run backwards, cover a single
// cell or are not ranges.
TEST(Merges, OverlapsAddUpAndRangesOutsideTheGridAreSkipped) {
    EXPECT_EQ(FlagsOf(Merged(ThreeByThree, {"A1:B2", "B2:C3", "B2:C3"})),
              (Grid<unsigned>{{4, 1, 0}, {6, 7, 1}, {0, 6, 3}}));
    EXPECT_EQ(FlagsOf(Merged(ThreeByThree, {"A1:D1", "A1:A4", "A:B", "C1:A2", "A2:B1", "B2", "x"})),
              Grid<unsigned>(3, {0, 0, 0}));
}

// The merge keeps the empty row 2, but columns B and C go, so A1 loses its 4 for a right
// neighbour.
TEST(Merges, KeepTheirRowsButNotTheirColumns) {
    const std::string emptyRow = "<row><c r='C2'/></row>";
    EXPECT_EQ(FlagsOf(Merged("<row>" + TextCell("a") + "</row>" + emptyRow + "<row/>", {"A1:C2"})),
              (Grid<unsigned>{{0}, {2}}));
    EXPECT_TRUE(Merged(emptyRow, {"A1:C2"}).rows.empty());
}

// Cells are listed row by row, so index 4 is B2 and index 6 is A3, where the later link replaces
// the earlier. The target keeps its %20, unlike the file name of an external link, and one that
// reads "null" counts as none.
TEST(Hyperlinks, OnlyExternalOnesReachTheFirstCellOfTheirRange) {
    const auto table = ImportTable(Workbook{
        .sheet =
            SheetData(ThreeByThree) +
            "<hyperlinks><hyperlink ref='B2:C3' r:id='first'/><hyperlink ref='A3' r:id='first'/><hyperlink ref='A3' "
            "r:id='second'/>"
            "<hyperlink ref='A1' r:id='internal'/><hyperlink ref='B1' location='A1'/><hyperlink ref='C1' r:id='null'/>"
            "<hyperlink ref='A9' r:id='first'/><hyperlink r:id='first'/></hyperlinks>",
        .sheetRelationships = RelationshipXml("first", "hyperlink", "../a%20b?c&amp;d", true) +
                              RelationshipXml("second", "hyperlink", "two", true) +
                              RelationshipXml("internal", "hyperlink", "in") +
                              RelationshipXml("null", "hyperlink", "null", true),
    });
    std::vector<std::u16string> targets;
    for (const auto& row : table.rows)
        for (const auto& cell : row)
            targets.push_back(cell.runs.at(0).hyperlink);
    EXPECT_EQ(targets, (std::vector<std::u16string>{u"", u"", u"", u"", u"../a%20b?c&d", u"", u"two", u"", u""}));
}

} // namespace
} // namespace Orvane
