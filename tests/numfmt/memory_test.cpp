/*
 * Checks that formatting with, converting and validating a code report OutOfMemory whenever an
 * allocation fails, and that writing a cell in a format resolved beforehand needs no allocation at
 * all.
 */
#include "numfmt/engine.h"
#include "support/failing_allocation.h"
#include "support/host.h"

#include <gtest/gtest.h>

namespace Orvane {
namespace {

using namespace Testing;

constexpr const char16_t* Code = u"\"due on \"dddd";

/// Fails each allocation of `work` in turn.
template <typename Work>
void ExpectExhaustionToBeReported(const Work& work) {
    for (std::size_t granted = 0;; ++granted) {
        // Keeps a code parsed in one round from sparing the next round its allocations.
        NumberFormatEngine::Instance().Reset(UserLocale{});
        // Neither of the expected statuses, so work that never ran is noticed.
        auto status = FilterStatus::Failed;
        const bool exhausted = RunOutOfMemoryAfter(granted, [&] { status = StatusOf(work); });
        ASSERT_EQ(status, exhausted ? FilterStatus::OutOfMemory : FilterStatus::Ok) << granted;
        if (exhausted) continue;
        // Work that allocates nothing would pass without a single failure having been tried.
        EXPECT_GT(granted, 0U);
        return;
    }
}

TEST(NumberFormatMemory, ExhaustionIsNotTakenForASyntaxError) {
    ExpectExhaustionToBeReported([] {
        FormatValue(1, Code, false);
        return FilterStatus::Ok;
    });
    ExpectExhaustionToBeReported([] {
        ToHostNumberFormat(Code);
        return FilterStatus::Ok;
    });
    ExpectExhaustionToBeReported([] {
        std::uint32_t position = 0;
        return FilterStatus{ValidateNumberFormat(HostText(Code), &position)};
    });
}

TEST(NumberFormatMemory, ACellNeedsNoAllocation) {
    std::u16string out;
    // Room for the three texts, which are appended one after another, so growth of the buffer
    // cannot count as an allocation.
    out.reserve(200);
    for (const auto* code : {u"", u"#,##0.0000000000 \"kilograms\"", Code}) {
        const auto* format = ResolveNumberFormat(code);
        EXPECT_FALSE(RunOutOfMemoryAfter(0, [&] { FormatCellValue(out, u"45292.354166666664", format); }));
    }
}

} // namespace
} // namespace Orvane
