/*
 * Pins down what formulas evaluate to, as tables of a formula, the result shown and the texts of
 * its input cells. The texts belong to the cells that the formula refers to, in the order of the
 * references and row by row within a range, not to the table from its first cell on. Results such
 * as "status 8" are failures, while "#N/A" and its like are error values.
 */
#include "calculation/expect_results.h"

#include <gtest/gtest.h>

namespace Orvane {
namespace {

using Testing::ExpectResults;

// A sign binds tighter than a power, so -2^2 is (-2)^2 = 4, and 2^3^2 is (2^3)^2 = 64. Joining
// comes after arithmetic: 1+2&3*4 joins 3 and 12.
TEST(Operators, BindByPrecedenceAndGroupToTheLeft) {
    ExpectResults({
        {u"1-2-3", u"-4"},
        {u"8/4/2", u"1"},
        {u"2^3^2", u"64"},
        {u"1-2+3", u"2"},
        {u"8/4*2", u"4"},
        {u"2+3*4^2-1", u"49"},
        {u"(2+3)*4", u"20"},
        {u"-2^2", u"4"},
        {u"1+2&3*4", u"312"},
        {u"1<2=TRUE", u"TRUE"},
        {uR"("a"&"b"="ab")", u"TRUE"},
    });
}

// Text in a cell counts as 0 in a product, but a text in the formula is #VALUE!, even "1". A power
// is stricter than a sum and refuses logicals and empty cells.
TEST(Operators, ComputeWithNumbersLogicalsAndCells) {
    ExpectResults({
        {u"TRUE+1", u"2"},
        {u"R1C1+1", u"1", {u""}},
        {u"R1C1*5", u"0", {u"abc"}},
        {uR"("1"+1)", u"#VALUE!"},
        {uR"(R1C1&""+1)", u"#VALUE!", {u"1"}},
        {u"{1}*2", u"#VALUE!"},
        {u"R1C1:R1C2/0", u"#VALUE!", {u"1", u"2"}},
        {u"5/-0", u"#DIV/0!"},
        {u"1/R1C1", u"#DIV/0!", {u""}},
        {u"2^0.5", u"1.414213562"},
        {u"TRUE^2", u"#VALUE!"},
        {u"R1C1^2", u"#VALUE!", {u""}},
        {u"(1,2)", u"#N/A"},
        {u"R1C1 R1C2", u"#N/A", {u"1", u"2"}},
    });
}

// Infinity and NaN are no error values: 1 divided by infinity is 0, and NaN differs from itself.
// They fail once they become text, be it as the result or through &.
TEST(Operators, LetANumberThatIsNotFiniteFlowUntilItIsShown) {
    ExpectResults({
        {u"1E308*10", u"status 19"},
        {u"(0-8)^0.5", u"status 19"},
        {uR"(1E308*10&"")", u"status 19"},
        {u"1/(1E308*10)", u"0"},
        {u"(0-8)^0.5=(0-8)^0.5", u"FALSE"},
        {u"1E999", u"status 19"},
    });
}

TEST(Operators, JoinAnyValuesAsText) {
    ExpectResults({
        {u"1&2", u"12"},
        {u"TRUE&1/3", u"TRUE0.3333333333"},
        {uR"(R1C1&"x")", u"x", {u""}},
        {uR"({1,"a";TRUE,#N/A}&"")", u"{1,a;TRUE,#N/A}"},
        {uR"(""&R1C1:R2C2)", u"{1,;x,0.5}", {u"1", u"", u"x", u"50%"}},
    });
}

// The first three rows join the answers of <, <=, =, <>, >= and >. Between a number and a text, <=
// and >= hold although <, = and > do not. "_" sorts before "Z" because letters compare in lower
// case: 0x5F is above Z, 0x5A, but below z, 0x7A.
TEST(Operators, CompareWithinOneKindOnly) {
    ExpectResults({
        {u"(1<2)&(1<=2)&(1=2)&(1<>2)&(1>=2)&(1>2)", u"TRUETRUEFALSETRUEFALSEFALSE"},
        {u"(2<2)&(2<=2)&(2=2)&(2<>2)&(2>=2)&(2>2)", u"FALSETRUETRUEFALSETRUEFALSE"},
        {u"(3<2)&(3<=2)&(3=2)&(3<>2)&(3>=2)&(3>2)", u"FALSEFALSEFALSETRUETRUETRUE"},
        {uR"((1<"1")&(1<="1")&(1="1")&(1<>"1")&(1>="1")&(1>"1"))", u"FALSETRUEFALSETRUETRUEFALSE"},
        {uR"("abc"="ABC")", u"TRUE"},
        {uR"("ä"="Ä")", u"FALSE"},
        {uR"("a"<"AB")", u"TRUE"},
        {uR"("_"<"Z")", u"TRUE"},
        {u"FALSE<TRUE", u"TRUE"},
        {u"TRUE=1", u"FALSE"},
        {u"{1}={1}", u"FALSE"},
        {u"R1C1=0", u"FALSE", {u""}},
    });
}

// A pair of minus signs cancels before any conversion, so --TRUE stays a logical while -TRUE is
// -1. A range in brackets gives its first cell to the sign.
TEST(UnaryOperators, TurnTheirOperandIntoANumber) {
    ExpectResults({
        {u"-(1+2)", u"-3"},
        {u"+-+-3", u"3"},
        {u"50%%", u"0.005"},
        {u"-SUM(25,25)%", u"-0.5"},
        {uR"(-"12")", u"-12"},
        {uR"("5"%)", u"0.05"},
        {uR"(+"5x")", u"#VALUE!"},
        {u"-TRUE", u"-1"},
        {u"--TRUE", u"TRUE"},
        {u"TRUE%", u"0.01"},
        {u"-(R1C1)", u"#VALUE!", {u"abc"}},
        {u"-(R1C1:R1C2)", u"-3", {u"3", u"4"}},
        {u"-R1C1:R1C2", u"#VALUE!", {u"3", u"4"}},
        {u"SUM(R1C1:R1C2%)", u"7", {u"3", u"4"}},
    });
}

// Without a sign in front or brackets, a percent sign leaves the array whole.
TEST(ArrayConstants, ShrinkToTheirFirstElementUnderASign) {
    ExpectResults({
        {u"{-1,--2;3,4}", u"{-1,2;3,4}"},
        {u"{1,2}%", u"{1,2}"},
        {u"-{1,2}%", u"-0.01"},
        {uR"(+{"5",2})", u"5"},
        {u"-{#REF!,2}", u"#REF!"},
        {u"({3,4})%", u"0.03"},
    });
}

// A sign before a bare reference leaves a cell of text or TRUE as it is, unlike one before
// brackets or a constant. R[-9] from row 5 points above the table and still gets a value.
TEST(References, ReadTheirCellsLeniently) {
    ExpectResults({
        {u"R1C1", u"12.5", {u"abc12.5xyz"}},
        {u"R1C1", u"-5", {u"-$5"}},
        {u"R1C1", u"5", {u"--5"}},
        {u"-R1C1", u"5", {u"-5"}},
        {u"R1C1%", u"0.5", {u"50"}},
        {u"-R1C1%", u"abc", {u"abc"}},
        {u"-R1C1", u"TRUE", {u"TRUE"}},
        {u"R1C1=TRUE", u"FALSE", {u"true"}},
        {uR"(R1C1&"")", u"-abc", {u"-abc"}},
        {u"R1C1", u"-TRUE", {u"-TRUE"}},
        {u"ISBLANK(R1C1)", u"FALSE", {u"--"}},
        {u"R[-9]C", u"7", {u"7"}},
    });
}

TEST(Evaluation, EndsAtTheFirstErrorOrFailure) {
    ExpectResults({
        // Operands from right to left, each operation as soon as its operands are known.
        {u"1/0+NA()", u"#N/A"},
        {u"#REF!+1/0", u"#DIV/0!"},
        {u"FOO()+#REF!", u"#REF!"},
        {u"#REF!+FOO()", u"status 8"},
        {uR"(#REF!+1+"a")", u"#REF!"},
        {uR"(1/0/"a")", u"#DIV/0!"},
        // Arguments from left to right, after the function is looked up and before they are counted.
        {u"SUM(#REF!,FOO())", u"#REF!"},
        {u"SUM(FOO(),#REF!)", u"status 8"},
        {u"SUMIF(#REF!,1)", u"status 8"},
        {u"ABS(1,#REF!)", u"#REF!"},
        {u"ABS(1,2)", u"status 9"},
        {u"IF(TRUE,1,1/0)", u"#DIV/0!"},
        {u"sum(1)", u"status 8"},
        {u"Sheet2!R1C1", u"status 8", {u"1"}},
        {u"SUM(Sheet2!R1C1:R1C2)", u"status 8", {u"1", u"2"}},
        {u"Sheet2!R1C1+#REF!", u"#REF!", {u"1"}},
    });
}

// A malformed operand directly beside #REF! is still met, giving status 19. With another operation
// in between, as in (1):(2)+3+#REF!, the error value ends the evaluation first.
TEST(Evaluation, FindsAMalformedExpressionOnlyWhenItsTurnComes) {
    ExpectResults({
        {u"", u"status 19"},
        {u"()", u"status 19"},
        {u"(1)(2)", u"status 19"},
        {u"(1)(2)(3)", u"status 19"},
        {u"(1):(2)", u"status 19"},
        {u"(1)(2)+#REF!", u"status 19"},
        {u"(1):(2)+#REF!", u"status 19"},
        {u"(1)(2)+(3)(4)*#REF!", u"status 19"},
        {u"(1):(2)+3+#REF!", u"#REF!"},
        {u"(1)(2)*(3)(4)+#REF!", u"#REF!"},
    });
}

} // namespace
} // namespace Orvane
