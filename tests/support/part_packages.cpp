/*
 * Turns a fuzzer's input into a complete package. The first byte picks a part and the rest becomes
 * its content, while the other parts come from a fixed workbook, so the import can get as far as
 * the part under test. Parts that a Workbook has a member for are swapped before MakeParts runs,
 * the others in the map that it returns.
 */
#include "support/part_packages.h"

namespace Orvane::Testing {
namespace {

/// Every part is used by a cell, so that what the fuzzer puts there reaches the output block.
const Workbook Base{
    .sheet =
        "<cols><col min='1' max='2' width='9' style='1'/></cols><sheetData><row><c t='s'><v>0</v></c>"
        "<c s='1'><f>[1]S!A1</f><v>45292.75</v></c></row><row><c s='2' t='s'><v>1</v></c><c s='2'><v>-0.5</v></c></row>"
        "</sheetData><hyperlinks><hyperlink ref='A1' r:id='a'/></hyperlinks>",
    .styles = "<fonts><font><color theme='1'/></font></fonts><borders><border><top style='thin'/></border></borders>"
              "<cellXfs><xf/><xf fontId='0' numFmtId='22'/><xf borderId='0' numFmtId='4'/></cellXfs>",
    .sharedStrings = "<si><t>a</t></si><si><r><rPr><color theme='0' tint='0.5'/></rPr><t>b</t></r><r><t>c</t></r></si>",
    .theme = "<themeElements><clrScheme><dk1><srgbClr val='102030'/></dk1><lt1/></clrScheme></themeElements>",
    .sheetRelationships = RelationshipXml("a", "hyperlink", "target", true),
    .workbook = "<externalReferences><externalReference r:id='link'/></externalReferences>",
    .workbookRelationships = RelationshipXml("link", "externalLink", "link.xml"),
};

} // namespace

Parts PartsWith(char kind, const std::string& xml) {
    auto workbook = Base;
    // The four kinds that only break have no member in Workbook; the sheet stays the fixed one and
    // their parts are set below.
    switch (kind) {
    case 's': workbook.styles = xml; break;
    case 'i': workbook.sharedStrings = xml; break;
    case 't': workbook.theme = xml; break;
    case 'h': workbook.sheetRelationships = xml; break;
    case 'b': workbook.workbook = xml; break;
    case 'r': workbook.workbookRelationships = xml; break;
    case 'c':
    case 'p':
    case 'e':
    case 'l': break;
    default: workbook.sheet = xml; break;
    }

    auto parts = MakeParts(workbook);
    parts["xl/link.xml"] = SpreadsheetXml("externalLink", kind == 'e' ? xml : "<externalBook r:id='a'/>");
    // Unless replaced, the link borrows the sheet's relationships, whose id "a" is the one that
    // its externalBook element names.
    parts["xl/_rels/link.xml.rels"] = RelationshipsXml(kind == 'l' ? xml : Base.sheetRelationships);
    if (kind == 'p') parts["_rels/.rels"] = RelationshipsXml(xml);
    // The other kinds supply only what stands inside a root element; this text is taken whole.
    if (kind == 'c') parts["[Content_Types].xml"] = xml; // with its prolog and root element
    return parts;
}

// "s<fonts/>" gives a workbook whose styles are "<fonts/>". The entries are stored, not deflated,
// so the input's bytes stand unchanged in the package.
std::string PartPackage(std::string_view input) {
    return input.empty() ? std::string() : Zip(PartsWith(input.front(), std::string(input.substr(1))), Stored);
}

} // namespace Orvane::Testing
