/*
 * Runs a formula as the host would and reduces every outcome to one text. If GetFormulaResult
 * gives no text, SpellOut evaluates the formula again through the scanner and evaluator to name
 * the error value or array. If that has no text either, the status number is the result.
 */
#include "calculation/expect_results.h"

#include "base/text.h"
#include "base/utf8.h"
#include "calculation/evaluation.h"
#include "formula/input_cells.h"
#include "formula/scanner.h"
#include "support/host.h"

#include <gtest/gtest.h>

#include <optional>

namespace Orvane::Testing {
namespace {

using namespace ExcelFormulas;

/// None when there is no value, or one without a text.
std::optional<std::u16string> SpellOut(const std::u16string& formula, const std::vector<std::u16string>& values) {
    const std::vector<std::u16string_view> texts(values.begin(), values.end());
    // Cells count from one along the rows: (5 - 1) * 6 + 3 = 27 is R5C3.
    const auto base = CellAtIndex(OwnCell, TableColumns);
    try {
        ParseTree tree;
        ScanFormula(formula, tree, ReferenceStyle::R1C1);
        BindInputValues(tree, texts, base, {TableColumns, TableRows});
        return Calculation::Evaluate(tree.root, base).ToString();
    } catch (const StatusError&) {
        return std::nullopt;
    }
}

} // namespace

std::u16string ResultOf(const std::u16string& formula, const std::vector<std::u16string>& values) {
    std::u16string buffer;
    // Each value ends in a NUL, the last one too, so that empty values still count.
    for (const auto& value : values)
        buffer += value + u'\0';

    BSTR out = nullptr;
    const auto status = GetFormulaResult(OwnCell, HostText(formula), nullptr, TableColumns, TableRows, HostText(buffer),
                                         static_cast<std::uint32_t>(buffer.size()), &out);
    const auto shown = TakeString(out);
    // A text must come back exactly when the status is a success.
    EXPECT_EQ(shown.has_value(), status == ORVANE_OK);
    if (shown) {
        EXPECT_FALSE(shown->starts_with(u'#')) << "An error value reached the host as a success.";
        return *shown;
    }

    if (const auto value = SpellOut(formula, values)) {
        // Only #REF! has a status of its own; other error values and arrays share one.
        EXPECT_EQ(status, value == u"#REF!" ? ORVANE_BAD_REFERENCE : ORVANE_EVALUATION_FAILED);
        return *value;
    }
    std::u16string failure = u"status ";
    AppendInteger(failure, status);
    return failure;
}

void ExpectResults(std::initializer_list<ResultCase> cases) {
    for (const auto& [formula, result, values] : cases) {
        SCOPED_TRACE(ToUtf8(formula));
        EXPECT_EQ(ToUtf8(ResultOf(formula, values)), ToUtf8(result));
    }
}

} // namespace Orvane::Testing
