/*
 * Tests the key by which formulas count as equal when they name the same cells relative to their
 * own. KeyOf reads a formula from a given cell, and pairs of keys are compared. The second test
 * reads a formula both as a shape and with the scanner, then asks whether the two agree on what is
 * a reference.
 */
#include "base/utf8.h"
#include "formula/formula_shape.h"
#include "formula/scanner.h"

#include <gtest/gtest.h>

#include <string>

namespace Orvane {
namespace {

using namespace ExcelFormulas;
using namespace std::string_view_literals;

// Copies the key, so that the result does not depend on the local shape.
std::u16string KeyOf(std::u16string_view formula, CellPosition cell) {
    FormulaShape shape;
    shape.Read(formula, cell);
    return std::u16string(shape.Key());
}

TEST(FormulaShape, IsSharedByFormulasThatNameTheSameCellsFromTheirOwn) {
    struct Case {
        std::u16string_view first;
        CellPosition firstCell;
        std::u16string_view second;
        CellPosition secondCell;
        bool same;
    };
    // Column first, then row, both from zero: I1 is {8, 0}.
    constexpr CellPosition I1{8, 0}, I2{8, 1}, J1{9, 0}, J2{9, 1};
    // F1 from I1 and F2 from I2 are both three columns to the left in the same row, so the keys
    // match. A fixed part is compared as it is: A$1 from I1 matches B$1 from J2, eight columns to
    // the left in row 1 each time.
    const Case cases[] = {
        {u"ROUND(F1*G1,2)", I1, u"ROUND(F2*G2,2)", I2, true},
        {u"ROUND(F1*G1,2)", I1, u"ROUND(G1*H1,2)", J1, true},
        {u"ROUND(F1*G1,2)", I1, u"ROUND(F1*G2,2)", I2, false},
        {u"$A$1+A$1+$A1", I1, u"$A$1+B$1+$A2", J2, true},
        {u"$A$1", I1, u"$A$2", I2, false},
        {u"A1", I1, u"A1", I2, false},
        {u"SUM(F1:F9)", I1, u"SUM(F2:F10)", I2, true},
        // Only what the scanner would read as an address is one.
        {u"LOG10(A1)", I1, u"LOG11(A2)", I2, false},
        {u"LOG10(A1)", I1, u"LOG10(A2)", I2, true},
        {u"A1!B1", I1, u"A2!B2", I2, false},
        {u"\"A1\"&A1", I1, u"\"A2\"&A2", I2, false},
        {u"ABCD1", I1, u"ABCD2", I2, false},
        {u"A10000000", I1, u"A10000001", I2, false},
        {u"A1", I1, u"A01", I1, false},
        // The text may hold the units that stand for an address in the key: here A1, seen from I1.
        {u"A1", I1, u"\uFFFF\u0000\uFFF8\uFFFF\uFFFF\uFFFF\u0000\u0000\u0000\u0000"sv, I1, false},
    };
    for (const auto& [first, firstCell, second, secondCell, same] : cases)
        EXPECT_EQ(KeyOf(first, firstCell) == KeyOf(second, secondCell), same) << ToUtf8(first) << " " << ToUtf8(second);
}

// Disagreement has two directions: the scanner takes ABCD1 for a reference where the shape sees no
// address, and the shape finds B2 inside a quoted text where the scanner sees none.
TEST(FormulaShape, KnowsWhetherItsAddressesWereExactlyTheReferences) {
    const std::pair<std::u16string_view, bool> cases[] = {
        {u"ROUND(F1*G1,2)", true},
        {u"SUM(B$1:$B9)+Sheet2!A1+'a b'!C3", true},
        {u"1+2", true},
        {u"A1(2)+LOG10(3)", true},
        {u"SUM(ABOVE)+A1", true},
        {u"ABCD1+A1", false},
        {u"A1+A10000000", false},
        {u"A1+B2:ABCD7", false},
        {u"{1,2}+(A1)", true},
        {u"A1&\"(B2)\"", false},
    };
    for (const auto& [formula, addressesAreReferences] : cases) {
        FormulaShape shape;
        ParseTree tree;
        // Reads from C3; the same text must go to the scanner below, or the comparison means
        // nothing.
        shape.Read(formula, {2, 2});
        ScanFormula(formula, tree, ReferenceStyle::A1);
        EXPECT_EQ(shape.AddressesAreTheReferences(tree), addressesAreReferences) << ToUtf8(formula);
    }
}

} // namespace
} // namespace Orvane
