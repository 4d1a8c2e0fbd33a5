/*
 * Pins down how cells come out of an import: their text, alignment, number format and font runs.
 * Most tests build a small workbook, import it through the exported functions and look at the
 * table read back from the output block; one compares raw blocks, one asks the text store
 * directly, and one looks only at the status. Several feed the same cells in two places of the
 * sheet, because these are read in different ways.
 */
#include "support/import.h"
#include "workbook/text_store.h"

#include <gtest/gtest.h>

namespace Orvane {
namespace {

using namespace Testing;

// The values that the tests expect in a cell's paragraphFlags.
constexpr unsigned Left = 0, Right = 0x4000, Center = 0x8000;

/// The styles are: 1 "0.00", 2 a date and time, 3 a code with a syntax error, 4 one whose first section is empty.
Example::Cell ImportCell(const std::string& cell) {
    // The number formats hold traps: id 2 is redefined as "0" and id 164 is given twice, yet
    // styles 1 and 2 must show "0.00" and the first code's date. Style 5 has semicolons in quotes
    // and after a backslash, which are text, before the one that ends the section, so 2 shows as
    // "2;;". The phonetic text in the third shared string must not appear.
    return ImportTable(
               Workbook{
                   .sheet = SheetData("<row>" + cell + TextCell("end") + "</row>"),
                   .styles =
                       "<numFmts><numFmt numFmtId='2' formatCode='0'/><numFmt numFmtId='164' formatCode='yyyy-mm-dd "
                       "hh:mm:ss;@'/>"
                       "<numFmt numFmtId='164' formatCode='0'/><numFmt numFmtId='165' formatCode='0x'/>"
                       "<numFmt numFmtId='166' formatCode=';0.0'/><numFmt numFmtId='167' "
                       "formatCode='0\";\"\\;;x'/></numFmts>"
                       "<cellXfs><xf/><xf numFmtId='2'/><xf numFmtId='164'/><xf numFmtId='165'/><xf numFmtId='166'/>"
                       "<xf numFmtId='167'/></cellXfs>",
                   .sharedStrings = "<si><t>first</t></si><si/><si><t>plain</t><r><t>ri</t></r><r/><r><t>ch</t></"
                                    "r><rPh sb='0' eb='1'><r><t>x</t></r></rPh><phoneticPr fontId='0'/></si>",
               })
        .rows[0][0];
}

TEST(Cells, ShowTheirValuesByType) {
    // Several v elements act together. For plain cells their texts are joined, so 1 and 2 give
    // "12". For shared strings each is an index of its own: of 0, 1, 3, -1, x and 2, the second
    // string is empty, 3 and -1 are out of range and x is no number, which leaves "first" and
    // "plainrich". Line breaks become \v, with \r\n counting as one.
    const struct {
        std::string cell;
        std::u16string text;
        // Not the same as being a number: a cell of type "str" is a value though it is aligned
        // left, while a date is none.
        bool isValue;
        unsigned alignment;
    } cases[] = {
        {"<c><v>1234.50</v></c>", u"1234.5", true, Right},
        {"<c><v>-0</v></c>", u"0", true, Right},
        {"<c s='1' t='unknown'><v>3.14159</v></c>", u"3.14", true, Right},
        {"<c s='99'><v> 12</v></c>", u" 12", true, Right},
        {"<c s='2'><v>45292.5</v></c>", u"2024-01-01 12:00:00", false, Left},
        {"<c s='3'><v>2.5</v></c>", u"2.5", true, Right},
        {"<c s='5'><v>2</v></c>", u"2;;", true, Right},
        {"<c t='b'><v>true</v></c>", u"TRUE", false, Center},
        {"<c t='b'><v>on</v></c>", u"FALSE", false, Center},
        {"<c t='b'><v>yes</v></c>", u"", false, Center},
        {"<c t='e'><v>#N/A</v></c>", u"", false, Left},
        {"<c t='str' s='1'><v>1\n2</v></c>", u"1\v2", true, Left},
        {"<c t='str'><v>\t\xF0\x9F\x98\x80\r\n</v></c>", u"\t\U0001F600\v", true, Left},
        {"<c t='s'><v>2</v></c>", u"plainrich", false, Left},
        {"<c t='s'><v>0</v><v>1</v><v>3</v><v>-1</v><v>x</v><v>2</v></c>", u"firstplainrich", false, Left},
        {"<c t='s'><v>2</v><v>0</v><v>0</v></c>", u"plainrichfirstfirst", false, Left},
        {"<c><v>1</v><v>2</v></c>", u"12", true, Right},
        {"<c t='inlineStr'><v>1</v><is><t>a</t><t>b</t></is></c>", u"a", false, Left},
        {"<c t='str'><is><t>a</t></is></c>", u"", true, Left},
        {"<c t='inlineStr'><is><r><t>a</t></r><rPh><r><t>x</t></r></rPh><r><t>b</t></r></is></c>", u"ab", false, Left},
        // The text before the runs comes first; a second text, or one after the runs, is no part of the string.
        {"<c t='inlineStr'><is><t>a</t><r><t>b</t></r><r><t>c</t></r></is></c>", u"abc", false, Left},
        {"<c t='inlineStr'><is><t>a</t><t>x</t><rPh><t>y</t></rPh><r><t>b</t></r><t>z</t></is></c>", u"ab", false,
         Left},
        {"<c t='inlineStr'><is><r><t>b</t></r><t>z</t></is></c>", u"b", false, Left},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.cell);
        const auto cell = ImportCell(expected.cell);
        EXPECT_EQ(cell.text, expected.text);
        EXPECT_EQ(cell.isValue, expected.isValue);
        EXPECT_EQ(cell.paragraphFlags, expected.alignment);
        // Holds for empty cells too, and for strings of several runs, as none of the runs here
        // brings a font of its own.
        EXPECT_EQ(cell.runs.size(), 1U);
    }
}

// A row is read as it streams past, a row that a section holds from its tree: a cell must read alike in both.
TEST(Cells, ReadAlikeInARowAndInASection) {
    // Odd input on purpose: references that go backwards, repeat, lack a row or are empty, numbers
    // beyond 32-bit signed range, fullwidth letters and digits, and attributes under foreign
    // prefixes. What each one means is left open here; only the two ways of reading must agree.
    const std::string cells[] = {
        "<c r='B1' s='1'><v>2.5</v></c><c r='D1' t='b'><v>1</v></c><c t='s'><v>0</v></c>",
        "<c r='C1' s=' +1' t='str'><v>a</v><v>b</v></c><c r='b1'/><c r=''/><c r='1'/><c r='$A$1'/>",
        "<c r='A1\xC3\xA9' s='1\xC3\xA9'><v>1</v></c><c r='\xEF\xBC\xA2\x31' s='\xEF\xBC\x91'><v>2</v></c>",
        "<c t='s\xC3\xA9'><v>0</v></c><c t='\xC3\xA9'><v>3</v></c><c s='-1' t=''><v>4</v></c>",
        "<c r='A2147483649' s='2147483648'><v>5</v></c><c r='A00000000000002' s='0000000001'><v>6</v></c>",
        "<x:c r='C1' x:r='E1' x:t='b' xmlns:x='http://schemas.openxmlformats.org/spreadsheetml/2006/main'><v>0</v>"
        "</x:c><c r='F1' x:r='G\xC3\x89' s='1' x:s='\xC3\x89' xmlns:x='http://purl.oclc.org/ooxml/spreadsheetml/main'>"
        "<v>1</v></c>",
        "<c r:r='B1' u:s='1' xmlns:u='urn:u'><v>7</v></c><c t='b' r:t='s'><v>1</v></c>",
    };
    const auto import = [](const std::string& sheet) {
        return ImportPackage(Zip(MakeParts(Workbook{
            .sheet = sheet,
            .styles = "<cellXfs><xf/><xf numFmtId='2'/></cellXfs>",
            .sharedStrings = "<si><t>first</t></si>",
        })));
    };
    for (const auto& row : cells) {
        const auto streamed = import(SheetData("<row>" + row + "</row>"));
        // The same cells stand directly in the cols section, followed by an empty row element, and
        // the sheet data has no rows.
        const auto held = import("<cols>" + row + "<row/></cols>" + SheetData(""));
        // Without this, two imports that fail alike would pass, with two empty blocks.
        EXPECT_EQ(streamed.status, FilterStatus::Ok) << row;
        EXPECT_EQ(streamed.status, held.status) << row;
        // Comparing whole blocks also catches differences in position and style that the text
        // would not show.
        EXPECT_EQ(streamed.block, held.block) << row;
    }
}

TEST(Cells, CarryTheHostFormOfTheirNumberFormat) {
    EXPECT_EQ(ImportCell("<c s='1'/>").numberFormat, u"0.00");
    // The default format, the code with the syntax error and the one with the empty first section
    // have no host form.
    for (const auto* style : {"0", "3", "4"})
        EXPECT_EQ(ImportCell("<c s='" + std::string(style) + "'/>").numberFormat, u"");
}

TEST(Cells, CustomGeneralFormatsHaveAnEmptyHostForm) {
    const auto table = ImportTable(Workbook{
        .sheet = SheetData("<row><c s='1'><v>1.5</v></c><c s='2'><v>2</v></c></row>"),
        .styles = "<numFmts><numFmt numFmtId='164' formatCode='General'/><numFmt numFmtId='165' "
                  "formatCode='General'/></numFmts><cellXfs><xf/><xf numFmtId='164'/><xf numFmtId='165'/></cellXfs>",
    });
    EXPECT_EQ(TextsOf(table), (Texts{{u"1.5", u"2"}}));
    // Two custom ids with the code General must both act like the built-in one, so neither passes
    // on a code.
    EXPECT_EQ(Each(table, &Example::Cell::numberFormat), (Grid<std::u16string>{{u"", u""}}));
}

TEST(Cells, AnIsoDateBecomesItsSerial) {
    // A time alone falls on day 0, 1899-12-30. The offset "+02:00" is not applied: 23:59:59.9999
    // rounds up to midnight, and after the leap day comes March 1. What is no valid date or time
    // keeps its text, such as February 29 of 2021, minute 60, a bare "T" or a plain serial.
    const std::pair<std::string, std::u16string> cases[] = {
        {"2021-01-01", u"2021-01-01 00:00:00"},
        {"10:10:10", u"1899-12-30 10:10:10"},
        {"2021-01-01T10:10:10Z", u"2021-01-01 10:10:10"},
        {"2020-02-29T23:59:59.9999+02:00", u"2020-03-01 00:00:00"},
        {"2021-01-01T10:10", u"2021-01-01 10:10:00"},
        {"2021-02-29", u"2021-02-29"},
        {"2021-01-01T", u"2021-01-01T"},
        {"10:60:00", u"10:60:00"},
        {"24:00:01", u"24:00:01"},
        {"44197", u"44197"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(ImportCell("<c t='d' s='2'><v>" + value + "</v></c>").text, text);
    // Without a date format the serial itself shows: 44197 is 2021-01-01, and noon adds a half.
    EXPECT_EQ(ImportCell("<c t='d'><v>2021-01-01T12:00:00</v></c>").text, u"44197.5");
}

TEST(Cells, RunsOfOneFontAreJoinedAndThoseWithoutTakeTheCells) {
    const auto runs =
        ImportTable(
            Workbook{
                .sheet = SheetData(
                    "<row><c t='inlineStr'><is><r><rPr><b/></rPr><t>a</t></r><r><rPr><b val='1'/></rPr><t>b</t></r>"
                    "<r><rPr><b/><color rgb='FFFF0000'/></rPr><t>c</t></r><r><t>d</t></r></is></c></row>"),
                .styles = "<fonts><font><name val='Cell'/></font></fonts><cellXfs><xf fontId='0'/></cellXfs>",
            })
            .rows[0][0]
            .runs;

    ASSERT_EQ(runs.size(), 3U);
    // "<b/>" and "<b val='1'/>" mean the same, so "a" and "b" become one run. Their properties
    // name no face, which gives Calibri and not the cell's font.
    EXPECT_EQ(std::tuple(runs[0].text, runs[0].font.weight, runs[0].font.face), std::tuple(u"ab", 700, u"Calibri"));
    // Red, with the red byte lowest, as in a COLORREF. The color alone keeps "c" apart from the
    // bold run before it.
    EXPECT_EQ(std::tuple(runs[1].text, runs[1].color), std::tuple(u"c", 0x0000FFU));
    // A run without properties takes the cell's font. The "\n" ends the cell's text and belongs to
    // its last run.
    EXPECT_EQ(std::tuple(runs[2].text, runs[2].font.weight, runs[2].font.face), std::tuple(u"d\n", 400, u"Cell"));
}

// In a row as it streams past, in a row that a section holds, and in a shared string alike.
TEST(Cells, TextBeforeRunsComesFirstInTheCellsFont) {
    const std::string strings[] = {
        "<t>a\n</t><r><rPr><b/></rPr><t>b</t></r><r><t>c</t></r>",
        "<t/><r><rPr><b/></rPr><t>b</t></r><r><t>c</t></r>",
    };
    // The line break inside the text becomes \v, unlike the closing \n. In the second case the
    // empty text adds no run at all.
    const std::vector<std::tuple<std::u16string, int, std::u16string>> expected[] = {
        {{u"a\v", 400, u"Cell"}, {u"b", 700, u"Calibri"}, {u"c\n", 400, u"Cell"}},
        {{u"b", 700, u"Calibri"}, {u"c\n", 400, u"Cell"}},
    };
    for (std::size_t at = 0; at < std::size(strings); ++at) {
        // One row holds the string both as shared and inline, so both cells must give the same
        // runs.
        const auto cells = "<c t='s'><v>0</v></c><c t='inlineStr'><is>" + strings[at] + "</is></c>";
        for (const auto& sheet :
             {SheetData("<row>" + cells + "</row>"), "<cols>" + cells + "<row/></cols>" + SheetData("")}) {
            SCOPED_TRACE(sheet);
            const auto table = ImportTable(Workbook{
                .sheet = sheet,
                .styles = "<fonts><font><name val='Cell'/></font></fonts><cellXfs><xf fontId='0'/></cellXfs>",
                .sharedStrings = "<si>" + strings[at] + "</si>",
            });
            // The empty row element in the cols section has to yield exactly one row, or the loop
            // below could pass without checking a cell.
            ASSERT_EQ(table.rows.size(), 1U);
            for (const auto& cell : table.rows[0]) {
                std::vector<std::tuple<std::u16string, int, std::u16string>> runs;
                for (const auto& run : cell.runs)
                    runs.emplace_back(run.text, run.font.weight, run.font.face);
                EXPECT_EQ(runs, expected[at]);
            }
        }
    }
}

TEST(Cells, UnitsThatTheHostCannotShowAreDropped) {
    Import::TextStore texts;
    // 0 and 1 are dropped, 2 stays. 0xDC00 has no high surrogate before it, and the first 0xD800
    // is followed by another high one, so both go. 0xD83D and 0xDE00 form a pair and stay; the
    // last 0xD800 has no partner.
    const std::u16string text{0, 1, 2, 0xDC00, 0xD800, 0xD83D, 0xDE00, u'a', 0xD800};
    EXPECT_EQ(texts.FromText(text).runs[0].text, u"\2\U0001F600a");
}

TEST(Cells, ASharedStringInsideAnotherFailsTheImport) {
    // The import is refused as a whole, although no cell uses the string.
    EXPECT_EQ(ImportStatus(Workbook{.sharedStrings = "<si><si/></si>"}), FilterStatus::Failed);
}

} // namespace
} // namespace Orvane
