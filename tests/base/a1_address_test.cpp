/*
 * Checks the conversions between A1 notation and zero-based columns and rows, where -1 stands for
 * a coordinate that the text leaves out. The UTF-8 and UTF-16 parsers are held to the same
 * answers.
 */
#include "base/a1_address.h"
#include "base/utf8.h"

#include <gtest/gtest.h>

namespace Orvane {
namespace {

TEST(A1Address, ReadsUpperCaseLettersFollowedByDigits) {
    // AA is 1 * 26 + 1 = 27 counted from one, so its index is 26. Row 0 reads like a missing row.
    const std::pair<std::u16string, CellPosition> cases[] = {
        {u"B3", {1, 2}},         {u"AA10", {26, 9}},        {u"XFD1048576", {16383, 1048575}},
        {u"A", {0, -1}},         {u"12", {-1, 11}},         {u"A0", {0, -1}},
        {u"a1", NoCellPosition}, {u"$A$1", NoCellPosition}, {u"A1B", NoCellPosition},
    };
    for (const auto& [text, position] : cases)
        EXPECT_EQ(ParseCellReference(text), position) << testing::PrintToString(text);
}

TEST(A1Address, DoesNotWrap) {
    // FXSHRXX is column 2147483648 counted from one, the last whose index fits. A4294967297 would
    // come out as A1 if the row wrapped at 32 bits.
    EXPECT_EQ(ParseCellReference(u"FXSHRXX2147483648"), (CellPosition{INT32_MAX, INT32_MAX}));
    for (const auto* text : {u"A2147483649", u"A4294967297", u"FXSHRXY1", u"ZZZZZZZZZZZZZZZZZZZZZZZZZ1"})
        EXPECT_EQ(ParseCellReference(text), NoCellPosition);
}

TEST(A1Address, ReadsUtf8AsItsUtf16) {
    for (const std::string text : {"B3", "XFD1048576", "A", "12", "", "A01", "b3", "B3\xC3\xA9", "\xC3\x89\x33",
                                   "\xEF\xBC\xA2\x33", "B\xEF\xBC\x93", "FXSHRXX2147483648", "FXSHRXY1", "A2147483649",
                                   "A00000000000000000001", "ZZZZZZZZZZZZZZZZZZZZZZZZZ1"})
        EXPECT_EQ(ParseCellReference(text), ParseCellReference(ToUtf16(text))) << text;
}

TEST(A1Address, ReadsRangesOfOneOrTwoCorners) {
    EXPECT_EQ(ParseCellRange(u"B2:D4"), (CellRange{{1, 1}, {3, 3}}));
    // A missing corner is taken from the other one.
    EXPECT_EQ(ParseCellRange(u":C5"), (CellRange{{2, 4}, {2, 4}}));
    EXPECT_EQ(ParseCellRange(u"A:C"), (CellRange{{0, -1}, {2, -1}}));
    for (const auto* text : {u"", u":", u"A1:B2:C3", u"1:2", u"A1:b2"})
        EXPECT_FALSE(ParseCellRange(text));
}

TEST(A1Address, WritesColumnLetters) {
    // One or two letters name 26 + 676 = 702 columns, so index 701 is ZZ and 702 starts AAA.
    const std::pair<int, std::u16string> cases[] = {{0, u"A"},    {25, u"Z"},    {26, u"AA"},
                                                    {701, u"ZZ"}, {702, u"AAA"}, {16383, u"XFD"}};
    for (const auto& [column, letters] : cases)
        EXPECT_EQ(ColumnLetters(column), letters);
}

} // namespace
} // namespace Orvane
