/*
 * Checks which cells a formula reads and how their values are handed back to its references.
 * InputCells lists cell indices, which count from 1 row by row, or gives a status in angle
 * brackets. The binding tests then scan a formula into a tree and let BindInputValues spread a
 * flat list of values over its references in that same order.
 */
#include "formula/formula_calls.h"
#include "formula/input_cells.h"
#include "formula/scanner.h"

namespace Orvane {
namespace {

using namespace ExcelFormulas;
using namespace Testing;

TEST(InputCells, ListsReferencesInTextOrderAndRangesRowByRow) {
    // Cell 8 of a table with 3 columns and 4 rows is R3C2, so R[1]C is cell 3 * 3 + 2 = 11. R9C1
    // gives 25 although the table ends at cell 12.
    ExpectAnswers([](auto formula) { return InputCells(formula, 8, 3, 4); },
                  {{"1+2", ""},
                   {"R[1]C+F((R1C1),R[1]C)", "11 1 11 "},
                   {"R2C2:R[-2]C[-1]", "1 2 4 5 "},
                   {"SUM(ABOVE,BELOW,LEFT,RIGHT)", "2 5 11 7 9 "},
                   {"R9C1", "25 "},
                   {"R1C4", "<18>"},
                   {"R1C4+Sheet2!R1C1", "<18>"},
                   {"Sheet2!R1C1", "<8>"},
                   {"R1C4+F(Rate)", "<8>"},
                   {"R1C1+", "<11>"}});
}

TEST(InputCells, RangeWordsNeedCells) {
    EXPECT_EQ(InputCells("ABOVE", 1, 3, 4), "<18>");
    EXPECT_EQ(InputCells("LEFT", 1, 3, 4), "<18>");
    EXPECT_EQ(InputCells("RIGHT", 12, 3, 4), "<18>");
    EXPECT_EQ(InputCells("BELOW", 12, 3, 4), "<18>");
    // Cell 3 lies in row 3 although the table is said to have 2 rows, and the answer covers rows 2
    // to 4.
    EXPECT_EQ(InputCells("BELOW", 3, 1, 2), "2 3 4 ");
    // With a row count of 0, BELOW answers <21>, and this wins over the <18> that ABOVE gives in
    // the first row.
    EXPECT_EQ(InputCells("ABOVE+BELOW", 1, 3, 0), "<21>");
    EXPECT_EQ(InputCells("BELOW+Rate", 1, 3, 0), "<8>");
}

TEST(InputCells, IndicesDoNotWrapAndListsAreLimited) {
    // (1431655765 - 1) * 3 + 3 is 4294967295, the largest 32-bit index. The next cell, tried
    // below, no longer fits.
    EXPECT_EQ(InputCells("R1431655765C3", 1, 3, 0), "4294967295 ");
    EXPECT_EQ(InputCells("R1431655766C1", 1, 3, 0), "<18>");
    EXPECT_EQ(InputCells("R[2]C", 0xFFFFFFFF, 1, 0), "<18>");
    EXPECT_EQ(InputCells("BELOW", 1, 3, 0xFFFFFFFF), "<18>");
    // The range alone has 8192 * 8192 = 67108864 cells, and R1C1 adds one more.
    EXPECT_EQ(InputCells("R1C1:R8192C8192+R1C1", 1, 8192, 0), "<3>");
}

TEST(ValueBinding, HandsOutTheValuesInTheOrderOfTheInputCells) {
    const std::u16string_view values[] = {u"a", u"b", u"c", u"d", u"e", u"unused"};
    ParseTree tree;
    ScanFormula(u"SUM(R1C1:R2C2)+R[-9]C", tree, ReferenceStyle::R1C1);
    // Values are dealt out by count: the 2 by 2 range takes four and R[-9]C the fifth, although it
    // points above the table. The sixth is left over without an error.
    BindInputValues(tree, values, {0, 3}, {3, 4});

    const auto& range = tree.references[0]->As<RangeCellRef>();
    EXPECT_TRUE(std::ranges::equal(range.values, std::span(values).first(4)));
    EXPECT_EQ(range.valueColumnCount, 2U);
    EXPECT_EQ(tree.references[1]->As<SingleCellRef>().value, u"e");
}

TEST(ValueBinding, TellsWhyItCannotBind) {
    const auto bind = [](std::string_view formula) {
        const std::u16string_view values[] = {u"1"};
        const auto text = ToUtf16(formula);
        ParseTree tree;
        ScanFormula(text, tree, ReferenceStyle::R1C1);
        return StatusText(static_cast<OrvaneStatus>(StatusOf([&] {
            BindInputValues(tree, values, {0, 0}, {3, 0});
            return FilterStatus::Ok;
        })));
    };
    // One value is too few for RC+RC, and also for RIGHT, which spans two cells from the first of
    // three columns.
    ExpectAnswers(bind, {{"RC+RC", "<9>"}, {"RIGHT", "<9>"}, {"ABOVE", "<19>"}, {"BELOW", "<21>"}, {"Rate", "<8>"}});
}

} // namespace
} // namespace Orvane
