/*
 * Evaluates formulas that are very long, deeply nested, growing with each level or full of extreme
 * numbers. The long and the nested ones run on a small stack, where recursion for every operator
 * or level could run out of room.
 */
#include "calculation/expect_results.h"
#include "calculation/function_kernel.h"
#include "formula/parse_tree.h"
#include "support/host.h"
#include "support/small_stack.h"

#include <gtest/gtest.h>

namespace Orvane {
namespace {

using Testing::Repeat;
using Testing::ResultOf;
using Testing::RunOnSmallStack;

TEST(HostileFormulas, MayBeLong) {
    RunOnSmallStack([] {
        constexpr std::size_t Count = 100'000;
        // The first 1 less 100,000 others gives -99999.
        EXPECT_EQ(ResultOf(Repeat(u"1-", Count) + u"1"), u"-99999");
        EXPECT_EQ(ResultOf(Repeat(u"2*3^1/2+", Count) + u"0"), u"300000");
        EXPECT_EQ(ResultOf(Repeat(u"1^", Count) + u"2"), u"1");
        // Grouping to the left, an even number of FALSE compares to TRUE, which then equals the
        // last operand.
        EXPECT_EQ(ResultOf(Repeat(u"FALSE=", Count) + u"TRUE"), u"TRUE");
        // Compared outside the macro, so that a failure does not print 400,000 characters.
        EXPECT_TRUE(ResultOf(Repeat(u"\"text\"&", Count) + u"\"\"") == Repeat(u"text", Count));
        const auto list = std::u16string(u"(1") + Repeat(u",1", Count) + u")";
        EXPECT_EQ(ResultOf(u"SUM" + list), u"100001");
        EXPECT_EQ(ResultOf(list), u"#N/A");
        EXPECT_EQ(ResultOf(Repeat(u"1:", Count) + Repeat(u"1+", Count) + u"1"), u"status 19");
    });
}

TEST(HostileFormulas, MayNestEveryPrecedenceOnEveryLevel) {
    RunOnSmallStack([] {
        // The rightmost operand is evaluated first, so the walk goes all the way down before it meets an error.
        const auto nest = [](const char16_t* level) {
            // The second formula has one reference on each level, hence one value per level.
            const std::vector<std::u16string> cells(ExcelFormulas::MaximumNesting, u"1");
            return ResultOf(Repeat(level, cells.size()) + u"1" + Repeat(u")", cells.size()), cells);
        };
        // On the innermost level SUM gives 1, so 1+1*1^1 is 2, 1&2 is the text 12, and a number is
        // not less than a text.
        EXPECT_EQ(nest(u"1<1&1+1*1^SUM(0,"), u"FALSE");
        EXPECT_EQ(nest(u"1<1&1+1*1^R1C1 (1,"), u"#N/A");
    });
}

TEST(HostileFormulas, CannotDoubleATextWithoutEnd) {
    const auto doubled = [](std::size_t times) {
        // Each level puts the inner value into both places of {1,1}: two levels hold 4 texts, 200
        // would hold 2^200.
        return Repeat(u"\"\"&CHOOSE({1,1},", times) + u"\"x\"" + Repeat(u")", times);
    };
    EXPECT_EQ(ResultOf(doubled(2)), u"{{x,x},{x,x}}");
    EXPECT_EQ(ResultOf(doubled(200)), u"status 3");
}

// What this finds is a crash, a stall, or a report of the sanitizers.
TEST(HostileFormulas, GiveEveryFunctionExtremeArguments) {
    // Among these are a subnormal number, an infinity, a NaN and an array with an error value.
    // Nine arguments make 9 + 81 calls for each function.
    const char16_t* const arguments[] = {u"",       u"0",         u"-1E308",    u"1E308",   u"2147483648",
                                         u"1E-320", u"EXP(1000)", u"(0-1)^0.5", u"{1,#N/A}"};
    for (const auto name : ExcelFormulas::Calculation::GetSupportedFunctionNames()) {
        const auto call = std::u16string(name) + u'(';
        for (const auto* first : arguments) {
            EXPECT_NE(ResultOf(call + first + u')'), u"status 11");
            for (const auto* second : arguments)
                ResultOf(call + first + u',' + second + u')');
        }
    }
}

} // namespace
} // namespace Orvane
