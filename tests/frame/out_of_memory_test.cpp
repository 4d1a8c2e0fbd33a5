/*
 * Repeats calls of the exported functions with zero, one, two and more allocations granted, until
 * a run gets through without running out of memory. Whatever the limit, a call must give its full
 * answer or report the exhaustion with nothing attached. Each round resets the process state,
 * counts the live allocations, makes the call under the limit, takes over what came back and
 * counts again, in this order, so that a block left behind shows as a difference. An allocation
 * that fails may still be followed by the full answer, since a call is free to do without it.
 */
#include "numfmt/engine.h"
#include "support/failing_allocation.h"
#include "support/import.h"
#include "support/system.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>

namespace Orvane {
namespace {

using namespace Testing;

/// What a call returns. Read only after the call, since reading allocates too.
struct Returned {
    OrvaneStatus status = ORVANE_OK;
    BSTR text = nullptr;
    std::uint32_t* cells = nullptr;
};

/// A call's status, and its text or its list's cell indices as units.
using Answer = std::pair<OrvaneStatus, std::optional<std::u16string>>;

// Releases the list of cells but leaves the pointer in place, so an object can be taken only once.
// The indices become units of a string so that text and list compare alike: cells 1, 2, 4 and 5
// give u"\1\2\4\5". With neither text nor cells, the second half is empty.
Answer Take(const Returned& returned) {
    if (!returned.cells) return {returned.status, TakeString(returned.text)};
    std::u16string indices;
    // Zero ends the list, which works because cells are numbered from 1.
    for (auto* cell = returned.cells; *cell != 0; ++cell)
        indices += static_cast<char16_t>(*cell);
    GlobalFree(returned.cells);
    return {returned.status, indices};
}

struct ServiceCall {
    const char* name;
    std::function<void(Returned&)> call;
    Answer whole;
};

std::string Sample() {
    std::ifstream file(ORVANE_SAMPLE, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(OutOfMemory, AnImportAnswersThreeOrTheWholeBlockAndLeavesNothingBehind) {
    const auto package = Sample();
    const ReferenceDC context;
    auto measured = context.Parameters();
    measured.SheetName = HostText(u"Notes");

    // The first sheet without parameters, and the second by its name, measured on the device context.
    const FilterParameters* const setups[] = {nullptr, &measured};
    for (const auto* sent : setups) {
        SCOPED_TRACE(sent ? "measured" : "plain");
        const auto asSent = sent ? *sent : FilterParameters{};
        const auto [firstStatus, expected] = ImportPackage(package, asSent);
        ASSERT_EQ(firstStatus, FilterStatus::Ok);

        std::size_t granted = 0;
        for (bool ranOut = true; ranOut; ++granted) {
            SCOPED_TRACE(granted);
            ResetProcessState();
            // Counted before the input is copied, so the counts match at the end only if the input
            // is gone too.
            const auto live = LiveAllocations();

            HGLOBAL input = GlobalCopy(package);
            HGLOBAL out = nullptr;
            // A fresh copy for each round, because the call gets a pointer through which it could
            // write.
            auto params = asSent;
            OrvaneStatus status = ORVANE_OK;
            ranOut = RunOutOfMemoryAfter(
                granted, [&] { status = QB_Import(input, nullptr, nullptr, &out, sent ? &params : nullptr); });

            // A block must come with ORVANE_OK and equal the one from the run without a limit. No
            // block is accepted only with the out-of-memory status, and only if an allocation
            // really failed.
            ASSERT_TRUE(out ? status == ORVANE_OK && TakeBlock(out) == expected
                            : status == ORVANE_OUT_OF_MEMORY && ranOut)
                << status;
            // GlobalSize gives 0 for a handle that has been freed: the import has to release its
            // input on failure as well.
            ASSERT_EQ(GlobalSize(input), 0U);
            ASSERT_EQ(LiveAllocations(), live);
            // A failure must not spoil the process-wide state for the calls after it.
            ASSERT_EQ(ImportNext(package, asSent).block, expected);
        }
        // The counter is raised once more after the last round, so this asks for at least 100
        // rounds that ran out. An import whose allocations escaped the limit would end the loop at
        // once and prove nothing.
        EXPECT_GT(granted, 100U);
    }
}

TEST(OutOfMemory, AListingAnswersNullOrAllNamesAndLeaksNothing) {
    const auto package = Sample();
    const std::vector<std::u16string> expected = {u"Orders", u"Notes"};
    bool ranOut = true;
    for (std::size_t granted = 0; ranOut; ++granted) {
        SCOPED_TRACE(granted);
        ResetProcessState();
        const auto live = LiveAllocations();

        HGLOBAL input = GlobalCopy(package);
        HGLOBAL list = nullptr;
        ranOut = RunOutOfMemoryAfter(granted, [&] { list = GetDocumentPartNames(input, nullptr, nullptr, 0); });
        // The listing has no status, so null is its only sign of failure and must coincide with an
        // exhausted run.
        ASSERT_TRUE(list ? TakeStringList(list) == expected : ranOut);
        ASSERT_EQ(GlobalSize(input), 0U);
        ASSERT_EQ(LiveAllocations(), live);
    }
}

TEST(OutOfMemory, AServiceCallAnswersThreeOrItsWholeAnswerAndLeaksNothing) {
    // The cell 11 of a table of 3 columns is R4C2.
    std::u16string values;
    for (const auto* value : {u"1", u"2.5", u"4"})
        values.append(value).push_back(u'\0');
    // Counts the terminator of each value: 2 + 4 + 2 = 8 units.
    const auto valuesSize = static_cast<std::uint32_t>(values.size());
    const std::vector<ServiceCall> calls = {
        {"result",
         [&](Returned& r) {
             // From R4C2 the range is R1C2:R3C2, whose three cells take the values in order: (1 +
             // 2.5 + 4) * 2 = 15.
             r.status = GetFormulaResult(11, HostText(u"SUM(R[-3]C:R[-1]C)*2"), HostText(u"#,##0.00"), 3, 6,
                                         HostText(values), valuesSize, &r.text);
         },
         {ORVANE_OK, u"15.00"}},
        {"formatted value",
         [&](Returned& r) {
             // Without a formula the value itself is formatted. The size of 2 covers only the 1
             // and its terminator.
             r.status = GetFormulaResult(1, nullptr, HostText(u"0.0%"), 1, 1, HostText(values), 2, &r.text);
         },
         {ORVANE_OK, u"100.0%"}},
        {"conversion",
         [](Returned& r) { r.status = ConvertFormula(HostText(u"R1C1+R[1]C[1]"), 1, 3, ORVANE_R1C1_TO_A1, &r.text); },
         {ORVANE_OK, u"$A$1+B2"}},
        {"input cells",
         [](Returned& r) { r.status = GetFormulaInputCells(5, HostText(u"SUM(R1C1:R2C2)"), 3, 6, &r.cells); },
         {ORVANE_OK, u"\1\2\4\5"}},
        {"update",
         [](Returned& r) { r.status = UpdateCellReferences(HostText(u"R[1]C+R1C3"), 1, 3, 4, 6, 1, &r.text); },
         {ORVANE_OK, u"R[2]C[0]+R1C3"}},
        {"validation",
         [](Returned& r) {
             // Not part of the compared answer, which holds just the status.
             std::uint32_t position = 0;
             r.status = ValidateFormula(HostText(u"SUM(1,IF(1))"), &position, ORVANE_NOTATION_R1C1);
         },
         {ORVANE_WRONG_ARGUMENT_COUNT, std::nullopt}},
    };

    for (const auto& [name, call, whole] : calls) {
        SCOPED_TRACE(name);
        Returned unfailed;
        // Run once without a limit, so that a wrong expectation shows here and not as a memory
        // failure.
        call(unfailed);
        ASSERT_EQ(Take(unfailed), whole);

        bool ranOut = true;
        for (std::size_t granted = 0; ranOut; ++granted) {
            SCOPED_TRACE(granted);
            ResetProcessState();
            const auto live = LiveAllocations();

            Returned returned;
            ranOut = RunOutOfMemoryAfter(granted, [&] { call(returned); });
            {
                // Gone before the count.
                const auto answer = Take(returned);
                ASSERT_TRUE(answer == whole || (ranOut && answer == Answer{ORVANE_OUT_OF_MEMORY, std::nullopt}))
                    << answer.first;
            }
            // A call with a number code may leave the parsed code in the cache, which would count
            // as a leak.
            ClearNumberFormatParseCache();
            ASSERT_EQ(LiveAllocations(), live);
        }
    }
}

} // namespace
} // namespace Orvane
