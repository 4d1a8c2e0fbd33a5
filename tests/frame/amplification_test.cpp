// Small files that state something huge once and use it thousands of times.

#include "support/import.h"

#include <gtest/gtest.h>

namespace Orvane {
namespace {

using namespace Testing;

// Used ten times it makes 600,000 characters, used 5000 times 300 million.
const std::string Huge(60000, 'x');

// Builds a workbook with one link part. However many references are asked for, all carry the same
// relationship id and so lead to that part, whose own relationship gives the name of the linked
// workbook.
Parts WithLink(const std::string& sheet, std::size_t references, const std::string& content, const std::string& name) {
    auto parts = MakeParts({
        .sheet = sheet,
        .workbook =
            "<externalReferences>" + Repeat("<externalReference r:id='link'/>", references) + "</externalReferences>",
        .workbookRelationships = RelationshipXml("link", "externalLink", "link.xml"),
    });
    parts["xl/link.xml"] = SpreadsheetXml("externalLink", "<externalBook r:id='path'/>" + content);
    parts["xl/_rels/link.xml.rels"] = RelationshipsXml(RelationshipXml("path", "externalLinkPath", name, true));
    return parts;
}

// The cells name no style, so each takes the first one, index 0, and with it the long format.
Parts LongNumberFormat(std::size_t uses) {
    return MakeParts({
        .sheet = SheetData(Repeat("<row><c><v>1</v></c></row>", uses)),
        .styles = "<numFmts><numFmt numFmtId='164' formatCode='0\"" + Huge +
                  "\"'/></numFmts><cellXfs><xf numFmtId='164'/></cellXfs>",
    });
}

// Puts all uses into one formula, where each [1] is replaced by the long workbook name.
Parts LongWorkbookName(std::size_t uses) {
    return WithLink(SheetData("<row><c><f>" + Repeat("[1]S!A1+", uses) + "1</f></c></row>"), 1, "", Huge);
}

// Formulas copied down a column convert alike, but each copy holds the name.
Parts LongWorkbookNameInEveryRow(std::size_t uses) {
    return WithLink(SheetData(Repeat("<row><c><f>[1]S!$A$1</f></c></row>", uses)), 1, "", Huge);
}

// Here the bulk is in the content of the link part, which would be parsed once for each use if it
// were not remembered.
Parts LargeLinkPart(std::size_t uses) {
    return WithLink("", uses, Huge, "book");
}

// The targets of the image relationships are relative to the folder of the link part, so each
// short "b" resolves to a path that contains the long name.
Parts LongFolderName(std::size_t uses) {
    auto parts = MakeParts({.workbookRelationships = RelationshipXml("link", "externalLink", Huge + "/link.xml")});
    parts["xl/workbook.xml"].insert(parts["xl/workbook.xml"].find("<sheets>"),
                                    "<externalReferences><externalReference r:id='link'/></externalReferences>");
    parts["xl/" + Huge + "/link.xml"] = SpreadsheetXml("externalLink", "");
    parts["xl/" + Huge + "/_rels/link.xml.rels"] =
        RelationshipsXml(Repeat(RelationshipXml("a", "image", "b").c_str(), uses));
    return parts;
}

TEST(Amplification, AFewUsesImportAndThousandsAreRefused) {
    // LargeLinkPart is left out because it must succeed even with 5000 uses, as the next test
    // shows.
    for (const auto make : {LongNumberFormat, LongWorkbookName, LongWorkbookNameInEveryRow, LongFolderName}) {
        EXPECT_EQ(ImportStatus(make(10)), FilterStatus::Ok);
        EXPECT_EQ(ImportStatus(make(5000)), FilterStatus::OutOfMemory);
    }
}

TEST(Amplification, ALinkPartNamedThousandsOfTimesIsReadOnce) {
    EXPECT_EQ(ImportStatus(LargeLinkPart(5000)), FilterStatus::Ok);

    // Reading the part once must not merge the references: [1] and [3] are separate entries in the
    // list, and both still find the name "book".
    const auto table = ImportTable(WithLink(SheetData("<row><c><f>[1]S!$A$1+[3]S!$A$1</f></c></row>"), 3, "", "book"));
    EXPECT_EQ(Each(table, &Example::Cell::formula), (Texts{{u"'[book]S'!R1C1+'[book]S'!R1C1"}}));
}

} // namespace
} // namespace Orvane
