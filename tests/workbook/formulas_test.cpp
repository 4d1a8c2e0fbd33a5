/*
 * Imported formulas are compared as text after their A1 references have become R1C1 ones, relative
 * to the cell that holds them. The tests build workbooks in memory and read back a grid of
 * strings, in which a dropped formula is empty. Shared formulas look up a master by index or
 * range, and external references look up a link by its number.
 */
#include "support/import.h"

#include <gtest/gtest.h>

namespace Orvane {
namespace {

using namespace Testing;

Texts FormulasOf(const std::string& rows) {
    return Each(ImportTable(Workbook{.sheet = SheetData(rows)}), &Example::Cell::formula);
}

// B$3 seen from D3 is row 3 fixed and two columns back, hence R3C[-2]. The unclosed SUM and the
// name Rate cannot be expressed this way, so those cells keep just their values 1 and 3.
TEST(ImportedFormulas, AreRelativeToTheirCellOrDroppedWithTheValueKept) {
    const auto table = ImportTable(
        Workbook{.sheet = SheetData("<row r='3'><c><f>SUM(A1</f><v>1</v></c><c><f>SUM(B1:$B2)</f><v>2</v></c>"
                                    "<c><f>Rate*2</f><v>3</v></c><c><f>SUM(Sheet2!$A$1:B$3)</f><v>4</v></c></row>")});
    EXPECT_EQ(Each(table, &Example::Cell::formula)[2],
              (std::vector<std::u16string>{u"", u"SUM(R[-2]C[0]:R[-1]C2)", u"", u"SUM(Sheet2!R1C1:R3C[-2])"}));
    EXPECT_EQ(TextsOf(table)[2], (std::vector<std::u16string>{u"1", u"2", u"3", u"4"}));
}

// The empty cell before it has taken A1, so this one lands in B1. Its offsets must count from
// there, one row down and one column back, not from the address in the file.
TEST(ImportedFormulas, KeepTheirTargetsInACellThatIsOutOfOrder) {
    EXPECT_EQ(FormulasOf("<row><c/><c r='A1'><f>A2</f></c></row>"), (Texts{{u"", u"R[1]C[-1]"}}));
}

TEST(ImportedFormulas, TellWhetherTheCellHoldsAValue) {
    const auto table =
        ImportTable(Workbook{.sheet = SheetData("<row><c><f>A2&amp;A3</f></c><c t='str'><f>SUM(A2)</f></c><c "
                                                "t='str'><f>1+2</f></c><c t='b'><f>SUM(A2)</f></c></row>")});
    EXPECT_EQ(Each(table, &Example::Cell::isValue), (Grid<bool>{{false, true, true, false}}));
    EXPECT_EQ(Each(table, &Example::Cell::paragraphFlags), (Grid<unsigned>{{0, 0x4000, 0, 0x8000}}));
}

// Formulas that look like copies must not borrow each other's result. LOG10 and LOG11 differ in a
// name that resembles a reference, "A1" in quotes is plain text, and the third row breaks the
// pattern with C2 and $A$2. SUM(A1:A2) never changes in the file, so its offsets do.
TEST(ImportedFormulas, CopiedDownAColumnKeepWhatEachOfThemSays) {
    const auto row = [](std::initializer_list<std::string_view> formulas) {
        std::string xml = "<row>";
        for (const auto formula : formulas)
            xml.append("<c><f>").append(formula).append("</f></c>");
        return xml + "</row>";
    };
    EXPECT_EQ(FormulasOf(row({"ROUND(B1*C1,2)", "LOG10(A1)", "&quot;A1&quot;&amp;A1", "$A$1+A1", "SUM(A1:A2)"}) +
                         row({"ROUND(B2*C2,2)", "LOG11(A2)", "&quot;A2&quot;&amp;A2", "$A$1+A2", "SUM(A1:A2)"}) +
                         row({"ROUND(B3*C2,2)", "LOG10(A3)", "&quot;A3&quot;&amp;A3", "$A$2+A3", "SUM(A1:A2)"})),
              (Texts{{u"ROUND(R[0]C[1]*R[0]C[2],2)", u"LOG10(R[0]C[-1])", u"\"A1\"&R[0]C[-2]", u"R1C1+R[0]C[-3]",
                      u"SUM(R[0]C[-4]:R[1]C[-4])"},
                     {u"ROUND(R[0]C[1]*R[0]C[2],2)", u"LOG11(R[0]C[-1])", u"\"A2\"&R[0]C[-2]", u"R1C1+R[0]C[-3]",
                      u"SUM(R[-1]C[-4]:R[0]C[-4])"},
                     {u"ROUND(R[0]C[1]*R[-1]C[2],2)", u"LOG10(R[0]C[-1])", u"\"A3\"&R[0]C[-2]", u"R2C1+R[0]C[-3]",
                      u"SUM(R[-2]C[-4]:R[-1]C[-4])"}}));
}

// A master's offsets fit its followers unchanged: D1 from A1 and D2 from A2 are both R[0]C[3]. B2
// also lies in the range of index 7, but its own index 0 decides. An index without a master gives
// NA().
TEST(SharedFormulas, AFollowerTakesTheMasterOfItsIndex) {
    EXPECT_EQ(
        FormulasOf(
            "<row><c><f t='shared' ref='A1:C2' si='7'>$D$1*D1</f></c><c><f t='shared' ref='B1:B2' si='0'>2</f></c>"
            "<c><f t='shared' si='5'/></c></row>"
            "<row><c><f t='shared' si='7'/></c><c><f t='shared' si='0'/></c><c><f si='7'/></c></row>"),
        (Texts{{u"R1C4*R[0]C[3]", u"2", u"NA()"}, {u"R1C4*R[0]C[3]", u"2", u""}}));
}

TEST(SharedFormulas, TheFollowerOfADroppedMasterKeepsItsValueLikeItsMaster) {
    // Dropped for a defined name, a whole column and a line break; an earlier master of the same index is no fallback.
    const auto table = ImportTable(Workbook{
        .sheet = SheetData("<row><c><f si='0'>1</f><v>1</v></c><c><f t='shared' si='0' ref='B1:B2'>Rate</f><v>2</v></c>"
                           "<c><f t='shared' si='1' ref='C1:C2'>SUM(E:E)</f><v>3</v></c>"
                           "<c><f t='shared' ref='D1:D2'>A1+&#10;B1</f><v>4</v></c>"
                           "<c><f t='shared' si='2' ref='E1:E2'>A1</f><v>5</v></c></row>"
                           "<row><c><f t='shared' si='9'/><v>6</v></c><c><f t='shared' si='0'/><v>7</v></c>"
                           "<c><f t='shared' si='1'/><v>8</v></c><c><f t='shared'/><v>9</v></c>"
                           "<c><f t='shared' si='2'/><v>10</v></c></row>")});
    // D2 has no index and finds its dropped master through the range D1:D2. A2 has no master at
    // all, which gives NA() instead of an empty formula.
    EXPECT_EQ(Each(table, &Example::Cell::formula),
              (Texts{{u"1", u"", u"", u"", u"R[0]C[-4]"}, {u"NA()", u"", u"", u"", u"R[0]C[-4]"}}));
    EXPECT_EQ(TextsOf(table), (Texts{{u"1", u"2", u"3", u"4", u"5"}, {u"6", u"7", u"8", u"9", u"10"}}));
}

// Document order settles overlaps: B2 lies in both A1:B2 and B1:D3 and takes 2, the earlier one.
// D2 lies only in B1:D3 and takes 3.
TEST(SharedFormulas, WithoutAnIndexTheFirstRangeThatHoldsTheCellDecides) {
    const auto followers = "<row>" + Repeat("<c><f t='shared'/></c>", 4) + "</row>";
    EXPECT_EQ(
        FormulasOf("<row><c><f ref='B3:C3'>1</f></c><c><f ref='A1:B2'>2</f></c><c><f ref='B1:D3'>3</f></c></row>" +
                   followers + followers + followers),
        (Texts{{u"1", u"2", u"3", u""},
               {u"2", u"2", u"3", u"3"},
               {u"NA()", u"1", u"1", u"3"},
               {u"NA()", u"NA()", u"NA()", u"NA()"}}));
}

TEST(ExternalLinks, EveryLinkKeepsItsNumber) {
    auto parts = MakeParts({
        .sheet = SheetData("<row><c><f>[1]S!$A$1</f></c><c><f>[2]S!$A$1</f></c><c><f>[3]S!$A$1</f></c></row>"),
        .workbook =
            "<externalReferences><externalReference r:id='dde'/><externalReference r:id='book'/></externalReferences>",
        .workbookRelationships =
            RelationshipXml("dde", "externalLink", "dde.xml") + RelationshipXml("book", "externalLink", "book.xml"),
    });
    // The DDE link has no file name to offer but still uses up number 1, so [2] is the book.
    // Skipping it would shift the later links.
    parts["xl/dde.xml"] = SpreadsheetXml("externalLink", "<ddeLink/>");
    parts["xl/book.xml"] = SpreadsheetXml("externalLink", "<externalBook r:id='path'/>");
    EXPECT_EQ(ImportStatus(parts), FilterStatus::Failed) << "the book's relationship is missing";

    // Percent escapes are decoded as UTF-8: %C3%A9 is one letter and %20 a space.
    parts["xl/_rels/book.xml.rels"] =
        RelationshipsXml(RelationshipXml("path", "externalLinkPath", "Caf%C3%A9%20two.xlsx", true));
    EXPECT_EQ(Each(ImportTable(parts), &Example::Cell::formula),
              (Texts{{u"'[1]S'!R1C1", u"'[Caf\u00E9 two.xlsx]S'!R1C1", u"'[3]S'!R1C1"}}));

    parts.erase("xl/dde.xml");
    EXPECT_EQ(ImportStatus(parts), FilterStatus::Failed);
    EXPECT_TRUE(SheetNames(Zip(parts))) << "the listing reads no links";
}

} // namespace
} // namespace Orvane
