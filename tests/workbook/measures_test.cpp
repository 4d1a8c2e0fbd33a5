/*
 * Column widths, indents, row heights and page sizes are checked in the units of the output. Text
 * is measured on the device context in the filter parameters, and fixed values stand in where
 * there is none. Some results outlive an import, so the tests with ImportNext depend on the import
 * that runs just before it.
 */
#include "support/import.h"
#include "support/system.h"

#include <gtest/gtest.h>

namespace Orvane {
namespace {

using namespace Testing;
using Widths = std::vector<std::uint32_t>;

const std::string FourCells = SheetData("<row>" + TextCell("a", "r='D1'") + "</row>");

/// Carlito is the default font. Style 1 is twice as large, and style 2 has no face name.
Workbook WithCarlito(const std::string& sheet, const std::string& moreFormats = "") {
    return {.sheet = sheet,
            .styles = "<fonts><font><sz val='11'/><name val='Carlito'/></font><font><b/><sz val='22'/><name "
                      "val='Carlito'/></font>"
                      "<font><name val=''/></font></fonts><cellStyleXfs><xf fontId='0'/></cellStyleXfs>"
                      "<cellXfs><xf fontId='0'/><xf fontId='1'/><xf fontId='2'/>" +
                      moreFormats + "</cellXfs><cellStyles><cellStyle xfId='0' builtinId='0'/></cellStyles>"};
}

// The settings go in front of the sheet data, and the result holds the widths of A to D. The
// default context is a temporary that lives until the full expression with the call ends; passing
// {} imports without one.
Widths WidthsOf(const std::string& settings, const FilterParameters& params = ReferenceDC().Parameters()) {
    return Each(ImportTable(WithCarlito(settings + FourCells), params), &Example::Cell::width)[0];
}

// The first col has no max and is ignored. C lies in two cols and takes the earlier one, whose
// 8.43x is read as 8.43. D uses style 2, which has no face to measure, so it gets the same 960 as
// without a context.
TEST(ColumnWidths, AreMeasuredOnTheHostsContext) {
    const std::string columns = "<cols><col min='2' width='50'/><col min='2' max='3' width='8.43x'/><col min='3' "
                                "max='16384' width='8.43' style='2'/></cols>";
    EXPECT_EQ(WidthsOf(columns), (Widths{939, 930, 930, 960}));
    EXPECT_EQ(WidthsOf(columns, {}), (Widths{1005, 960, 960, 960}));
    EXPECT_GT(WidthsOf("<cols><col min='1' max='1' width='8.43' style='1'/></cols>")[0], 1700U);
}

TEST(ColumnWidths, TheSheetSetsTheDefault) {
    // trunc((1 + 10 * 256) / 256 * 105) + 90
    EXPECT_EQ(WidthsOf("<sheetFormatPr defaultColWidth='3' baseColWidth='10'/>")[0], 1140U);
    // 10 digits measure 73 pixels, which leaves 68 / 7.3 characters.
    EXPECT_EQ(WidthsOf("<sheetFormatPr baseColWidth='3' defaultColWidth='10'/>")[0], 1068U);
}

// 1e308 becomes infinite once it is scaled, 3e9 exceeds a signed 32-bit integer, and 1e-300 rounds
// to nothing. The block must still be readable with its cell in place.
TEST(Measures, AbsurdOnesStillGiveAWellFormedBlock) {
    const ReferenceDC context;
    for (const std::string size : {"1e308", "3e9", "1e-300"}) {
        const auto quoted = "='" + size + "' ";
        auto workbook =
            WithCarlito("<sheetFormatPr defaultColWidth" + quoted + "defaultRowHeight" + quoted +
                        "/><cols><col min='1' max='1' width" + quoted + "/></cols><sheetData><row customHeight='1' ht" +
                        quoted + "><c r='B1' t='inlineStr'><is><r><rPr><sz val" + quoted + "/><color indexed='2' tint" +
                        quoted + "/></rPr><t>a</t></r></is></c></row></sheetData><pageMargins left" + quoted + "/>");
        EXPECT_EQ(TextsOf(ImportTable(workbook, context.Parameters())), (Texts{{u"", u"a"}}));
    }
}

TEST(Indents, AreMultiplesOfAUnitThatIsMeasuredOnce) {
    auto workbook = WithCarlito(
        SheetData("<row>" + TextCell("a", "s='3'") + TextCell("a", "s='4'") + TextCell("a", "s='5'") + "</row>"),
        "<xf fontId='1'><alignment indent='1'/></xf><xf><alignment indent='2'/></xf>"
        "<xf applyAlignment='0'><alignment indent='2'/></xf>");
    EXPECT_EQ(Each(ImportTable(workbook), &Example::Cell::indent), (Grid<unsigned>{{150, 300, 0}}));

    const ReferenceDC context;
    const auto measured = Each(ImportTable(workbook, context.Parameters()), &Example::Cell::indent);
    EXPECT_NE(measured[0][0], 150U);
    EXPECT_EQ(measured[0][1], 2 * measured[0][0]);

    // The first 11 in the styles is the size of the default font. Making it 44 would change a
    // fresh measurement, so equal indents show that the unit was kept.
    workbook.styles.replace(workbook.styles.find("11"), 2, "44");
    const auto next = Example::ReadOutputBlock(ImportNext(Zip(MakeParts(workbook)), context.Parameters()).block);
    EXPECT_EQ(Each(next, &Example::Cell::indent), measured);
}

// 15 points are 300 twentieths. The width is 939, that of a sheet without settings, so the 30
// characters of the first import are gone.
TEST(Defaults, TheFontAndRowHeightCarryOverToTheNextImportButNotTheColumnWidth) {
    const ReferenceDC context;
    ImportTable(WithCarlito("<sheetFormatPr defaultRowHeight='15' baseColWidth='30'/>" + FourCells),
                context.Parameters());

    const auto block = ImportNext(Zip(MakeParts({.sheet = FourCells})), context.Parameters()).block;
    const auto cell = Example::ReadOutputBlock(block).rows[0][0];
    EXPECT_EQ(cell.runs[0].font.face, u"Carlito");
    EXPECT_EQ(cell.rowHeight, 300);
    EXPECT_EQ(cell.width, 939U);
}

// Margins are left, top, right, bottom in 1/1440 inch: 0.7 gives 1008, and unusable values leave
// 1134. Paper 50 measures 9.275 by 12 inches, swapped for landscape. The later elements change
// neither the size nor the orientation.
TEST(PageSetup, TakesKnownPapersAndMarginsThatAreNotNegative) {
    const auto table = ImportTable(Workbook{
        .sheet =
            "<pageMargins left='0.7' top='-1' right='0' bottom='x'/><pageSetup paperSize='50' orientation='landscape'/>"
            "<pageSetup paperSize='48' orientation='Portrait'/><pageSetup paperSize='69'/>"});
    EXPECT_EQ(table.margins, (std::array<unsigned, 4>{1008, 1134, 0, 1134}));
    EXPECT_EQ(std::tuple(table.pageWidth, table.pageHeight, table.landscape), std::tuple(17280U, 13356U, true));
}

} // namespace
} // namespace Orvane
