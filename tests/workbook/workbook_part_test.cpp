#include "support/import.h"

#include <gtest/gtest.h>

namespace Orvane {
namespace {

using namespace Testing;

TEST(WorkbookPart, ASheetThatNamesNoRelationshipFailsTheImportAndTheListing) {
    // Ids are compared unit by unit: the builder's sheet has the Id "sheet".
    const auto parts = MakeParts({.workbook = "<sheets><sheet name='Other' r:id='Sheet'/></sheets>"});
    EXPECT_EQ(ImportStatus(parts), FilterStatus::Failed);
    EXPECT_EQ(SheetNames(Zip(parts)), std::nullopt);
}

} // namespace
} // namespace Orvane
