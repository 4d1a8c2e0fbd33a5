#include "support/import.h"

#include <gtest/gtest.h>

namespace Orvane {
namespace {

using namespace Testing;

TEST(Fragments, TagsOfOtherNamespacesAndUnknownTagsAreTransparent) {
    const auto table = ImportTable(Workbook{
        .sheet = SheetData(
            "<row xmlns:x='urn:x'><x:c><c t='str'><v>a<!-- -->b<x:v>c</x:v><t>d</t><unknown>e</unknown></v></c></x:c>"
            "<unknown><c t='str'><v>f</v></c></unknown><extLst><c t='str'><v>nested</v></c></extLst></row>")});
    EXPECT_EQ(TextsOf(table), (Texts{{u"abcde", u"f"}}));
}

TEST(Fragments, AnAttributeOfAnotherKnownNamespaceIsNotTheElements) {
    const auto table = ImportTable(Workbook{.sheet = SheetData("<row><c r:t='b' xmlns:t='urn:t'><v>1</v></c></row>")});
    EXPECT_EQ(TextsOf(table), Texts{{u"1"}});
}

TEST(Fragments, NestingEndsAt256Levels) {
    const auto nested = [](std::size_t depth) {
        const std::size_t outerLevels = 5;
        const auto value = Repeat("<t>", depth - outerLevels) + "a" + Repeat("</t>", depth - outerLevels);
        return Workbook{.sheet = SheetData("<row>" + TextCell(value) + "</row>")};
    };
    EXPECT_EQ(TextsOf(ImportTable(nested(256))), Texts{{u"a"}});
    EXPECT_EQ(ImportStatus(nested(257)), FilterStatus::Failed);
}

} // namespace
} // namespace Orvane
