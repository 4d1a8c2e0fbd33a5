/*
 * Checks which formulas are accepted and where the others are blamed. Validated answers "valid" or
 * a status in angle brackets followed by an index into the formula, counted from 0. ExpectValid
 * and ExpectFaults run lists of formulas through it in one notation. Status 11 marks faults of
 * syntax and status 20 a wrong number of arguments, and the exact index is part of what the tests
 * hold fixed.
 */
#include "formula/formula_calls.h"

namespace Orvane {
namespace {

using namespace Testing;

void ExpectValid(std::uint32_t mode, std::initializer_list<std::string_view> formulas) {
    for (const auto formula : formulas)
        EXPECT_EQ(Validated(formula, mode), "valid") << formula;
}

void ExpectFaults(std::uint32_t mode, std::initializer_list<Case> cases) {
    ExpectAnswers([mode](auto formula) { return Validated(formula, mode); }, cases);
}

TEST(Validation, AcceptsEachKindOfOperand) {
    // Brackets, commas and quotes inside a string or a quoted sheet name do not count as
    // structure, and a doubled quote stands for one. TRUEX passes as a name here, although an
    // array refuses it.
    ExpectValid(A1, {"",
                     "12",
                     "1.",
                     ".5",
                     "1.5E-3",
                     "TRUE",
                     "TRUEX",
                     "#N/A",
                     "#GETTING_DATA",
                     R"("a""(,}'")",
                     "x_2",
                     "Book1!Rate",
                     "left",
                     "$A$1",
                     "A1:B2",
                     "A:C",
                     "$1:$3",
                     "Sheet1!A1",
                     "Sheet2!$A$1",
                     "Sheet2!A$1",
                     "Sheet2!$A1:B2",
                     "SUM(Sheet2!$A$1:$B$3)",
                     "a/b!$A$1",
                     "'My Sheet'!$A$1",
                     "'a (b, ''c'''!A1",
                     "[1]Sheet1!A1",
                     "'[My Book]a:b'!A1",
                     "a/b!A1",
                     R"({-1,--2;"a""b",TRUE})"});
    // R and C alone are complete references, and an offset may carry more than one sign, as in
    // R[+-1]C.
    ExpectValid(R1C1, {"R1C1", "R[-1]C", "RC[+2]", "R", "C", "R1:R3", "C2:C4", "R[+-1]C", "Sheet1!R[1]C"});
}

TEST(Validation, AcceptsOperatorsAndArguments) {
    // Arguments may be empty, so F(,) passes. A space after the opening parenthesis passes before
    // a number, as in SUM( 1), but not before an address: SUM( A1) is refused further down.
    ExpectValid(A1, {" 1 + -2", "+-A1", "5%%", "1<=2<>3>=4", "A1 B1", "A1 (B1)", "(A1,B1)", "(G(a),-H(b))", "F()",
                     "F(,)", "SUM( 1)", "SUM(1, A1)", "IF(a+G(b),c)", R"(IF("a"&b,{1,2},"c"))", "{1,2}+{3}"});
}

TEST(Validation, BlamesUnbalancedStructure) {
    // An opening parenthesis without a partner is blamed itself. In "(1+(2)+(3" two are open at
    // the end, and the answer is 7, the later one.
    ExpectFaults(A1, {{"SUM(A1", "<11>3"},
                      {"(1+(2)+(3", "<11>7"},
                      {"A1)", "<11>2"},
                      {"A1,B1", "<11>2"},
                      {"{1,{2}}", "<11>3"},
                      {"1}", "<11>1"},
                      {"1+\"a", "<11>1"},
                      {"1+{'}", "<11>1"}});
}

TEST(Validation, BlamesTheStartOfWhatNoOperandCovers) {
    // The index is not always that of the bad operand: in "1+1e" it is 1, the plus before it, but
    // in "F(1,2x)" it is 4, the 2 itself.
    ExpectFaults(A1, {{"  ", "<11>0"},
                      {"1+", "<11>1"},
                      {"5 %", "<11>1"},
                      {"A1;B1", "<11>0"},
                      {"F( )", "<11>2"},
                      {"F(a, )", "<11>3"},
                      {"F(1,2x)", "<11>4"},
                      {"1+1e", "<11>1"},
                      {"1.2.3", "<11>0"},
                      {"#NUX!", "<11>0"},
                      {"$A", "<11>0"},
                      {"Sheet1!a.b", "<11>0"},
                      {"'a/b'!A1", "<11>0"},
                      {"'a*'!A1", "<11>0"},
                      {"'O''Neil'!A1", "<11>0"},
                      {"'a b'':c'!A1", "<11>0"},
                      {"'a b:c'!A1", "<11>0"},
                      {"[My Book]a!A1", "<11>0"},
                      {"[Book1!x]Sheet1!A1", "<11>0"}});
    ExpectFaults(R1C1, {{"1+R[1", "<11>1"}, {"R[]C", "<11>0"}, {"$A$1", "<11>0"}, {"Sheet1!", "<11>0"}});
}

TEST(Validation, BlamesOperatorsAndOperandsOutOfTurn) {
    // The last case has two faults, the leading star at 0 and "2x" at 4, and the one inside the
    // parentheses is reported.
    ExpectFaults(A1, {{"=A1", "<11>0"},
                      {"1=<2", "<11>2"},
                      {"1<>=2", "<11>2"},
                      {"1+ - *2", "<11>5"},
                      {"SUM( A1)", "<11>3"},
                      {"1 2", "<11>1"},
                      {"(1)(2)", "<11>4"},
                      {"F(1,_x.G(2))", "<11>5"},
                      {"(1,)", "<11>2"},
                      {"*1+(2x)", "<11>4"}});
}

TEST(Validation, BlamesArrayElements) {
    // Rows must be equally long. In "{1,2;3}" the short row is blamed at its element, index 5, but
    // in "{1,2;3;4x}" the stray x at 8 is reported instead of the short row. When "1+" stands
    // before the array, the answer is the index of the plus, 1.
    ExpectFaults(A1, {{"{1,2;3}", "<11>5"},
                      {"{1;2,3%;4,5,6}", "<11>6"},
                      {"{1,2;3;4x}", "<11>8"},
                      {"{1e+}", "<11>3"},
                      {"{1,TRU}", "<11>3"},
                      {"{TRUEX}", "<11>5"},
                      {"{#X}", "<11>2"},
                      {"{#N/B}", "<11>1"},
                      {"{x}", "<11>0"},
                      {"1+{1, 2}", "<11>1"},
                      {"1+{1,}", "<11>1"},
                      {"1+{-TRUE}", "<11>1"},
                      {R"(1+{"a,b"})", "<11>1"},
                      {"1+(2)+{1x}", "<11>2"}});
}

TEST(Validation, CountsTheArgumentsOfKnownFunctions) {
    // An empty argument list passes even for functions that need arguments. IF(,) counts as two
    // arguments, although both are empty.
    ExpectValid(A1, {"FOO(1,2,3)", "abs()", "VLOOKUP()", "SUM(1,2,3,4,5)", "IF(,)", "PI()", "{1}+IF(,1)"});
    // IF(1) is blamed at its closing parenthesis, index 4. In ABS(PI(1),2) both calls have a wrong
    // count, and the answer is 11, the end of the outer one. In the last case the syntax fault at
    // 8 wins over the wrong count before it.
    ExpectFaults(A1, {{"IF(1)", "<20>4"},
                      {"1+ABS(1,2)%", "<20>10"},
                      {"HEX2BIN(1)", "<20>9"},
                      {"ABS(PI(1),2)", "<20>11"},
                      {"IF(1)+(1 2)", "<11>8"}});
}

TEST(Validation, ReadsA1InEveryModeButOne) {
    // R1C1 mode refuses $A$1 with <11>0, so "valid" shows that 257 is read as A1.
    EXPECT_EQ(Validated("$A$1", 257), "valid");
}

} // namespace
} // namespace Orvane
