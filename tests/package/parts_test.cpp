/*
 * Checks how part names are normalised and how an import finds its parts through content types and
 * relationships. Apart from the name test, each one takes the working package from Changed, alters
 * names or XML by plain text replacement, and looks at the cell's text or the status of the
 * import. A replaced name must usually be matched by a replacement in the contents, or the link to
 * that part breaks.
 */
#include "package/part_names.h"
#include "support/import.h"

#include <gtest/gtest.h>

namespace Orvane {
namespace {

using namespace Testing;

std::string Replace(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement may contain what it replaces,
    // as "Id='' p:Id='workbook'" does. The text to look for must not be empty.
    for (auto at = text.find(from); at != text.npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

using Replacements = std::initializer_list<std::pair<std::string_view, std::string_view>>;

/// A workbook that shows "a" only if all its parts are found, with changes to their names and contents.
Parts Changed(Replacements inNames, Replacements inContents) {
    Parts changed;
    const auto parts = MakeParts({.sheet = SheetData("<row><c t='s'><v>0</v></c></row>"),
                                  .styles = "<fonts/>",
                                  .sharedStrings = "<si><t>a</t></si>",
                                  .theme = "<themeElements/>"});
    // Takes copies, because content is changed below while parts is const. The replacements run
    // over every part in the order given, each on the result of the one before.
    for (auto [original, content] : parts) {
        auto name = original;
        for (const auto& [from, to] : inNames)
            name = Replace(name, from, to);
        for (const auto& [from, to] : inContents)
            content = Replace(content, from, to);
        changed[name] = content;
    }
    return changed;
}

TEST(PartNames, ResolvesDotSegments) {
    // A ".." removes the segment before it and stays where there is none: in "/a/../../b" the
    // first takes away "a" and the second is kept, giving "/../b". A name without a leading slash
    // is left alone. The last case has 200000 levels, so the work must not grow with the square of
    // the depth.
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"/xl/./worksheets/../theme/theme1.xml", u"/xl/theme/theme1.xml"},
        {u"/./././a", u"/a"},
        {u"/a/../../b", u"/../b"},
        {u"/../../a/../b", u"/../../b"},
        {u"/a/b/.", u"/a/b/"},
        {u"/a/b/..", u"/a/"},
        {u"/../..", u"/../.."},
        {u"a/../b/../c", u"a/../b/../c"},
        {Repeat(u"/a", 200000) + Repeat(u"/..", 200000) + u"/b", u"/b"},
    };
    for (const auto& [name, normalised] : cases)
        EXPECT_EQ(NormalizePartName(name), normalised);
    // A target with a leading slash replaces the base and comes back as written, dot segments
    // included.
    EXPECT_EQ(ResolveRelativePartName(u"/xl/", u"/a/../b"), u"/a/../b");
}

TEST(Parts, AreFoundUnderTheirOtherSpellings) {
    const Parts packages[] = {
        Changed({{"/", "\\"}}, {}),
        Changed({{".rels", ".RELS"}}, {{"Extension='rels'", "Extension='RELS'"}}),
        Changed({}, {{"'worksheets/", "'../xl/./worksheets/"}, {"'xl/workbook", "'/xl/workbook"}}),
        Changed({}, {{"sheet1.xml'", "sheet1.xml' TargetMode='internal'"}}),
    };
    for (const auto& parts : packages)
        EXPECT_EQ(TextsOf(ImportTable(parts)), Texts{{u"a"}}) << &parts - packages;
}

TEST(Parts, AnAttributeThatComesAgainWithAPrefixOverrides) {
    // The first Id is empty and the first Target and PartName lead to none.xml, which the package
    // lacks, so "a" shows only if the later attributes win. The declaration of p stands beside
    // Target but holds for the whole element, p:Id included.
    const auto parts = Changed(
        {}, {{"Id='workbook'", "Id='' p:Id='workbook'"},
             {"Target='xl/workbook.xml'",
              "Target='none.xml' p:Target='xl/workbook.xml' xmlns:p='http://schemas.openxmlformats.org/package/2006/"
              "relationships'"},
             {"PartName='/xl/sharedStrings.xml'",
              "PartName='/none.xml' t:PartName='/xl/sharedStrings.xml' "
              "xmlns:t='http://schemas.openxmlformats.org/package/2006/content-types'"}});
    EXPECT_EQ(TextsOf(ImportTable(parts)), Texts{{u"a"}});
}

TEST(Parts, ANestedRootTakesThePlaceOfTheTreeAroundIt) {
    // The outer tree assigns the shared strings to a part that does not exist. The nested root has
    // to discard that entry, or the import would look for /none.xml.
    auto parts = Changed(
        {}, {{"<Default", "<Override PartName='/none.xml' ContentType='application/"
                          "vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml'/><Types><Default"},
             {"</Types>", "</Types></Types>"}});
    auto& relationships = parts["_rels/.rels"];
    // The outer relationship has the same Id as the real one but leads nowhere, and the nested
    // root opens right behind it.
    relationships.insert(relationships.find("<Relationship "),
                         RelationshipXml("workbook", "officeDocument", "none.xml") + "<Relationships>");
    // Searched only after the insertion above, which has moved the end tag.
    relationships.insert(relationships.rfind("</Relationships>"), "</Relationships>");
    EXPECT_EQ(TextsOf(ImportTable(parts)), Texts{{u"a"}});
}

TEST(Parts, AStrictPackageReadsLikeATransitionalOne) {
    // Relationship types begin with the officeDocument namespace, so this replacement changes them
    // along with the element namespaces.
    const auto strict =
        Changed({}, {{"schemas.openxmlformats.org/spreadsheetml/2006", "purl.oclc.org/ooxml/spreadsheetml"},
                     {"schemas.openxmlformats.org/drawingml/2006", "purl.oclc.org/ooxml/drawingml"},
                     {"schemas.openxmlformats.org/officeDocument/2006", "purl.oclc.org/ooxml/officeDocument"}});
    EXPECT_EQ(TextsOf(ImportTable(strict)), Texts{{u"a"}});
}

TEST(Parts, AMissingOrMalformedOneFailsTheImport) {
    for (const auto& [name, content] : Changed({}, {})) {
        auto parts = Changed({}, {});
        // Takes away the last ">" and so leaves the end tag open.
        parts[name].pop_back();
        EXPECT_EQ(ImportStatus(parts), FilterStatus::Failed) << name;
        // Restores the full content, so the document type declaration alone must cause the
        // failure.
        parts[name] = "<!DOCTYPE a>" + content;
        EXPECT_EQ(ImportStatus(parts), FilterStatus::Failed) << name;
        parts.erase(name);
        // Without the package's relationships nothing leads to a workbook, which has a status of
        // its own. With them in place, a lost part is an ordinary failure.
        EXPECT_EQ(ImportStatus(parts), name == "_rels/.rels" ? FilterStatus::NoWorkbook : FilterStatus::Failed) << name;
    }
}

TEST(Parts, ARelationshipNeedsAKnownTypeAnIdAndATarget) {
    EXPECT_EQ(ImportStatus(Changed({}, {{"ships/officeDocument'", "ships/unknown'"}})), FilterStatus::NoWorkbook);
    EXPECT_EQ(ImportStatus(Changed({}, {{"Id='workbook'", "Id=''"}})), FilterStatus::NoWorkbook);
    // Ids are compared with case, so the workbook's reference to the sheet finds nothing.
    EXPECT_EQ(ImportStatus(Changed({}, {{"Id='sheet'", "Id='Sheet'"}})), FilterStatus::Failed);
    // The part is renamed together with its target, so the package stays complete. "Null" is a
    // name like others, but NULL in capitals counts as no target, even though a part of that name
    // exists.
    EXPECT_EQ(ImportStatus(Changed({{"theme.xml", "Null"}}, {{"theme.xml", "Null"}})), FilterStatus::Ok);
    EXPECT_EQ(ImportStatus(Changed({{"theme.xml", "NULL"}}, {{"theme.xml", "NULL"}})), FilterStatus::Failed);
}

} // namespace
} // namespace Orvane
