/*
 * Answers the host's two calculation requests: the list of supported functions, and the text of
 * one computed cell. A formula is scanned into a tree, the input values are bound to that tree,
 * and only then is it evaluated and formatted. The tree points into the formula's text, so that
 * text must stay in place until the evaluation is over.
 */
#include "frame/calculation_workers.h"

#include "base/text.h"
#include "calculation/evaluation.h"
#include "calculation/function_kernel.h"
#include "formula/input_cells.h"
#include "formula/scanner.h"
#include "frame/number_format_workers.h"

#include <string_view>
#include <utility>

namespace Orvane::CalculationWorkers {
namespace {

using namespace ExcelFormulas;
using Calculation::ResultKind;

FilterStatus EvaluateFormulaToText(const Formula& root, BaseCell base, std::u16string_view numberFormat, BSTR* out) {
    auto result = Calculation::Evaluate(root, base);
    // A broken reference has a status of its own; the other error values and arrays, which have no
    // single text, share EvaluationFailed.
    if (result.Is(ResultKind::Error) && result.GetErrorCode() == ErrorConstantID::Reference)
        return FilterStatus::BadReference;
    if (result.Is(ResultKind::Error) || result.Is(ResultKind::Array)) return FilterStatus::EvaluationFailed;

    *out = ToHost(std::move(result).ToString(numberFormat));
    return FilterStatus::Ok;
}

} // namespace

HGLOBAL GetSupportedFormulaFunctions() noexcept {
    return ListOrNull([] { return AllocateStringList(Calculation::GetSupportedFunctionNames()); });
}

FilterStatus GetFormulaResult(std::uint32_t cell, const char16_t* formula, const char16_t* numberFormat,
                              std::uint32_t columns, std::uint32_t rows, const char16_t* values,
                              std::uint32_t valuesLength, BSTR* out) noexcept {
    if (!out) return FilterStatus::Failed;
    *out = nullptr;

    const auto calculate = [&] {
        if (!formula) return NumberFormatWorkers::FormatFirstValue(numberFormat, values, valuesLength, out);

        // The base cell is needed twice: to bind the values to the references, and to evaluate the
        // formula from the same place.
        const auto base = CellAtIndex(cell, columns);
        ParseTree tree;
        ScanFormula(formula, tree, ReferenceStyle::R1C1);
        const auto texts = SplitNulSeparatedList(values, valuesLength);
        BindInputValues(tree, texts, base, {columns, rows});
        return EvaluateFormulaToText(tree.root, base, numberFormat ? numberFormat : u"", out);
    };
    return StatusOf(calculate, FilterStatus::EvaluationFailed);
}

} // namespace Orvane::CalculationWorkers
