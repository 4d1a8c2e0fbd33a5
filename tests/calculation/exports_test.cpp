/*
 * Calls the exported functions with the raw arguments of a host, null pointers and unended values
 * included, and checks both the status and the text handed back.
 */
#include "support/host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace Orvane {
namespace {

using namespace std::string_literals;
using Testing::HostText;

TEST(GetFormulaResult, AnswersWithATextOrAStatus) {
    struct Case {
        const char16_t* formula;
        const char16_t* format;
        // Each value ends in a NUL. The literals write it as \000 before a digit, since \0
        // followed by 25 would be read as the one character \025. An unended value does not count:
        // R1C1+R1C1 needs two and fails with one.
        std::u16string values;
        OrvaneStatus status;
        std::optional<std::u16string> text = std::nullopt;
        std::uint32_t columns = 3;
    };
    // In R4C1 of a table whose row count is not known.
    const Case cases[] = {
        {u"ROUND(SUM(R[-3]C:R[-1]C)*1.19,2)", u"#,##0.00", u"1000\000250.5\00049.5\0"s, ORVANE_OK, u"1,547.00"},
        {u"R1C1-R1C2", u"", u"5\0003\0spare\0"s, ORVANE_OK, u"2"},
        {u"\"12\"", u"0.00", {}, ORVANE_OK, u"12"},
        {u"\"\"", nullptr, {}, ORVANE_OK, u""},
        {u"R1C1+R1C1", nullptr, u"1\0unended"s, ORVANE_FAILED},
        {u"1+", nullptr, {}, ORVANE_SYNTAX_ERROR},
        {u"Rate+#REF!", nullptr, {}, ORVANE_NOT_CALCULABLE},
        {u"SUM(LEFT)", nullptr, {}, ORVANE_EVALUATION_FAILED},
        {u"SUM(BELOW)", nullptr, {}, ORVANE_ROW_COUNT_NEEDED},
        {u"1", nullptr, {}, ORVANE_FAILED, std::nullopt, 0},
        {nullptr, u"0.00", u"3.14159\0x\0"s, ORVANE_OK, u"3.14", 0},
        {nullptr, u"0.00", {}, ORVANE_FAILED},
    };
    for (const auto& [formula, format, values, status, text, columns] : cases) {
        SCOPED_TRACE(testing::PrintToString(formula));
        // The out pointer starts at a local variable, to show that a failing call overwrites it
        // too. Were it left there, TakeString would get an address on the stack, hence the ASSERT.
        OrvaneChar stale = 0;
        BSTR out = &stale;
        // With three columns, cell 10 is (4 - 1) * 3 + 1, the first of row 4. The row count of 0
        // is what SUM(BELOW) cannot work with.
        EXPECT_EQ(GetFormulaResult(10, HostText(formula), HostText(format), columns, 0, HostText(values),
                                   static_cast<std::uint32_t>(values.size()), &out),
                  status);
        ASSERT_NE(out, &stale);
        EXPECT_EQ(Testing::TakeString(out), text);
    }
    EXPECT_EQ(GetFormulaResult(1, HostText(u"1"), nullptr, 1, 1, nullptr, 0, nullptr), ORVANE_FAILED);
}

// The five joined results are each a zero that could carry a minus sign. The format "0" keeps the
// sign of -0.4 although its digits round to 0.
TEST(GetFormulaResult, ShowsAZeroWithoutItsSignInTheGeneralFormat) {
    const struct {
        const char16_t* formula;
        const char16_t* format;
        const char16_t* text;
    } cases[] = {
        {u"MOD(-3,3)&PRODUCT(-1,0)&ROUND(-0.4,0)&TRUNC(-0.4)&-0", nullptr, u"00000"},
        {u"-0", u"", u"0"},
        {u"-1E-300", nullptr, u"-1e-300"},
        {u"-0.4", u"0", u"-0"},
    };
    for (const auto& [formula, format, text] : cases) {
        SCOPED_TRACE(testing::PrintToString(formula));
        BSTR out = nullptr;
        EXPECT_EQ(GetFormulaResult(1, HostText(formula), HostText(format), 1, 1, nullptr, 0, &out), ORVANE_OK);
        EXPECT_EQ(Testing::TakeString(out), text);
    }
}

TEST(GetSupportedFormulaFunctions, ListsTheFunctionsWithAKernelInOrder) {
    // A missing list becomes an empty one, so the count fails instead of the access.
    const auto names = Testing::TakeStringList(GetSupportedFormulaFunctions()).value_or(std::vector<std::u16string>());
    // Ends the test on a wrong count, as front and back need a list that is not empty.
    ASSERT_EQ(names.size(), 85);
    EXPECT_TRUE(std::ranges::is_sorted(names));
    EXPECT_EQ(names.front(), u"ABS");
    EXPECT_EQ(names.back(), u"TYPE");
}

} // namespace
} // namespace Orvane
