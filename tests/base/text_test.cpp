/*
 * Checks the splitting of NUL-separated lists and the conversions between UTF-8 and UTF-16, for
 * well-formed and for malformed input.
 */
#include "base/text.h"
#include "base/utf8.h"

#include <gtest/gtest.h>

namespace Orvane {
namespace {

using Items = std::vector<std::u16string_view>;

TEST(Text, NulSeparatedListKeepsEmptyItemsAndDropsAnUnterminatedOne) {
    // The length is passed because the text itself holds NULs. The last unit, d, has none after it
    // and is dropped.
    EXPECT_EQ(SplitNulSeparatedList(u"a\0\0bc\0d", 7), (Items{u"a", u"", u"bc"}));
    EXPECT_EQ(SplitNulSeparatedList(nullptr, 7), Items{});
}

TEST(Utf8, ConvertsSequencesOfEveryLength) {
    // Sequences of one to four bytes, 10 in all, become 5 units, as the last one needs a surrogate
    // pair.
    const std::string bytes = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
    const std::u16string text = u"a\u00E9\u20AC\U0001F600";
    EXPECT_EQ(ToUtf16(bytes), text);
    EXPECT_EQ(ToUtf8(text), bytes);
}

TEST(Utf8, DecodesOtherSequencesAmongAsciiAtEveryPosition) {
    const std::pair<std::string_view, std::u16string_view> sequences[] = {
        {"", u""}, {"\xC3\xA9", u"\u00E9"}, {"\xF0\x9F\x98\x80", u"\U0001F600"}, {"\xFF", u"\uFFFD"}};
    for (std::size_t length = 0; length <= 17; ++length) {
        for (std::size_t position = 0; position <= length; ++position) {
            for (const auto& [sequence, text] : sequences) {
                auto bytes = std::string(length, 'a').insert(position, sequence);
                // One position serves both strings, since each letter before it is one byte and
                // one unit.
                EXPECT_EQ(ToUtf16(bytes), std::u16string(length, u'a').insert(position, text)) << bytes;
            }
        }
    }
}

TEST(Utf8, ReplacesWhatIsNotWellFormed) {
    // Only the first unit is compared, which leaves open how many replacements a bad sequence
    // gives.
    for (const auto* bytes : {"\x80", "\xC3", "\xC3(", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"})
        EXPECT_EQ(ToUtf16(bytes).front(), u'\uFFFD');
    EXPECT_EQ(ToUtf8(std::u16string{0xD800, u'a'}), "\xEF\xBF\xBD\x61");
}

} // namespace
} // namespace Orvane
