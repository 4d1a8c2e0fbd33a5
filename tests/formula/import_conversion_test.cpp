/*
 * Checks how formulas in A1 notation become the host's R1C1 text, and which result type is
 * inferred for them. A converter keeps what it learned from one call to the next, so the last test
 * compares one long-lived converter with a fresh one for each formula. AtCell writes those
 * formulas from shapes, so that the same shape comes back in many rows and columns.
 */
#include "formula/formula_calls.h"
#include "formula/import_conversion.h"

#include <numeric>
#include <string>
#include <vector>

namespace Orvane {
namespace {

using namespace ExcelFormulas;
using namespace Testing;

TEST(ImportConversion, GivesTheHostsTextOrDropsTheFormula) {
    // The number in brackets counts from 1: [2] is Plan.xlsx. The unnamed [1], the absent [4], and
    // [0] and [x] stay as they are written, while the apostrophe in the name of [3] makes the
    // converter drop the whole formula.
    const std::u16string_view workbooks[] = {u"", u"Plan.xlsx", u"O'Neil.xlsx"};
    ImportFormulaConverter converter;
    // Positions are column, then row, from 0, so {1, 2} is B3. B1 is therefore two rows up in the
    // same column, R[-2]C[0].
    ExpectAnswers([&](auto formula) { return ToUtf8(converter.Convert(ToUtf16(formula), {1, 2}, workbooks).text); },
                  {{"SUM(B1:B2)", "SUM(R[-2]C[0]:R[-1]C[0])"},
                   {"SUM(A1", ""},
                   {"Rate*2", ""},
                   {"1+A:A", ""},
                   {"[2]Sheet1!$A$1", "'[Plan.xlsx]Sheet1'!R1C1"},
                   {"[1]S!$A$1+[4]S!$A$1", "'[1]S'!R1C1+'[4]S'!R1C1"},
                   {"[3]S!$A$1", ""},
                   {"[0]S!$A$1+[x]S!$A$1", "'[0]S'!R1C1+'[x]S'!R1C1"}});
}

TEST(ImportConversion, InfersTheResultType) {
    using enum InferredResultType;
    // A concatenation makes the result Text even behind a sign or around a SUM, but inside an
    // argument of IF it leaves the type Undecided.
    const std::pair<std::u16string, InferredResultType> cases[] = {
        {u"\"a\"", Text},
        {u"SUM(A1)&B1", Text},
        {u"UPPER(A1)", Text},
        {u"ISBLANK(A1)", Text},
        {u"NA()", Text},
        {u"(A1&B1)+FOO()+SUM(A1)", Number},
        {u"1+-(A1&B1)", Text},
        {u"SUM(A:A)", Number},
        {u"1+2", Undecided},
        {u"SUM(Rate)", Undecided},
        {u"IF(A1,A1&B1,2)", Undecided},
    };
    ImportFormulaConverter converter;
    for (const auto& [formula, type] : cases)
        EXPECT_EQ(converter.Convert(formula, {0, 0}, {}).resultType, type) << ToUtf8(formula);
}

/// The formula for a cell: "#r" stands for the number of its row, "#p" for the row above, "#c" for the letters of its
/// column and "#l" for the column to its left.
std::u16string AtCell(std::u16string_view shape, CellPosition cell) {
    std::u16string formula;
    for (std::size_t index = 0; index < shape.size(); ++index) {
        // A zero stands for the missing character after the last one. It is not among the four
        // letters, so a closing "#" is copied.
        const auto next = index + 1 < shape.size() ? shape[index + 1] : u'\0';
        // A "#" before any other character is plain text, which lets shapes contain errors:
        // "#N/A#r" becomes "#N/A1" in the first row.
        if (shape[index] != u'#' || std::u16string_view(u"rpcl").find(next) == std::u16string_view::npos) {
            formula += shape[index];
            continue;
        }
        ++index;
        // Rows count from 0 but addresses from 1, so for row 4 "#r" gives 5 and "#p" gives 4. In
        // row 0 "#p" gives 0, which makes addresses such as B0.
        if (next == u'r' || next == u'p') formula += ToUtf16(std::to_string(cell.row + (next == u'r' ? 1 : 0)));
        if (next == u'c') formula += ColumnLetters(cell.column);
        // The first column has nothing to its left, so "#l" vanishes there and "#l#r+1" starts
        // with a bare number.
        if (next == u'l' && cell.column > 0) formula += ColumnLetters(cell.column - 1);
    }
    return formula;
}

TEST(ImportConversion, GivesEveryFormulaOfARememberedShapeWhatItsOwnConversionGives) {
    const std::u16string_view shapes[] = {
        u"ROUND(F#r*G#r,2)",
        u"SUM(B1:B#r)",
        u"SUM(B#p:B#r)",
        u"$A$1+A#r",
        u"A$1*#c#r/#l#p",
        u"$B#r:B$3",
        u"B#r:B3",
        u"#l#r+1",
        u"A#r%-B#r",
        u"A#r B#r:C#r",
        u"IF(A#r>0,\"x\",A#r)",
        u"SUM(ABOVE)+A#r",
        u"{1,2}+A#r",
        u"\"\"&#l#r",
        // Names, sheets, workbooks and strings that look like addresses, or change with the row.
        u"LOG#r(A#r)",
        u"LOG10(A#r)",
        u"A#r(1)",
        u"A#r.B(1)",
        u"Sheet#r!A#r",
        u"'Sheet #r'!A#r",
        u"#c#r!A1",
        u"Sheet1:Sheet2!A#r",
        u"[1]S!A#r",
        u"[#r]S!$A$1",
        u"\"A#r\"&A#r",
        u"A#r&\"(B#r)\"",
        u"A#r&\"\uFFFF\"",
        u"Rate#r*2",
        u"R#rC1",
        u"a#r",
        u"_A#r",
        u"TRUE#r",
        u"#REF!+A#r",
        u"#N/A#r",
        // Addresses that are not all plain, and formulas that fail.
        u"ABCD#r+A#r",
        u"XFD#r+A#r",
        u"A#r0000000",
        u"A#r:A",
        u"1:A#r",
        u"A#rB#r",
        u"{A#r}",
        u"SUM(A#r",
        u"A#p",
        u"A#r",
        u"A0#r",
    };
    const std::u16string_view workbooks[] = {u"Book.xlsx"};
    // These columns lie where the letters grow longer: 25 is Z, 26 is AA, 701 is ZZ and 16383 is
    // XFD.
    const std::int32_t columns[] = {0, 1, 2, 25, 26, 701, 16383};
    std::vector<std::int32_t> rows(30);
    std::iota(rows.begin(), rows.end(), 0);
    // Together with rows 0 to 29 these cross changes in the number of digits: row 8 is written 9
    // and row 9 is written 10, just as 9999998 is written 9999999 and 9999999 is written 10000000.
    rows.insert(rows.end(), {99998, 1048575, 9999997, 9999998, 9999999});

    // It must outlive all three loops. Created inside them, it would have nothing to remember and
    // the comparison would prove nothing.
    ImportFormulaConverter remembering;
    for (const auto column : columns) {
        for (const auto row : rows) {
            for (const auto shape : shapes) {
                const auto formula = AtCell(shape, {column, row});
                ImportFormulaConverter fresh;
                const auto expected = fresh.Convert(formula, {column, row}, workbooks);
                const auto found = remembering.Convert(formula, {column, row}, workbooks);
                // ASSERT ends the test at the first difference, as one wrong shape could otherwise
                // fail in every row and column.
                ASSERT_EQ(found.text, expected.text) << ToUtf8(formula) << " in " << column << "," << row;
                ASSERT_EQ(found.resultType, expected.resultType) << ToUtf8(formula) << " in " << column << "," << row;
            }
        }
    }
}

} // namespace
} // namespace Orvane
