/*
 * Covers logical, information and reference functions through tables of formulas, expected texts
 * and cell texts. What matters in most rows is the form in which a value arrives: as an argument,
 * a lone cell, a range or an array, and whether it is still a reference. Each mention of a cell
 * takes the next text of its row, so R1C1 written four times needs four texts.
 */
#include "calculation/expect_results.h"

#include <gtest/gtest.h>

namespace Orvane {
namespace {

using Testing::ExpectResults;

// There is no early exit: AND(FALSE,"x") is an error although FALSE already decides it. A lone
// cell with x is an error too, but inside a range x counts as false. An empty cell counts as false
// beside another value, yet alone it gives #VALUE!.
TEST(LogicalKernels, JoinLogicalsAndNumbers) {
    ExpectResults({
        {u"AND(TRUE,1,2)", u"TRUE"},
        {u"AND(TRUE,0,1)", u"FALSE"},
        {u"OR(FALSE,0)", u"FALSE"},
        {u"OR(0,3,0)", u"TRUE"},
        {u"AND(,)", u"#VALUE!"},
        {uR"(AND(FALSE,"x"))", u"#VALUE!"},
        {uR"(OR(TRUE,""))", u"#VALUE!"},
        {u"OR(TRUE,R1C1)", u"#VALUE!", {u"x"}},
        {u"AND(TRUE,R1C1)", u"FALSE", {u""}},
        {u"OR(R1C1)", u"#VALUE!", {u""}},
        {u"AND(R1C1:R1C2)", u"FALSE", {u"TRUE", u"x"}},
        {u"OR(R1C1:R1C2)", u"TRUE", {u"x", u"TRUE"}},
        {u"AND({#N/A,TRUE})", u"TRUE"},
        {u"NOT(0)&NOT(2)&NOT(FALSE())", u"TRUEFALSETRUE"},
        {u"NOT({0})", u"#VALUE!"},
        {u"TRUE()", u"TRUE"},
        {u"TRUE(1)", u"status 9"},
    });
}

// An array index picks for each element, and an omitted choice becomes 0. The picks form an array,
// so SUM passes over the TRUE picked in the last row and yields 5.
TEST(LogicalKernels, PassOnTheChosenArgument) {
    ExpectResults({
        {uR"(IF(1<2,"a","b")&IF(1>2,"a","b"))", u"ab"},
        {u"IF(1,2,3)", u"#VALUE!"},
        {u"IF(FALSE,2)", u"FALSE"},
        {u"IF(TRUE,,2)", u"0"},
        {u"IF(TRUE,R1C1)+1", u"1", {u"x"}},
        {uR"(ISREF(IF(R1C1,"x")))", u"FALSE", {u"TRUE"}},
        {u"CHOOSE(2.9,10,20,30)", u"20"},
        {u"CHOOSE(3,10,20,{1;2})", u"{1;2}"},
        {u"CHOOSE(3,10,20)", u"#VALUE!"},
        {u"CHOOSE(0.5,10)", u"#VALUE!"},
        {u"CHOOSE(TRUE,10)", u"#VALUE!"},
        {uR"(CHOOSE({3,1;2,3},10,,"x"))", u"{x,10,0,x}"},
        {uR"(CHOOSE({1,"1"},10))", u"#VALUE!"},
        {u"CHOOSE({1},{10})", u"#VALUE!"},
        {u"SUM(CHOOSE({1,2},TRUE,5))", u"5"},
    });
}

// Parity is taken after cutting toward zero: -3.5 is odd as -3, and 0.5 is not odd as 0.
TEST(InformationKernels, TestTheFirstElement) {
    ExpectResults({
        {u"ISBLANK(R1C1)&ISTEXT(R1C1)&ISNONTEXT(R1C1)&ISNUMBER(R1C1)", u"TRUEFALSETRUEFALSE", {u"", u"", u"", u""}},
        {uR"(ISBLANK("x")&ISTEXT("x")&ISNONTEXT("x")&ISLOGICAL("x"))", u"FALSETRUEFALSEFALSE"},
        {uR"(ISBLANK(""))", u"TRUE"},
        {u"ISNUMBER(R1C1:R1C2)", u"TRUE", {u"3", u"x"}},
        {u"ISLOGICAL(R1C1)", u"TRUE", {u"FALSE"}},
        {u"ISEVEN(2.9)&ISEVEN(-3)&ISODD(-3.5)&ISODD(0.5)", u"TRUEFALSETRUEFALSE"},
        {u"ISODD(3000000001)", u"TRUE"},
        {u"ISEVEN(1E300)", u"TRUE"},
        {uR"(ISEVEN("2"))", u"#VALUE!"},
    });
}

// Signs, percent and parentheses leave a reference a reference, while +0 and &"" make a plain
// value. So N sees the text 5% in the cell and gives 0, but N(R1C1+0) gets the 0.05 that
// arithmetic reads from it.
TEST(InformationKernels, LookThroughToTheReference) {
    ExpectResults({
        {u"ISREF(R1C1)&ISREF(R1C1:R1C1)&ISREF(-(R1C1))", u"TRUETRUETRUE", {u"1", u"1", u"1"}},
        {uR"(ISREF(R1C1+0)&ISREF(R1C1&"")&ISREF(5))", u"FALSEFALSEFALSE", {u"1", u"1"}},
        {u"N(-R1C1%)", u"-0.05", {u"5"}},
        {u"N(R1C1)", u"0", {u"5%"}},
        {u"N(R1C1+0)", u"0.05", {u"5%"}},
        {uR"(N(TRUE)&N("3")&N({3}))", u"100"},
        {u"TYPE(R1C1)&TYPE(R1C1)&TYPE(R1C1)&TYPE(R1C1)", u"1224", {u"12", u"5%", u"", u"TRUE"}},
        {u"TYPE({1})", u"64"},
        {u"NA(1,2)", u"#N/A"},
    });
}

// The third argument chooses the fixed parts: 2 fixes the row, 3 the column, 4 neither. In R1C1
// style a part that is not fixed goes into brackets as given, not as a distance from the formula's
// cell. Column 28 is 26+2, thus AB.
TEST(ReferenceKernels, WriteAddresses) {
    ExpectResults({
        {u"ADDRESS(2.9,28)", u"$AB$2"},
        {u"ADDRESS(2,3,2)&ADDRESS(2,3,3)&ADDRESS(2,3,4,)", u"C$2$C2C2"},
        {u"ADDRESS(2,3,,FALSE)&ADDRESS(2,3,2,FALSE)&ADDRESS(2,3,3,FALSE)", u"R2C3R2C[3]R[2]C3"},
        {uR"(ADDRESS(2,3,4,FALSE,"My Data"))", u"My Data!R[2]C[3]"},
        {u"ADDRESS(2147483647,2147483647,4)", u"FXSHRXW2147483647"},
        {u"ADDRESS(1,2147483648)", u"#NUM!"},
        {u"ADDRESS(0,3)", u"#NUM!"},
        {uR"(ADDRESS("2",3))", u"#NUM!"},
        {u"ADDRESS(2,3,5)", u"#NUM!"},
        {u"ADDRESS(2,3,1,1)", u"#NUM!"},
        {u"ADDRESS(2,3,1,TRUE,5)", u"#NUM!"},
        {u"ADDRESS(2)", u"#NUM!"},
    });
}

// The formula sits in row 5, column 3, so R[-1] is row 4, RC[7] is column 10 and R[-5] falls off
// the top. BELOW and RIGHT span three cells each. A range gives its upper row even when written
// from the bottom.
TEST(ReferenceKernels, TellPositionsAndExtents) {
    ExpectResults({
        {u"ROW()&COLUMN()", u"53"},
        {u"ROW(R[-1]C9)&COLUMN(RC[7])", u"410", {u"", u""}},
        {u"ROW(R4C2:R3C2)", u"3", {u"", u""}},
        {u"ROW(R[-5]C)", u"#REF!", {u""}},
        {u"ROW(LEFT)", u"#REF!", {u"", u""}},
        {u"ROW(5)", u"#REF!"},
        {u"COLUMN(R1C1,R1C1)", u"#REF!", {u"", u""}},
        {u"ROWS(IF(TRUE,R1C1:R2C3))", u"2", {u"", u"", u"", u"", u"", u""}},
        {u"COLUMNS(R1C1:R2C3)", u"3", {u"", u"", u"", u"", u"", u""}},
        {u"ROWS(BELOW)&COLUMNS(RIGHT)", u"33", {u"", u"", u"", u"", u"", u""}},
        {u"ROWS(R1C1)", u"#VALUE!", {u""}},
        {u"ROWS({1;2})", u"status 8"},
    });
}

} // namespace
} // namespace Orvane
