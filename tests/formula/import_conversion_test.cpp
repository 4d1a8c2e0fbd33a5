#include "formula/formula_calls.h"
#include "formula/import_conversion.h"

namespace Orvane {
namespace {

using namespace ExcelFormulas;
using namespace Testing;

TEST(ImportConversion, GivesTheHostsTextOrDropsTheFormula) {
    const std::u16string_view workbooks[] = {u"", u"Plan.xlsx", u"O'Neil.xlsx"};
    ImportFormulaConverter converter;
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

} // namespace
} // namespace Orvane
