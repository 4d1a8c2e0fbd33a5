/*
 * Converts formulas between A1 and R1C1 notation and checks both the printed text and that its
 * meaning survives. ToA1 and ToR1C1 fix the formula's cell, and ExpectRoundTrips chains them, so
 * its formulas must already be in the form the printer gives. Hand-picked cases cover references,
 * parentheses and sheet quotes. FormulaMaker then feeds random formulas through both directions
 * and the validator.
 */
#include "formula/formula_calls.h"

#include <array>
#include <random>

namespace Orvane {
namespace {

using namespace Testing;

// Seen from C5.
std::string ToA1(std::string_view formula) {
    // Cells count from 1 along the rows, and Converted assumes three columns: (15-1)/3 gives 4
    // full rows with remainder 2, thus row 5, column 3.
    return Converted(formula, ORVANE_R1C1_TO_A1, 15);
}

std::string ToR1C1(std::string_view formula) {
    return Converted(formula, ORVANE_A1_TO_R1C1, 15);
}

void ExpectRoundTrips(std::initializer_list<std::string_view> formulas) {
    for (const auto formula : formulas)
        EXPECT_EQ(ToA1(ToR1C1(formula)), formula);
}

// Rows and columns of a range are put in order separately. In $B3:A1 the rows 3 and 1 swap, while
// the fixed $B and the relative A stay where they are.
TEST(Conversion, RewritesAddresses) {
    ExpectAnswers(ToA1, {{"R[-1]C+R1C1", "C4+$A$1"}, {"R3C[+24]", "AA$3"}, {"R[1]C[1]:RC[-1]", "B5:D6"}});
    ExpectAnswers(ToR1C1, {{"A1+$A$1", "R[-4]C[-2]+R1C1"},
                           {"C5*B$3", "R[0]C[0]*R3C[-1]"},
                           {"$B3:A1", "R[-4]C2:R[-2]C[-2]"},
                           {"SUM(above,Right)", "SUM(ABOVE,RIGHT)"}});
}

// From C5, R[-5] and C[-3] both land on 0. 4294967297 is 2^32+1, and MWLQKWW is the column of that
// number, so 32-bit arithmetic would wrap either to 1 and name a real cell.
TEST(Conversion, RefusesReferencesThatNameNoCell) {
    for (const auto* formula : {"R[-5]C", "RC[-3]", "R1", "C2:C4", "R[+-1]C", "R[2147483647]C", "R4294967297C1"})
        EXPECT_EQ(ToA1(formula), "<18>") << formula;
    for (const auto* formula : {"A:C", "1:3", "A4294967297", "MWLQKWW1", "A1:A99999999999999999999999"})
        EXPECT_EQ(ToR1C1(formula), "<18>") << formula;
    // 2^31-1 is still a valid row.
    EXPECT_EQ(ToA1("R2147483647C1"), "$A$2147483647");
    // In a table of one column this cell lies in row 4294967295, too far for a relative reference.
    EXPECT_EQ(Converted("A1", ORVANE_A1_TO_R1C1, 0xFFFFFFFF, 1), "<18>");
    // A fixed address does not depend on the formula's cell, so the same cell does no harm here.
    EXPECT_EQ(Converted("$A$1", ORVANE_A1_TO_R1C1, 0xFFFFFFFF, 1), "R1C1");
}

TEST(Conversion, DropsBlanksAndIdleParentheses) {
    ExpectAnswers(ToA1, {{" 1 + - -.5", "1+--0.5"},
                         {"R1C1   R2C2", "$A$1 $B$2"},
                         {"((RC))", "C5"},
                         {"((1+2))", "(1+2)"},
                         {"SUM((1+2),(3))", "SUM(1+2,3)"},
                         {"{1 ,2+3}", "{1,2}"}});
}

// These parentheses and blanks carry meaning. Without its inner pair, LARGE((A1,B1),1) would have
// three arguments instead of a union and a number, and PI(()) would lose its empty operand.
TEST(Conversion, KeepsTheMeaning) {
    ExpectRoundTrips({"(1+2)*3<=-(4)%",
                      "ABS(-(A1+B1))",
                      "ABS((A1+B1)%)",
                      "LARGE((A1,B1),1)",
                      "F(,1,,)",
                      "PI()",
                      "()",
                      "1+()",
                      "PI(())",
                      "F((),1)",
                      "1 (2)",
                      "A1 (-B1)",
                      "A1 (Rate)",
                      "{1}+F(,1)",
                      "(A1,(B1)<1)",
                      "(A1,-(B1)*2,C1)",
                      "(A1:B2,(C1) D1)",
                      R"(IF(A1<>"",SUM(B1:$C$2,-D1%),"a""b"&#DIV/0!))",
                      R"(-{1,-2%;"""",FALSE})",
                      "Book1!Rate*x"});
}

// A pair of parentheses marks the colon as an operator between two operands. It moves to the right
// operand, since plain $A$1:$B$2 would scan as one range.
TEST(Conversion, KeepsOperandsOfARangeOperatorApart) {
    ExpectAnswers(ToA1, {{"(R1C1):R2C2", "$A$1:($B$2)"},
                         {"R1C1 :-R2C2", "$A$1:(-$B$2)"},
                         {"(R1C1):ABOVE", "$A$1:(ABOVE)"},
                         {"R1C1:R2C2:R3C3", "$A$1:$B$2:$C$3"},
                         {"(R1C1:R2C2):R3C3", "$A$1:$B$2:$C$3"}});
    // Likewise 1:2 and A:B without parentheses would read as whole rows and whole columns.
    ExpectAnswers(ToR1C1, {{"(A1):B2", "R[-4]C[-2]:(R[-3]C[-1])"}, {"(1):2", "1:(2)"}, {"(A):B", "A:(B)"}});
    // Names that only their neighbours keep from being references.
    ExpectRoundTrips({"A4:+1", "TRUE:B18:-1", "Sheet1!A1:Sheet1!B2", "(1,--D7:-B29&(1))"});
}

// Not formulas, but a host may convert before it validates: they must not come back as valid ones.
TEST(Conversion, KeepsOperandsInARowApart) {
    // Without the blank, 1 2 would become the number 12.
    ExpectRoundTrips({"1 2", "(A1)B1", "(Rate)(1+2)", "A1 F(1)", R"("a" {1})"});
}

/// Formulas of every shape, valid or not, from a few pieces.
class FormulaMaker {
public:
    std::string Make(int depth = 0) {
        // One piece after the other, so that every compiler makes the same formulas.
        std::string made;
        // Beyond depth 4 only a reference or a constant is made, which ends the recursion. Picks 5
        // and 6 both reach the default, so operators come up twice as often as any other shape.
        switch (depth > 4 ? 0 : Pick(7)) {
        case 0: made = Pick(2) == 0 ? Reference() : std::string(Choose(Constants)); break;
        case 1: made = '(' + Make(depth + 1) + ')'; break;
        case 2:
            made = '(' + Make(depth + 1) + ',';
            made += Make(depth + 1) + ')';
            break;
        case 3:
            made = Choose(Functions);
            made += '(' + Arguments(depth) + ')';
            break;
        case 4: made = "()"; break;
        default:
            made = Make(depth + 1);
            made += Choose(Operators);
            made += Make(depth + 1);
            break;
        }
        // The sign goes in front of the whole piece and may bind to its first operand only, which
        // is one more shape to test.
        if (Pick(7) == 0) made = std::string(Choose(Signs)) + made;
        return Pick(10) == 0 ? made + '%' : made;
    }

private:
    static constexpr std::array<std::string_view, 12> Constants{
        "1", ".5", "1E3", "TRUE", "#N/A", R"("a""b")", R"("")", "{1,2;3,4}", R"({-1,"x"})", "Rate", "Book1!Rate", "A"};
    // Some of these names need their quotes and some are bare, so the printer has to decide in
    // both directions.
    static constexpr std::array<std::string_view, 6> Sheets{"Sheet2!", "'My Sheet'!", "'2020'!",
                                                            "a/b!",    "'Jan:Mar'!",  "'[1]S'!"};
    static constexpr std::array<std::string_view, 5> Functions{"SUM", "IF", "ABS", "G.H", "PI"};
    // The blank is an operator too, and the last two put a sign straight after a range or blank
    // operator, where the printer must add parentheses or keep the gap.
    static constexpr std::array<std::string_view, 16> Operators{"+",  "-",  "*", "/", "^", "&", "=",  "<>",
                                                                "<=", ">=", "<", ">", ":", " ", ":-", " -"};
    static constexpr std::array<std::string_view, 3> Signs{"-", "+", "--"};
    static constexpr std::array<std::string_view, 5> Words{"ABOVE", "LEFT", "RIGHT", "BELOW", "above"};

    std::string Reference() {
        if (Pick(20) == 0) return std::string(Choose(Words));
        auto reference = Address();
        if (Pick(3) == 0) reference += ':' + Address();
        return Pick(6) == 0 ? std::string(Choose(Sheets)) + reference : reference;
    }

    // Columns A to D and rows 1 to 30 keep each address within the limits, so a refusal comes from
    // how pieces combine.
    std::string Address() {
        auto address = Dollar();
        address += static_cast<char>('A' + Pick(4));
        address += Dollar();
        return address + std::to_string(1 + Pick(30));
    }

    std::string Dollar() { return Pick(3) == 0 ? "$" : ""; }

    // Makes zero to three arguments and leaves about one in seven empty. The commas are written
    // regardless, so shapes like F(,1,) occur.
    std::string Arguments(int depth) {
        std::string arguments;
        for (auto count = Pick(4); count > 0; --count) {
            if (Pick(7) != 0) arguments += Make(depth + 1);
            if (count > 1) arguments += ',';
        }
        return arguments;
    }

    template <std::size_t Size>
    std::string_view Choose(const std::array<std::string_view, Size>& pieces) {
        return pieces[Pick(Size)];
    }

    // Uses the remainder because the standard distributions may give different numbers in each
    // library. The count must not be 0.
    std::size_t Pick(std::size_t count) { return random_() % count; }

    // The fixed seed brings the same formulas in each run, so a failure can be repeated.
    std::mt19937 random_{2024};
};

// Stops at the first failure, so that one bad formula does not flood the log.
TEST(Conversion, PrintsWhatScansBackAsTheSameFormula) {
    FormulaMaker maker;
    for (int count = 0; count < 2000 && !HasFailure(); ++count) {
        const auto formula = maker.Make();
        // No made formula starts with <, so that character can only be the beginning of a status.
        const auto r1c1 = ToR1C1(formula);
        // Such as the whole columns `TRUE:A`.
        if (r1c1.starts_with('<')) continue;
        const auto a1 = ToA1(r1c1);
        // The first conversion may drop blanks and parentheses, so its result is compared and not
        // the made formula.
        EXPECT_EQ(ToR1C1(a1), r1c1) << formula;
        // Four characters hold "vali" or a status such as <11>. The position after it may shift
        // when blanks are dropped.
        EXPECT_EQ(Validated(a1).substr(0, 4), Validated(formula).substr(0, 4)) << formula << " as " << a1;
    }
}

// Rate/'Sheet2'!A1 keeps its quotes, because a bare sheet name may contain a slash, as in a/b!A1,
// and would swallow Rate.
TEST(Conversion, QuotesASheetUnlessItScansBackBare) {
    ExpectRoundTrips({"Sheet2!A1", "Sheet2!A1:$B$2", "a/b!A1", "A1/Sheet2!A1", "Rate+Sheet2!A1", "'My Sheet'!A1",
                      "'2020'!A1", "'Übersicht'!A1", "'a(b'!A1", "'a b''s'!A1", "'Jan:Mar'!A1", "'[a b''s]Sheet1'!A1",
                      "Rate/'Sheet2'!A1", "Sheet2!$A$1", "Sheet2!A$1", "SUM(Sheet2!$A1:B$2)"});
    ExpectAnswers(ToR1C1, {{"'Sheet2'!$A$1", "Sheet2!R1C1"}, {"[1]Sheet1!$A$1", "'[1]Sheet1'!R1C1"}});
    ExpectAnswers(ToA1, {{"'Sheet2'!R1C1", "Sheet2!$A$1"}});
}

// A quoted sheet may hold no "/", and a bare one no quote.
TEST(Conversion, RefusesASheetThatScansBackInNoForm) {
    // Brackets call for quotes and a slash rules them out, so [1]a/b has no form left and is
    // refused.
    ExpectAnswers(ToA1, {{"a/b!R1C1", "a/b!$A$1"},
                         {"bc/!R1C[1]:R[2]C3", "bc/!D$1:$C7"},
                         {R"(-a#/";!RC)", "<18>"},
                         {"[1]a/b!RC", "<18>"},
                         {R"('a#";'!R[0]C[0])", R"('a#";'!C5)"}});
    for (const auto* formula : {"a/b!R1C1", "bc/!R1C[1]:R[2]C3", R"('a#";'!R[0]C[0])"})
        EXPECT_EQ(ToR1C1(ToA1(formula)), formula);
}

TEST(Conversion, ChecksTheDirectionBeforeTheText) {
    // The text is incomplete as well, so the status shows which check comes first.
    EXPECT_EQ(Converted("1+", 3), "<8>");
    EXPECT_EQ(ToA1("1+"), "<11>");
}

} // namespace
} // namespace Orvane
