/*
 * Checks functions that fold arguments, ranges and arrays into one value, by giving ExpectResults
 * formulas with their expected answers. A row may end with cell texts, handed out in the order in
 * which the formula mentions cells, so two mentions of R1C1 can hold different texts. The same
 * value appears in several places because an argument, a lone cell, a range and an array follow
 * different rules.
 */
#include "calculation/expect_results.h"

#include <gtest/gtest.h>

namespace Orvane {
namespace {

using Testing::ExpectResults;

// In the second row the range gives 3 and skips its TRUE, but the lone cell's TRUE counts as 1,
// hence 4. 1E308+1E308 exceeds a double, so AVERAGE cannot divide a plain sum at the end.
TEST(AggregateKernels, ReadArgumentsButPassOverTheTextsOfARange) {
    ExpectResults({
        {uR"(SUM("3",TRUE,4,"x",))", u"8"},
        {u"SUM(R1C1:R1C3,R1C4)", u"4", {u"3", u"TRUE", u"x", u"TRUE"}},
        {uR"(SUM({1,"2",TRUE,#N/A}))", u"1"},
        {u"SUM()", u"status 9"},
        {uR"(SUMSQ(3,{4,"5",TRUE}))", u"25"},
        {u"SUMSQ(1,TRUE)", u"#VALUE!"},
        {u"SUMSQ(1,)", u"#VALUE!"},
        {uR"(AVERAGE(1,"2",TRUE,"x","",))", u"1"},
        {u"AVERAGE(R1C1:R1C4)", u"3", {u"2", u"x", u"", u"4"}},
        {u"AVERAGE(7,7,7)=7", u"TRUE"},
        {u"AVERAGE(1E308,1E308)=1E308", u"TRUE"},
        {u"AVERAGE(R1C1)", u"#DIV/0!", {u""}},
        {u"AVERAGE()", u"#DIV/0!"},
    });
}

// Starting from 0 instead would make the MIN of Price, 4 and 7 zero, and the MAX of -5 and -3 as
// well.
TEST(AggregateKernels, StartFromTheFirstValueTheyTake) {
    ExpectResults({
        {u"MIN(R1C1:R3C1)", u"4", {u"Price", u"4", u"7"}},
        {u"PRODUCT(R1C1:R3C1)", u"28", {u"Price", u"4", u"7"}},
        {uR"(MAX({"a",-5,-3,TRUE}))", u"-3"},
        {u"MINA(,7,{TRUE})&MAXA(-7,{FALSE})", u"7-7"},
        {uR"(MIN(5,"x"))", u"0"},
        {uR"(MAX(-5,"2"))", u"2"},
        {uR"(PRODUCT("x",3,{"2",TRUE}))", u"6"},
        {uR"(PRODUCT(,)&MAX({"a"}))", u"00"},
        {u"MAX(1,(0-8)^0.5,2)", u"status 19"},
    });
}

// Unlike SUM, COUNT passes over a lone cell's TRUE.
TEST(AggregateKernels, Count) {
    ExpectResults({
        {uR"(COUNT(1,"2",TRUE,"x",))", u"3"},
        {u"COUNT(R1C1:R1C4,R1C5)", u"1", {u"1", u"TRUE", u"x", u"", u"TRUE"}},
        {u"COUNTA(R1C1:R1C4)", u"3", {u"1", u"TRUE", u"x", u""}},
        {uR"(COUNTA("x","",,{#N/A,"y",""}))", u"3"},
        {u"COUNTBLANK(R1C1:R1C3)&COUNTBLANK(R1C1)", u"21", {u"", u"0", u"", u""}},
        {uR"(COUNTBLANK(""))", u"#VALUE!"},
    });
}

// 2^53-1 is accepted and 2^53 refused. 171! overflows a double, so MULTINOMIAL(170,1) cannot come
// from whole factorials.
TEST(IntegerKernels, AreExactAsFarAsADoubleIs) {
    ExpectResults({
        {uR"(GCD(12.7,"18",0))", u"6"},
        {u"GCD(0,0)", u"0"},
        {u"GCD(6000000000,9000000000)", u"3000000000"},
        {u"GCD(9007199254740991,6361)", u"6361"},
        {u"GCD(9007199254740992,2)", u"#NUM!"},
        {u"GCD(-0.5,TRUE)", u"#NUM!"},
        {u"GCD(TRUE,-1)", u"#VALUE!"},
        {u"GCD({4},2)", u"#VALUE!"},
        {u"LCM(4,6,10)", u"60"},
        {u"LCM(65536,65537)", u"4295032832"},
        {u"LCM(4503599627370496,3)", u"#NUM!"},
        {u"LCM(0,5)&LCM(5,0)&LCM(0)", u"000"},
        {u"LCM(0,0)", u"#DIV/0!"},
        {u"LCM(0,0,)", u"#VALUE!"},
        {u"MULTINOMIAL(2.9,{3.9,4.9})", u"1260"},
        {uR"(MULTINOMIAL(1,"2"))", u"#VALUE!"},
        {u"MULTINOMIAL(-1)", u"#NUM!"},
        {u"MULTINOMIAL(100,80)", u"3.00773831e+52"},
        {u"MULTINOMIAL(100,80)=COMBIN(180,80)", u"TRUE"},
        {u"MULTINOMIAL(170,1)", u"171"},
        {u"MULTINOMIAL(3000000000)", u"1"},
        {u"MULTINOMIAL(1E300,1E300)", u"status 19"},
    });
}

// SERIESSUM lets an empty cell use up its power: 1*2^1 + 0*2^4 + 5*2^7 = 642. SUMXMY2 drops a pair
// if either side is no number, which leaves 1+4.
TEST(SeriesKernels, WalkTheirArraysInStep) {
    ExpectResults({
        {u"SUMX2MY2({2,3},{1;2})", u"8"},
        {u"SUMX2PY2({1,2},{3,4})", u"30"},
        {uR"(SUMXMY2({2,"a",3,9},{1,7,5,TRUE}))", u"5"},
        {u"SUMXMY2({1,2},{1,2,3})", u"#N/A"},
        {u"SUMXMY2({1},1)", u"#VALUE!"},
        {uR"(SUMXMY2({"a"},{1}))", u"#DIV/0!"},
        {u"SERIESSUM(2,1,3,R1C1:R3C1)", u"642", {u"1", u"", u"5"}},
        {u"SERIESSUM(2,3,1,R1C1)", u"40", {u"5"}},
        {u"SERIESSUM(2,1,1,R1C1)", u"#VALUE!", {u"TRUE"}},
        {uR"(SERIESSUM(2,"1",1,R1C1))", u"#VALUE!", {u"1"}},
        {u"SERIESSUM(2,1,1,{1,2})", u"#VALUE!"},
    });
}

} // namespace
} // namespace Orvane
