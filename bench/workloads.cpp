/*
 * Builds workbooks as XML text for the benchmarks and for the files that make_workbooks.cpp
 * writes. Most rows come from patterns in which InRow puts the row number for each "#", and
 * ForEachRow joins them from row 1 up. Ledger instead draws its cell values from a generator with
 * a fixed seed, so adding, removing or moving a draw changes the values after it.
 */
#include "workloads.h"

#include <array>
#include <charconv>
#include <random>

namespace Orvane::Testing {
namespace {

/// The pattern with the row's number for each "#".
std::string InRow(std::string_view pattern, unsigned row) {
    std::string text;
    for (const char character : pattern)
        character == '#' ? text += std::to_string(row) : text += character;
    return text;
}

std::string ForEachRow(std::string_view pattern, unsigned rows) {
    std::string text;
    for (unsigned row = 1; row <= rows; ++row)
        text += InRow(pattern, row);
    return text;
}

std::string Inside(const std::string& element, const std::string& content) {
    return "<" + element + ">" + content + "</" + element + ">";
}

// Integers take an optional base, so ToText(255, 16) gives "ff"; a double becomes the shortest
// text that reads back to the same value. Both fit 32 characters in the bases used here.
template <typename Number, typename... Format>
std::string ToText(Number number, Format... format) {
    std::array<char, 32> text;
    return {text.data(), std::to_chars(text.begin(), text.end(), number, format...).ptr};
}

// The order of the xf elements in cellXfs matters: Ledger's s="1" selects the date format, s="2"
// numFmtId 4 and s="3" numFmtId 10. Cells without s get the first xf.
constexpr const char* LedgerStyles =
    R"(<numFmts><numFmt numFmtId="164" formatCode="yyyy\-mm\-dd"/></numFmts>)"
    R"(<fonts><font><sz val="11"/><name val="Calibri"/></font></fonts>)"
    R"(<borders><border/><border><bottom style="thin"/></border></borders>)"
    R"(<cellStyleXfs><xf fontId="0"/></cellStyleXfs><cellXfs><xf xfId="0"/><xf xfId="0" numFmtId="164" borderId="1"/>)"
    R"(<xf xfId="0" numFmtId="4" borderId="1"/><xf xfId="0" numFmtId="10" borderId="1"/></cellXfs>)"
    R"(<cellStyles><cellStyle xfId="0" builtinId="0"/></cellStyles>)";

} // namespace

Workbook Ledger(unsigned rows) {
    constexpr unsigned Regions = 20, Products = 500;
    std::mt19937_64 random(1);
    // Cells refer to shared strings by position from 0: regions are 0 to 19, products 20 to 519,
    // and the order text of row 1 is 20 + 500 + 1 - 1 = 520.
    auto strings =
        ForEachRow("<si><t>Region #</t></si>", Regions) + ForEachRow("<si><t>Product line #</t></si>", Products);

    std::string sheet;
    for (unsigned row = 1; row <= rows; ++row) {
        const auto cell = [&](std::string_view start, auto value) {
            sheet.append(InRow(start, row)).append(Inside("v", ToText(value))).append("</c>");
        };
        const auto quantity = 1 + random() % 400;
        const auto cents = 1 + random() % 999999;
        strings += Inside("si", Inside("t", "Order " + ToText(random() >> 24, 16)));

        sheet += InRow(R"(<row r="#" spans="1:10">)", row);
        cell(R"(<c r="A#">)", row);
        cell(R"(<c r="B#" t="s">)", random() % Regions);
        cell(R"(<c r="C#" t="s">)", Regions + random() % Products);
        cell(R"(<c r="D#" t="s">)", Regions + Products + row - 1);
        cell(R"(<c r="E#" s="1">)", 40000 + random() % 6001);
        cell(R"(<c r="F#">)", quantity);
        cell(R"(<c r="G#" s="2">)", static_cast<double>(cents) / 100);
        cell(R"(<c r="H#" s="3">)", std::uniform_real_distribution<>()(random));
        // The product is formed in whole cents, so the stored value agrees with the ROUND: 3
        // pieces at 19.99 give 5997 / 100 = 59.97.
        cell(R"(<c r="I#" s="2"><f>ROUND(F#*G#,2)</f>)", static_cast<double>(quantity * cents) / 100);
        cell(R"(<c r="J#" t="b">)", random() % 2);
        sheet += "</row>";
    }
    return {.sheet = Inside("sheetData", sheet), .styles = LedgerStyles, .sharedStrings = strings};
}

// Each row has a formula group of its own: row 2 defines si 2 over A2:C2 as D2*2, and its second
// cell refers back by si alone.
Workbook SharedFormulaSheet(unsigned rows) {
    return {.sheet = Inside("sheetData", ForEachRow("<row><c><f t='shared' ref='A#:C#' si='#'>D#*#</f></c>"
                                                    "<c><f t='shared' si='#'/></c><c><f t='shared'/></c></row>",
                                                    rows))};
}

Workbook MergeSheet(unsigned rows) {
    return {.sheet = Inside("sheetData", ForEachRow("<row><c><v>#</v></c><c r='D#'><v>#</v></c></row>", rows)) +
                     Inside("mergeCells", ForEachRow("<mergeCell ref='A#:C#'/>", rows))};
}

Workbook HyperlinkSheet(unsigned rows) {
    return {.sheet = Inside("sheetData", ForEachRow("<row><c><v>#</v></c></row>", rows)) +
                     Inside("hyperlinks", ForEachRow("<hyperlink ref='A#' r:id='link#'/>", rows)),
            .sheetRelationships =
                ForEachRow(RelationshipXml("link#", "hyperlink", "https://shop.example/#", true), rows)};
}

// The leading empty font and xf take index 0, so row 3 uses xf 3, which uses font 3, named "Face
// 3".
Workbook DistinctFontSheet(unsigned rows) {
    return {.sheet = Inside("sheetData", ForEachRow("<row><c s='#'><v>#</v></c></row>", rows)),
            .styles = Inside("fonts", "<font/>" + ForEachRow("<font><name val='Face #'/></font>", rows)) +
                      Inside("cellXfs", "<xf/>" + ForEachRow("<xf fontId='#'/>", rows))};
}

// T is column 20 and XFD column 16384, so two cells span a very wide row.
Workbook MostlyEmptySheet(unsigned rows) {
    return {.sheet = Inside("sheetData", ForEachRow("<row><c r='T#'><v>#</v></c><c r='XFD#'/></row>", rows))};
}

} // namespace Orvane::Testing
