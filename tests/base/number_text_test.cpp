/*
 * Checks the readers of numbers in text, and the narrowing of doubles to 32-bit integers.
 * ParseDouble must use up the whole text, while ReadLeadingNumber and ParseInt stop where the
 * number ends.
 */
#include "base/narrowing.h"
#include "base/number_text.h"
#include "base/utf8.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <random>
#include <string>

namespace Orvane {
namespace {

TEST(NumberText, ADoubleIsTheWholeText) {
    EXPECT_EQ(ParseDouble(u"1.5"), 1.5);
    EXPECT_EQ(ParseDouble(u"-2E3"), -2000);
    EXPECT_EQ(ParseDouble(u"+.5"), 0.5);
    EXPECT_EQ(ParseDouble(u"5."), 5);
    EXPECT_EQ(ParseDouble(std::u16string(100, u'0') + u"7"), 7);
    // Whole numbers of up to 15 digits, and those with more, which are rounded.
    EXPECT_EQ(ParseDouble(u"-999999999999999"), -999999999999999.0);
    // This is 2^53 + 1, halfway between two doubles, and goes to the even one, 2^53.
    EXPECT_EQ(ParseDouble(u"+9007199254740993"), 9007199254740992.0);
    // Negative zero compares equal to zero, so only the sign bit can tell.
    EXPECT_TRUE(std::signbit(*ParseDouble(u"-0")));
    for (const auto* text : {u"", u" 1", u"1 ", u"1,5", u"1.5x", u".", u"-", u"+-1", u"1e", u"1e999", u"inf", u"0x10"})
        EXPECT_FALSE(ParseDouble(text)) << testing::PrintToString(text);
}

// Short decimals take a shortcut past the general conversion, which must not show.
TEST(NumberText, EveryDecimalReadsAsTheGeneralConversionReadsIt) {
    std::mt19937_64 random(1);
    for (int n = 0; n < 300'000; ++n) {
        std::string text = n % 7 == 0 ? "-" : n % 11 == 0 ? "+" : "";
        text.append(n % 5 == 0 ? random() % 30 : 0, '0');
        const auto digits = 1 + random() % 20;
        // With 3 digits, point runs from 0 to 4: 0 puts it in front, 3 behind the last digit, and
        // 4 leaves it out.
        const auto point = random() % (digits + 2);
        for (std::size_t i = 0; i < digits; ++i) {
            if (i == point) text += '.';
            text += static_cast<char>('0' + (i % 3 == 0 ? random() % 10 : random() % 2 * 9));
        }
        if (point == digits) text += '.';

        double expected = 0;
        // std::from_chars takes a minus sign but no plus sign, which is therefore skipped.
        std::from_chars(text.data() + (text[0] == '+' ? 1 : 0), text.data() + text.size(), expected);
        const auto value = ParseDouble(std::u16string(text.begin(), text.end()));
        ASSERT_TRUE(value) << text;
        // Comparing the bits also tells -0 from 0, which == would not.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(*value), std::bit_cast<std::uint64_t>(expected)) << text;
    }
}

TEST(NumberText, ALeadingNumberEndsWhereItsNotationEnds) {
    // An exponent without digits is no part of the number, so the length covers "1.25" only.
    const auto number = ReadLeadingNumber(u"1.25e+x");
    EXPECT_EQ(number.value, 1.25);
    EXPECT_EQ(number.length, 4U);
}

TEST(NumberText, IntegersIgnoreWhatFollowsAndDoNotWrap) {
    EXPECT_EQ(ParseInt(u" 42abc"), 42);
    EXPECT_EQ(ParseInt(u"-2147483648"), INT32_MIN);
    for (const auto* text : {u"", u"abc", u"-", u"2147483648", u"99999999999999999999999"})
        EXPECT_FALSE(ParseInt(text));

    // A minus sign wraps the value around, but a magnitude of 2^32 is refused.
    EXPECT_EQ(ParseUInt(u"-1"), 0xFFFFFFFF);
    EXPECT_FALSE(ParseUInt(u"4294967296"));
    EXPECT_EQ(ParseHex(u"fF00FF"), 0xFF00FFU);
    EXPECT_EQ(ParseHex(u"0x10"), 16U);
    EXPECT_FALSE(ParseHex(u"G1"));
}

TEST(NumberText, IntegersReadInUtf8AsInUtf16) {
    for (const std::string text :
         {"7", "123456789", "1234567890", "2147483647", "2147483648", "-2147483648", " \t+42x", "\xC2\xA0\x31",
          "1\xC3\xA9", "\xEF\xBC\x91", "-", "", "0009", "00000000000000000003"})
        EXPECT_EQ(ParseInt(text), ParseInt(ToUtf16(text))) << text;
}

TEST(Narrowing, DoublesOutOfRangeGiveTheLowestInteger) {
    // The fraction is dropped before the range matters, so this still fits, while 2147483648.0
    // below is the first that does not.
    EXPECT_EQ(TruncateToInt32(2147483647.9), INT32_MAX);
    EXPECT_EQ(RoundToInt32(-2.5), -3);
    for (const double value : {2147483648.0, -1e300, std::nan("")})
        EXPECT_EQ(TruncateToInt32(value), INT32_MIN);
}

} // namespace
} // namespace Orvane
