// Whether the output block is reserved at its size, seen by the replaced realloc.

#include "support/failing_allocation.h"
#include "support/host.h"
#include "support/import.h"

#include <gtest/gtest.h>

namespace Orvane {
namespace {

using namespace Testing;

TEST(BlockGrowth, TheOutputBlockIsReservedForTheTextThatItWillHold) {
    // Long texts and link targets outweigh the records of their cells many times.
    const std::string longText(2000, 'x');
    std::string links;
    for (int row = 1; row <= 200; ++row)
        links += "<hyperlink ref='A" + std::to_string(row) + "' r:id='link'/>";
    const Workbook workbooks[] = {
        {.sheet = SheetData(Repeat("<row><c t='s'><v>0</v></c><c t='s'><v>0</v></c></row>", 200)),
         .sharedStrings = "<si><t>" + longText + "</t></si>"},
        {.sheet = SheetData(Repeat("<row><c t='inlineStr'><is><t>x</t></is></c></row>", 200)) + "<hyperlinks>" + links +
                  "</hyperlinks>",
         .sheetRelationships = RelationshipXml("link", "hyperlink", "https://example.com/" + longText, true)},
    };
    for (const auto& workbook : workbooks) {
        SCOPED_TRACE(&workbook - workbooks);
        const auto package = Zip(MakeParts(workbook));
        TakeLargestGrownBlock();
        const auto [status, block] = ImportPackage(package);
        ASSERT_EQ(status, FilterStatus::Ok);
        // Other parts of the import grow only small blocks; growing the output block may copy it under Windows.
        EXPECT_LT(TakeLargestGrownBlock(), block.size() / 4) << block.size();
    }
}

} // namespace
} // namespace Orvane
