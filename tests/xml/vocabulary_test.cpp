#include "base/utf8.h"
#include "xml/content_types.h"
#include "xml/names.h"
#include "xml/namespaces.h"
#include "xml/relationship_types.h"
#include "xml/simple_values.h"

#include <gtest/gtest.h>

namespace Orvane {
namespace {

/// In UTF-16 and in UTF-8; and no name whose last unit differs only in bits above those of ASCII.
template <typename Table>
void ExpectEveryNameAtItsPosition(const Table& table, std::size_t rows) {
    ASSERT_EQ(table.size(), rows);
    for (std::size_t id = 0; id < rows; ++id) {
        const std::u16string name(table[id]);
        const auto utf8 = ToUtf8(name);
        EXPECT_EQ(table.Find(name), id);
        EXPECT_EQ(table.Find(utf8), id);
        EXPECT_FALSE(table.Find(name + u' '));
        EXPECT_FALSE(table.Find(name.substr(0, name.size() - 1) + static_cast<char16_t>(name.back() + 0x100)));
        EXPECT_FALSE(table.Find(utf8.substr(0, utf8.size() - 1) + static_cast<char>(utf8.back() | 0x80)));
    }
    EXPECT_FALSE(table.Find(u""));
}

TEST(Vocabulary, FindsEveryNameAtItsPositionAndNothingElse) {
    ExpectEveryNameAtItsPosition(XmlLocalNameTable, 582);
    ExpectEveryNameAtItsPosition(XmlAttributeNameTable, 267);
    ExpectEveryNameAtItsPosition(RelationshipTypeTable, 187);
    ExpectEveryNameAtItsPosition(ContentTypeTable, 159);
}

TEST(Vocabulary, NamespacesKeepTheirIdsAndPrefixes) {
    EXPECT_EQ(XmlNamespaceTable.size(), 124U);
    EXPECT_EQ(SpreadsheetML.strict, NamespaceId{20});
    EXPECT_EQ(SpreadsheetML.transitional, NamespaceId{105});
    EXPECT_EQ(XmlNamespaceTable[DocumentRelationships.strict].prefixIndex, 8);
    EXPECT_EQ(FindNamespace(u"http://schemas.orvane.example/25"), NamespaceId{110});
}

TEST(Vocabulary, ImageAliasesHaveOneContentType) {
    EXPECT_EQ(NormalizeContentType(ContentType(u"image/bmp")), ContentTypeId{145});
    EXPECT_EQ(NormalizeContentType(ContentType(u"image/png")), ContentTypeId{138});
}

TEST(UrlDecode, CombinesUtf8AndKeepsWhatIsNoEscape) {
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"a%20b", u"a b"},
        {u"100%", u"100%"},
        {u"%zz%4", u"%zz%4"},
        {u"a+b?c+d", u"a+b?c d"},
        {u"%3F+%2B", u"?++"},
        {u"%C3%a9%F0%9F%98%80", u"\u00E9\U0001F600"},
        {u"%E9t%C3", u"\u00E9t\u00C3"},
        {u"%C0%AF", u"\u00C0\u00AF"},
    };
    for (const auto& [text, decoded] : cases)
        EXPECT_EQ(Import::UrlDecode(text), decoded);
}

} // namespace
} // namespace Orvane
