/*
 * Calls the filter's entry points with memory that cannot be accessed and with a stack that runs
 * out, and expects a failure result where the process would otherwise end. The tests also follow
 * the input handle, because the caller must know whether a failed call has already freed it.
 */
#include "frame/excel_filter.h"
#include "frame/filter_workers.h"
#include "support/import.h"
#include "support/small_stack.h"
#include "support/system.h"

#include <gtest/gtest.h>

#include <tuple>

namespace Orvane {
namespace {

using namespace Testing;

int Descend(int depthLeft) {
    // The volatile variable and the addition after the call keep the recursion from becoming a
    // loop, so that each level takes stack. Descend(3) would give 0 + 1 + 2 = 3.
    const volatile int next = depthLeft - 1;
    return next == 0 ? 0 : Descend(next) + next;
}

class OverflowingFilter : public ExcelFilter {
    FilterStatus Import(Bytes, HGLOBAL&) override { return static_cast<FilterStatus>(Descend(INT32_MAX)); }
};

TEST(FaultTranslator, AnUnreadableArgumentEndsTheCallAndTheNextOneWorks) {
    const auto package = Zip(MakeParts({}));
    FilterParameters params{};
    params.DataSize = 1000;
    HGLOBAL out = nullptr;

    EXPECT_EQ(QB_Import(nullptr, nullptr, Unreadable<std::uint8_t>(), &out, &params), ORVANE_FAILED);
    EXPECT_EQ(QB_Import(nullptr, nullptr, HostBytes(package), &out, Unreadable<FilterParameters>()), ORVANE_FAILED);
    EXPECT_EQ(GetDocumentPartNames(nullptr, nullptr, Unreadable<std::uint8_t>(), 1000), nullptr);
    // There is no result to compare: the test passes this line by getting beyond it.
    GetFilterInfo(Unreadable<FilterInfo>());
    // A constant object of static storage normally lies in read-only memory, so reading the
    // parameters works and writing results into them faults.
    static constexpr FilterParameters ReadOnly{};
    EXPECT_EQ(QB_Import(GlobalCopy(package), nullptr, nullptr, &out, const_cast<FilterParameters*>(&ReadOnly)),
              ORVANE_FAILED);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(ImportPackage(package).status, FilterStatus::Ok);
}

TEST(FaultTranslator, TheInputHandleIsFreedUnlessTheParametersCannotBeRead) {
    static constexpr FilterParameters ReadOnly{};
    FilterParameters writable{};
    HGLOBAL out = nullptr;
    // The handle is itself one of the parameters. When they cannot be read it stays unknown to the
    // call, and remains the caller's to free.
    const std::tuple<HGLOBAL*, FilterParameters*, bool> cases[] = {
        {Unreadable<HGLOBAL>(), &writable, true},
        {&out, const_cast<FilterParameters*>(&ReadOnly), true},
        {&out, Unreadable<FilterParameters>(), false},
    };
    for (const auto& [phOut, params, freed] : cases) {
        HGLOBAL input = GlobalCopy(Zip(MakeParts({})));
        EXPECT_EQ(QB_Import(input, nullptr, nullptr, phOut, params), ORVANE_FAILED);
        // GlobalSize gives 0 for a handle that has been freed.
        EXPECT_EQ(GlobalSize(input) == 0, freed);
        if (!freed) GlobalFree(input);
    }
    EXPECT_EQ(out, nullptr);
}

TEST(FaultTranslator, AFaultDeepInAnImportFreesTheInputHandle) {
    HGLOBAL input = GlobalCopy(Zip(MakeParts({})));
    FilterParameters params{};
    // The parameters themselves can be read, so the fault comes later, when the import follows
    // this pointer.
    params.SheetName = Unreadable<OrvaneChar>();
    HGLOBAL out = nullptr;

    EXPECT_EQ(QB_Import(input, nullptr, nullptr, &out, &params), ORVANE_FAILED);
    EXPECT_EQ(GlobalSize(input), 0U);
}

TEST(FaultTranslator, SurvivesOneStackOverflowAfterTheOther) {
    RunOnSmallStack([] {
        // All attempts share one thread and its stack, so whatever the first overflow used up must
        // be restored before the next.
        for (int attempt = 0; attempt < 3; ++attempt) {
            OverflowingFilter filter;
            HGLOBAL input = GlobalCopy("input");
            HGLOBAL out = nullptr;
            EXPECT_EQ(ImportWorker(filter, input, nullptr, nullptr, &out, nullptr), FilterStatus::Failed);
            EXPECT_EQ(GlobalSize(input), 0U);
        }
    });
}

} // namespace
} // namespace Orvane
