/*
 * Pins down functions of one or two numbers, rounding and random draws, mostly as formulas with
 * their expected text. Several calls are often joined by & in one row, so "2-30" stands for 2, -3
 * and 0. Printed results carry about ten digits, so rows that depend on the last bits compare
 * inside the formula and expect TRUE or FALSE. The last two tests leave the tables: one counts
 * many draws, the other calls the export itself while the random source fails.
 */
#include "calculation/expect_results.h"
#include "calculation/failing_random_source.h"
#include "support/host.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Orvane {
namespace {

using Testing::ExpectResults;

// Texts and logicals pass for ABS and CEILING, but not for each function: the last four rows
// refuse TRUE. A text with a leading blank is no number here, and neither is an empty cell.
TEST(NumericKernels, TakeNumbersLogicalsAndStrictTexts) {
    ExpectResults({
        {uR"(ABS("-2")&ABS(TRUE))", u"21"},
        {uR"(ABS(" 1"))", u"#VALUE!"},
        {u"ABS({1})", u"#VALUE!"},
        {u"ABS(R1C1)", u"#VALUE!", {u""}},
        {uR"(CEILING("2.5",TRUE))", u"3"},
        {u"TRUNC(1,)", u"#VALUE!"},
        {u"TRUNC(1,2,3)", u"status 9"},
        {u"SQRTPI(TRUE)", u"#VALUE!"},
        {u"FACTDOUBLE(TRUE)", u"#VALUE!"},
        {u"QUOTIENT(1,TRUE)", u"#VALUE!"},
        {u"RANDBETWEEN(TRUE,2)", u"#VALUE!"},
    });
}

// PI is the ten-digit 3.141592654, and SQRTPI follows it: the root of that is 1.77245385102, while
// full precision would give 1.77245385091.
TEST(UnaryKernels, ComputeTheirFunctions) {
    ExpectResults({
        {u"SIN(1)", u"0.8414709848"},
        {u"COS(1)", u"0.5403023059"},
        {u"TAN(1)", u"1.557407725"},
        {u"ASIN(1)", u"1.570796327"},
        {u"ACOS(-1)", u"3.141592654"},
        {u"ATAN(1)", u"0.7853981634"},
        {u"SINH(1)", u"1.175201194"},
        {u"COSH(1)", u"1.543080635"},
        {u"TANH(1)", u"0.761594156"},
        {u"ASINH(1)", u"0.881373587"},
        {u"ACOSH(2)", u"1.316957897"},
        {u"ATANH(0.5)", u"0.5493061443"},
        {u"EXP(1)", u"2.718281828"},
        {u"LN(2)", u"0.6931471806"},
        {u"LOG10(1000)=3", u"TRUE"},
        {u"SQRT(2.25)", u"1.5"},
        {u"SQRTPI(1)=1.7724538510212333", u"TRUE"},
        {u"PI()=3.141592654", u"TRUE"},
        {u"DEGREES(PI())=180", u"TRUE"},
        {u"RADIANS(90)=1.570796327", u"TRUE"},
        {u"SIGN(-0.5)&SIGN(-0)&SIGN(3)", u"-101"},
        {u"INT(2.5)&INT(-2.5)&INT(-0)", u"2-30"},
        {u"INT(3000000000.5)&INT(-3000000000.5)", u"3000000000-3000000001"},
        {u"EVEN(0)&EVEN(2)&EVEN(2.1)&EVEN(-1)", u"024-2"},
        {u"ODD(0)&ODD(1)&ODD(2)&ODD(-0.1)", u"113-1"},
        {u"FACT(0.5)&FACT(5.9)", u"1120"},
        {u"FACT(170)", u"7.257415615e+306"},
        {u"FACTDOUBLE(0)&FACTDOUBLE(6)&FACTDOUBLE(7.9)", u"148105"},
    });
}

// An argument outside the domain gives #NUM!, but a result too large for a double, or infinite as
// in ATANH(1), ends the evaluation with a status. 3000000000 and 1E300 also exceed a 32-bit
// integer, so the size must be judged before any narrowing.
TEST(UnaryKernels, KeepToTheirDomains) {
    ExpectResults({
        {u"ASIN(1.0000001)", u"#NUM!"},
        {u"ACOS(-1.0000001)", u"#NUM!"},
        {u"ATANH(1.5)", u"#NUM!"},
        {u"ACOSH(0.5)", u"#NUM!"},
        {u"LN(0)", u"#NUM!"},
        {u"LOG10(0)", u"#NUM!"},
        {u"SQRT(-1)", u"#NUM!"},
        {u"SQRTPI(-1)", u"#NUM!"},
        {u"FACT(-0.5)", u"#NUM!"},
        {u"FACTDOUBLE(-1)", u"#NUM!"},
        {u"ACOSH(1)&SQRT(0)", u"00"},
        {u"ATANH(1)", u"status 19"},
        {u"FACT(171)", u"status 19"},
        {u"FACT(1E300)", u"status 19"},
        {u"FACTDOUBLE(3000000000)", u"status 19"},
        {u"FACTDOUBLE(1E300)", u"status 19"},
    });
}

// Reducing 1E22 to one period needs far more digits of pi than a double holds, so math libraries
// can differ here. 0.49999999999999994 is the double just below 0.5, and ROUND takes it as the
// half.
TEST(NumericKernels, AgreeOnAllPlatforms) {
    ExpectResults({
        {u"SIN(1E22)", u"-0.8522008498"},
        {u"COS(1E22)", u"0.5232147854"},
        {u"10^-5=1E-5", u"TRUE"},
        {u"POWER(10,100)=1E100", u"TRUE"},
        {u"ROUND(0.49999999999999994,0)", u"1"},
    });
}

// The doubles for 1.005, 0.285 and 2.675 lie slightly below the written half, yet must round up as
// written. Digits are cut toward zero: -2.9 acts as -2, giving 1200 and not 1000.
TEST(RoundingKernels, RoundToDigits) {
    ExpectResults({
        {u"ROUND(2.5,0)&ROUND(-2.5,0)", u"3-3"},
        {u"ROUND(1234.5678,-2.9)", u"1200"},
        {u"ROUND(1.005,2)&\" \"&ROUND(-1.005,2)", u"1.01 -1.01"},
        {u"ROUND(0.285,2)&\" \"&ROUND(2.675,2)", u"0.29 2.68"},
        {u"ROUND(0.1+0.2,15)=0.3", u"TRUE"},
        {u"ROUNDDOWN(-4.79,1)", u"-4.7"},
        {u"ROUNDUP(3.14159,3)", u"3.142"},
        {u"ROUNDUP(-4.3,0)", u"-5"},
        {u"TRUNC(8.9)&TRUNC(-4.3)", u"8-4"},
    });
}

// 1E300 scaled by 10^10 overflows, but has no decimals to lose, so the value itself is the answer.
// With negative digits the step may exceed the value: 5E307 is half of 1E308, so ROUND goes up to
// it and ROUNDDOWN to 0. ROUNDUP(5,-400) would need 1E400, which no double holds.
TEST(RoundingKernels, KeepTheValueWhereTheScaleOverflowsAndReachZeroOrAMultipleWhereItUnderflows) {
    ExpectResults({
        {u"ROUND(1E300,10)=1E300", u"TRUE"},
        {u"ROUND(123.456,308)", u"123.456"},
        {u"ROUND(1.5,400)", u"1.5"},
        {u"ROUNDUP(1E300,10)=1E300", u"TRUE"},
        {u"ROUNDDOWN(-1E300,10)=-1E300", u"TRUE"},
        {u"TRUNC(123.456,308)", u"123.456"},
        {u"ROUND(1.5,-1E300)&TRUNC(5,-400)&ROUNDDOWN(5E307,-308)", u"000"},
        {u"ROUND(5E307,-308)&\" \"&ROUNDUP(1E-300,-300)", u"1e+308 1e+300"},
        {u"ROUNDUP(-5,-308)", u"-1e+308"},
        {u"ROUNDUP(5,-400)", u"status 19"},
    });
}

// With matching signs CEILING moves away from zero and FLOOR toward it. ISO.CEILING ignores the
// sign of the step, so 2.5 by -2 gives 4. In doubles 0.15/0.1 falls just short of 1.5, yet MROUND
// treats it as the half and gives 0.2.
TEST(RoundingKernels, RoundToMultiples) {
    ExpectResults({
        {u"CEILING(2.5,1)&CEILING(-2.5,-1)", u"3-3"},
        {u"FLOOR(2.5,1)&FLOOR(-2.5,-1)", u"2-2"},
        {u"CEILING(0,-1)", u"#NUM!"},
        {u"FLOOR(-2,0)", u"#NUM!"},
        {u"CEILING(2,0)", u"#DIV/0!"},
        {u"ECMA.CEILING(-2.5,1)&ECMA.CEILING(-2.5,-1)", u"-2-3"},
        {u"ECMA.CEILING(2.5,-1)", u"#NUM!"},
        {u"ECMA.CEILING(0,-1)&ECMA.CEILING(5,0)&ISO.CEILING(4.3,0)", u"000"},
        {u"ISO.CEILING(-2.5)&ISO.CEILING(2.5,-2)", u"-24"},
        {u"MROUND(7,3)&MROUND(8,3)&MROUND(6,3)&MROUND(5,0)", u"6960"},
        {u"MROUND(-7,-3)&MROUND(-7.5,-5)", u"-6-10"},
        {u"MROUND(0.15,0.1)", u"0.2"},
        {u"MROUND(0,-5)", u"#NUM!"},
    });
}

// 1.1*100 is 110.00000000000001 in doubles, and a bare ceiling would make it 1.11. The tolerance
// must stay relative: 1E-300 is still rounded up to 1. At 1234567890123456.5 a unit is 0.25, so
// both neighbours are two units away and TRUNC must take the lower.
TEST(RoundingKernels, TakeWhatLiesWithinTwoUnitsOfAWholeNumberAsWhole) {
    ExpectResults({
        {u"ROUNDUP(1.1,2)", u"1.1"},
        {u"ROUNDUP(-1.1,2)", u"-1.1"},
        {u"TRUNC(4.35,2)", u"4.35"},
        {u"ROUNDDOWN(-4.35,2)", u"-4.35"},
        {u"FLOOR(0.3,0.1)", u"0.3"},
        {u"CEILING(0.07,0.01)", u"0.07"},
        {u"ECMA.CEILING(0.07,0.01)", u"0.07"},
        {u"ISO.CEILING(-0.3,0.1)", u"-0.3"},
        {u"ROUNDUP(1.000000000000004,0)&ROUNDUP(1.00000000000001,0)", u"22"},
        {u"ROUNDUP(1E-300,0)", u"1"},
        {u"TRUNC(1234567890123456.5)=1234567890123456", u"TRUE"},
    });
}

// A tolerance of 15 significant digits would be too wide: it would turn 2/3 into
// 0.666666666666667, which is above 2/3.
TEST(RoundingKernels, NeverRoundTheWrongWay) {
    ExpectResults({
        {u"ROUNDDOWN(2/3,15)>2/3", u"FALSE"},
        {u"TRUNC(SQRT(2),14)>SQRT(2)", u"FALSE"},
        {u"FLOOR(2/3,1E-15)>2/3", u"FALSE"},
        {u"ROUNDUP(1/3,15)<1/3", u"FALSE"},
        {u"CEILING(1/3,1E-15)<1/3", u"FALSE"},
        {u"TRUNC(123456789012345.6)=123456789012345", u"TRUE"},
    });
}

// Exponents beyond 32 bits must keep their parity, so 2^31+1 gives -1. MOD takes the sign of the
// divisor. ATAN2 takes x first, and the negated 0 must not act as -0, which would turn pi into
// -pi. LOG(1000) keeps the error of dividing two logarithms, unlike LOG10(1000).
TEST(BinaryKernels, ComputeTheirFunctions) {
    ExpectResults({
        {u"POWER(-2,3)&POWER(0,2)", u"-80"},
        {u"POWER(0,0)", u"#DIV/0!"},
        {u"POWER(-8,1/3)", u"#NUM!"},
        {u"POWER(-1,2^31)&POWER(-1,2^31+1)&POWER(-1,3000000000)", u"1-11"},
        {u"POWER(-0.5,POWER(10,400))", u"#NUM!"},
        {u"MOD(5,3)&MOD(-5,3)&MOD(5,-3)&MOD(-8,-3)&MOD(3,-3)", u"21-1-20"},
        {u"MOD(5,0)", u"#DIV/0!"},
        {u"QUOTIENT(-7,2)&QUOTIENT(-1,2)", u"-30"},
        {u"QUOTIENT(9000000001,3)", u"3000000000"},
        {u"QUOTIENT(1,0)", u"#DIV/0!"},
        {u"LOG(100)&LOG(8,2)", u"23"},
        {u"LOG(1000)=2.9999999999999996", u"TRUE"},
        {u"LOG(10,-2)", u"#NUM!"},
        {u"LOG(10,1)", u"#DIV/0!"},
        {u"ATAN2(-1,0)=3.141592653589793", u"TRUE"},
        {u"ATAN2(R1C1,-R1C2)", u"3.141592654", {u"-1", u"0"}},
        {u"ATAN2(0,0)", u"#DIV/0!"},
    });
}

// Both arguments are cut before they are compared, so COMBIN(5.2,5.7) is COMBIN(5,5).
// COMBIN(1029,514) still fits a double although 1029! does not.
TEST(BinaryKernels, CountEveryCombinationThatADoubleHolds) {
    ExpectResults({
        {u"COMBIN(5.5,2.7)", u"10"},
        {u"COMBIN(5.2,5.7)", u"1"},
        {u"COMBIN(200,2)", u"19900"},
        {u"COMBIN(200,198)", u"19900"},
        {u"COMBIN(56,28)=7648690600760440", u"TRUE"},
        {u"COMBIN(1029,514)", u"1.429820686e+308"},
        {u"COMBIN(1E300,1)=1E300", u"TRUE"},
        {u"COMBIN(1E300,5E299)", u"status 19"},
        {u"COMBIN(5,6)", u"#NUM!"},
        {u"COMBIN(5,-1)", u"#NUM!"},
    });
}

// From -1E308 to 1E308 the span itself overflows. RAND yields multiples of 2^-32, so one pair may
// be equal by chance; two equal pairs are far less likely.
TEST(RandomKernels, KeepToTheirBounds) {
    ExpectResults({
        {u"RANDBETWEEN(5,5)", u"5"},
        {u"RANDBETWEEN(1.2,1.4)", u"1"},
        {u"RANDBETWEEN(3,1)", u"#NUM!"},
        {u"ABS(RANDBETWEEN(-1E300,1E300))<=1E300", u"TRUE"},
        {u"RANDBETWEEN(-1E308,1E308)", u"status 19"},
        {u"AND(RAND()>=0,RAND()<1,MOD(RAND()*2^32,1)=0)", u"TRUE"},
        {u"OR(RAND()<>RAND(),RAND()<>RAND())", u"TRUE"},
    });
}

TEST(RandomKernels, DrawEachWholeNumberEquallyOften) {
    // The empty text at the end gives the last & its right operand and adds nothing to the length.
    const auto draws = Testing::ResultOf(Testing::Repeat(u"RANDBETWEEN(1,3)&", 9000) + u"\"\"");
    // An error or a status would have another length, and counting its digits would say nothing.
    // For 9000 draws the deviation is sqrt(9000*1/3*2/3), about 44.7, which gives the 400 below.
    ASSERT_EQ(draws.size(), 9000);
    // Nine standard deviations.
    for (const char16_t digit : {u'1', u'2', u'3'})
        EXPECT_NEAR(static_cast<double>(std::ranges::count(draws, digit)), 3000, 400);
}

TEST(RandomKernels, FailWithoutARandomSource) {
    // Has to stay alive for the whole loop, since the calls below are meant to meet its failure.
    const Testing::FailingRandomSource failing;
    for (const auto* formula : {u"RAND()", u"1+RANDBETWEEN(1,3)", u"RANDBETWEEN(0.5,2)"}) {
        // Starts as null for each formula, so the check after the call shows that a failure hands
        // out no string.
        BSTR out = nullptr;
        EXPECT_EQ(GetFormulaResult(1, Testing::HostText(formula), nullptr, 1, 1, nullptr, 0, &out),
                  ORVANE_EVALUATION_FAILED);
        EXPECT_EQ(out, nullptr);
    }
}

} // namespace
} // namespace Orvane
