/*
 * Makes allocations fail on purpose to check that formula calls report exhaustion as such and
 * leave no output behind. The helper moves the point of failure forward by one allocation until
 * the call succeeds. The import converter instead throws, and allocates nothing for a formula it
 * has just converted.
 */
#include "formula/formula_calls.h"
#include "formula/import_conversion.h"
#include "support/failing_allocation.h"

namespace Orvane {
namespace {

using namespace Testing;

/// Fails each allocation of `call` in turn; `out` is where it puts its result.
template <typename Result, typename Call>
void ExpectResultOrOutOfMemory(Result*& out, const Call& call) {
    OrvaneStatus status = ORVANE_OK;
    std::size_t granted = 0;
    // A call that allocates three times fails with 0, 1 and 2 allocations granted, and the loop
    // ends when 3 are enough.
    for (; RunOutOfMemoryAfter(granted, [&] { status = call(); }); ++granted) {
        EXPECT_EQ(status, ORVANE_OUT_OF_MEMORY) << granted;
        EXPECT_EQ(out, nullptr);
    }
    // Without a single failed round the loop would have tested nothing.
    EXPECT_GT(granted, 0U);
    EXPECT_EQ(status, ORVANE_OK);
}

TEST(FormulaMemory, ExhaustionIsNeitherASuccessNorASyntaxError) {
    const auto* formula = HostText(u"SUM(R1C1:R2C2)");
    BSTR text = nullptr;
    ExpectResultOrOutOfMemory(text, [&] { return ConvertFormula(formula, 9, 3, ORVANE_R1C1_TO_A1, &text); });
    EXPECT_EQ(TakeString(text), u"SUM($A$1:$B$2)");
    // Cells 1 to 3 are a new first row, so both ends of the range move down by one.
    ExpectResultOrOutOfMemory(text, [&] { return UpdateCellReferences(formula, 9, 3, 1, 3, 1, &text); });
    EXPECT_EQ(TakeString(text), u"SUM(R2C1:R3C2)");

    std::uint32_t* cells = nullptr;
    ExpectResultOrOutOfMemory(cells, [&] { return GetFormulaInputCells(9, formula, 3, 3, &cells); });
    GlobalFree(cells);
}

TEST(FormulaMemory, TheImportSeesExhaustionAndOtherwiseReusesItsMemory) {
    ExcelFormulas::ImportFormulaConverter converter;
    const auto convert = [&] { converter.Convert(u"ROUND(F12*G12,2)", {7, 11}, {}); };
    EXPECT_THROW(RunOutOfMemoryAfter(0, convert), std::bad_alloc);
    // This call runs with memory available, so that the same formula can be converted below
    // without allocating.
    convert();
    EXPECT_FALSE(RunOutOfMemoryAfter(0, convert));
}

} // namespace
} // namespace Orvane
