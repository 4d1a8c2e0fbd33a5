#include "base/narrowing.h"
#include "base/number_text.h"

#include <gtest/gtest.h>

#include <cmath>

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
    EXPECT_EQ(ParseDouble(u"+9007199254740993"), 9007199254740992.0);
    EXPECT_TRUE(std::signbit(*ParseDouble(u"-0")));
    for (const auto* text : {u"", u" 1", u"1 ", u"1,5", u"1.5x", u".", u"-", u"+-1", u"1e", u"1e999", u"inf", u"0x10"})
        EXPECT_FALSE(ParseDouble(text)) << testing::PrintToString(text);
}

TEST(NumberText, ALeadingNumberEndsWhereItsNotationEnds) {
    const auto number = ReadLeadingNumber(u"1.25e+x");
    EXPECT_EQ(number.value, 1.25);
    EXPECT_EQ(number.length, 4U);
}

TEST(NumberText, IntegersIgnoreWhatFollowsAndDoNotWrap) {
    EXPECT_EQ(ParseInt(u" 42abc"), 42);
    EXPECT_EQ(ParseInt(u"-2147483648"), INT32_MIN);
    for (const auto* text : {u"", u"abc", u"-", u"2147483648", u"99999999999999999999999"})
        EXPECT_FALSE(ParseInt(text));

    EXPECT_EQ(ParseUInt(u"-1"), 0xFFFFFFFF);
    EXPECT_FALSE(ParseUInt(u"4294967296"));
    EXPECT_EQ(ParseHex(u"fF00FF"), 0xFF00FFU);
    EXPECT_EQ(ParseHex(u"0x10"), 16U);
    EXPECT_FALSE(ParseHex(u"G1"));
}

TEST(Narrowing, DoublesOutOfRangeGiveTheLowestInteger) {
    EXPECT_EQ(TruncateToInt32(2147483647.9), INT32_MAX);
    EXPECT_EQ(RoundToInt32(-2.5), -3);
    for (const double value : {2147483648.0, -1e300, std::nan("")})
        EXPECT_EQ(TruncateToInt32(value), INT32_MIN);
}

} // namespace
} // namespace Orvane
