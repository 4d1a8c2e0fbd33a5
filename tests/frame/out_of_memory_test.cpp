#include "support/failing_allocation.h"
#include "support/import.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace Orvane {
namespace {

using namespace Testing;

std::string Sample() {
    std::ifstream file(ORVANE_SAMPLE, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(OutOfMemory, AnImportAnswersThreeOrTheWholeBlockAndLeaksNothing) {
    const auto package = Sample();
    const auto [firstStatus, expected] = ImportPackage(package);
    ASSERT_EQ(firstStatus, FilterStatus::Ok);

    std::size_t granted = 0;
    for (bool ranOut = true; ranOut; ++granted) {
        SCOPED_TRACE(granted);
        ResetProcessState();
        const auto live = LiveAllocations();

        HGLOBAL input = GlobalCopy(package);
        HGLOBAL out = nullptr;
        OrvaneStatus status = ORVANE_OK;
        ranOut = RunOutOfMemoryAfter(granted, [&] { status = QB_Import(input, nullptr, nullptr, &out, nullptr); });

        ASSERT_TRUE(out ? status == ORVANE_OK && TakeBlock(out) == expected : status == ORVANE_OUT_OF_MEMORY && ranOut)
            << status;
        ASSERT_EQ(GlobalSize(input), 0U);
        ASSERT_EQ(LiveAllocations(), live);
    }
    EXPECT_GT(granted, 100U);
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
        ASSERT_TRUE(list ? TakeStringList(list) == expected : ranOut);
        ASSERT_EQ(GlobalSize(input), 0U);
        ASSERT_EQ(LiveAllocations(), live);
    }
}

} // namespace
} // namespace Orvane
