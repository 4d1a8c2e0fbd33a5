/*
 * Feeds formulas of a hundred thousand repeated terms, and others nested up to their limit, to
 * validation, conversion, input cell listing and reference update. The long ones run inside
 * RunOnSmallStack, directly or through ExpectHandled, so recursion for each term would exhaust the
 * stack. The last two tests cover refused arguments and the empty formula.
 */
#include "formula/formula_calls.h"
#include "support/small_stack.h"

namespace Orvane {
namespace {

using namespace Testing;

constexpr std::size_t Many = 100'000;

/// The formula is valid, and comes back unchanged from A1 notation.
void ExpectHandled(const std::string& formula) {
    // The trace shows 20 characters, as a whole formula can run to several hundred thousand.
    SCOPED_TRACE(formula.substr(0, 20));
    RunOnSmallStack([&] {
        EXPECT_EQ(Validated(formula, R1C1), "valid");
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing both huge texts, as
        // EXPECT_EQ would.
        EXPECT_TRUE(Converted(Converted(formula, ORVANE_R1C1_TO_A1), ORVANE_A1_TO_R1C1) == formula);
    });
}

TEST(HostileFormulas, LongOnesNeedNeitherStackNorRescanning) {
    for (const auto* term : {"R1C1+", "-", "a/", "a-", "LEFT/", "S!R1C1/", "a/'S'!R1C1/", "(1+2)*", "\"a\"&", "{1}&"})
        ExpectHandled(Repeat(term, Many) + "1");
    const char* const runs[][3] = {{"", "1", ""},    {"1", "%", ""},         {"", "a", ""},        {"", "\"\"", ""},
                                   {"F(", ",", ")"}, {"F(", "\"a\",", "1)"}, {"{", "1,2;", "1,2}"}};
    for (const auto& [start, unit, end] : runs)
        ExpectHandled(std::string(start).append(Repeat(unit, Many)).append(end));
    ExpectHandled(Repeat("LEFT/", Many) + "x!" + Repeat("a", Many) + "/1");

    const auto sum = Repeat("R2C1+", Many) + "1";
    RunOnSmallStack([&] {
        // In a table of three columns R2C1 is cell (2 - 1) * 3 + 1 = 4.
        EXPECT_TRUE(InputCells(sum, 1, 3, 0) == Repeat("4 ", Many));
        // Cells 4 to 6 are the whole of row 2, so inserting them pushes R2C1 down to R3C1.
        EXPECT_TRUE(Updated(sum, 1, {true, 4, 6}) == Repeat("R3C1+", Many) + "1");
        EXPECT_EQ(Validated(Repeat("'", Many)), "<11>0");
        EXPECT_EQ(Validated(Repeat("+;1", Many)), "<11>0");
    });
}

TEST(HostileFormulas, NestingEndsAt256Levels) {
    ExpectHandled(Repeat("F(1+", 256) + "1" + Repeat(")", 256));
    ExpectHandled(Repeat("-(1,", 256) + "1" + Repeat(")", 256));
    // The 257th parenthesis is the first one too deep. Its index, counted from 0, is 2 * 256 + 1 =
    // 513.
    EXPECT_EQ(Validated(Repeat("F(", 257) + Repeat(")", 257)), "<11>513");
    EXPECT_EQ(Validated(Repeat("(", Many)), "<11>256");
}

TEST(FormulaArguments, NullPointersAndTablesWithoutColumnsAreRefused) {
    const auto* formula = HostText(u"1");
    std::uint32_t position = 0;
    EXPECT_EQ(ValidateFormula(nullptr, &position, A1), ORVANE_FAILED);
    EXPECT_EQ(ValidateFormula(formula, nullptr, A1), ORVANE_FAILED);
    EXPECT_EQ(ConvertFormula(formula, 1, 1, ORVANE_A1_TO_R1C1, nullptr), ORVANE_FAILED);
    BSTR text = nullptr;
    EXPECT_EQ(ConvertFormula(nullptr, 1, 1, ORVANE_A1_TO_R1C1, &text), ORVANE_FAILED);
    EXPECT_EQ(UpdateCellReferences(nullptr, 4, 1, 1, 1, 1, &text), ORVANE_FAILED);
    EXPECT_EQ(text, nullptr);

    // Starting from a pointer that is not null shows that the failing call itself clears the
    // output.
    auto* cells = &position;
    EXPECT_EQ(GetFormulaInputCells(1, nullptr, 1, 1, &cells), ORVANE_FAILED);
    EXPECT_EQ(cells, nullptr);

    // The column count of 0 is refused even though "1" refers to no cell.
    EXPECT_EQ(Converted("1", ORVANE_A1_TO_R1C1, 1, 0), "<9>");
    EXPECT_EQ(InputCells("1", 1, 0, 1), "<9>");
    EXPECT_EQ(Updated("1", 1, {true, 2, 2}, 0), "<9>");
}

TEST(FormulaArguments, AnEmptyFormulaGivesNoText) {
    BSTR out = nullptr;
    EXPECT_EQ(ConvertFormula(HostText(u""), 1, 1, ORVANE_A1_TO_R1C1, &out), ORVANE_OK);
    EXPECT_EQ(out, nullptr);
}

} // namespace
} // namespace Orvane
