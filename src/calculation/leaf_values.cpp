/*
 * Turns the leaves of a parse tree into values. EvaluateLeaf picks the conversion by node kind,
 * and array constants call it again for their elements, so an element's own signs and percents are
 * applied first. References pass through ReadReference, which checks that they can be calculated
 * and marks the result with its source.
 */
#include "calculation/leaf_values.h"

#include "base/status.h"
#include "calculation/operators.h"
#include "numfmt/lenient_number.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>

namespace Orvane::ExcelFormulas::Calculation {
namespace {

CalculationResult WithUnaryOperators(const Operand& node, CalculationResult value) {
    ApplyUnaryOperators(node, value);
    return value;
}

template <typename Item, typename Evaluate>
CalculationResult MakeArray(std::span<Item> items, std::size_t columnCount, Evaluate evaluate) {
    ResultArray array{.elements = {}, .columnCount = columnCount};
    array.elements.reserve(items.size());
    for (const auto& item : items)
        array.elements.push_back(evaluate(item));
    return array;
}

double ValueOf(const NumericalConstant& constant) {
    const auto number = ParseNumberText(constant.text);
    // Fail must not return, because the next line reads the optional.
    if (!number) Fail(FilterStatus::EvaluationFailed);
    return *number;
}

/// A sign reduces the array to its first element; without one, percent signs have no effect.
CalculationResult ValueOf(const ArrayConstant& array) {
    // Percent signs count here too: with one minus and one percent sign, {5,6} gives -0.05. The
    // array must have an element.
    if (!array.signs.empty()) return WithUnaryOperators(array, EvaluateLeaf(*array.elements.front()));
    return MakeArray(array.elements, array.columnCount, [](const Operand* element) { return EvaluateLeaf(*element); });
}

/// The minus signs that the text starts with negate its number wherever that stands, as in "-$5". The reference's own
/// operators act on numbers only.
CalculationResult ValueOf(const SingleCellRef& cell) {
    // For a text of minus signs alone the search finds nothing, and the minimum turns that into
    // the text's length. Otherwise substr would throw.
    const auto minusCount = std::min(cell.value.find_first_not_of(u'-'), cell.value.size());
    const auto number = ParseNumberText(cell.value.substr(minusCount));
    // Text that is no number keeps its minus signs, and the cell's own operators are not applied
    // to it.
    if (!number) return CalculationResult::FromText(cell.value);
    return WithUnaryOperators(cell, minusCount % 2 == 0 ? *number : -*number);
}

CalculationResult ValueOf(const RangeCellRef& range) {
    if (!range.signs.empty()) return ErrorConstantID::Value;
    return MakeArray(range.values, range.valueColumnCount, CalculationResult::FromText);
}

template <typename Reference>
CalculationResult ReadReference(const Reference& reference) {
    // This has to come before ValueOf, which reads the bound values.
    if (!reference.IsCalculable()) Fail(FilterStatus::NotCalculable);
    auto value = ValueOf(reference);
    // The mark lets arithmetic tell a cell's text, which counts as 0, from a string constant,
    // which is an error.
    value.SetSourceReference(&reference);
    return value;
}

} // namespace

CalculationResult EvaluateLeaf(const Operand& node) {
    switch (node.kind) {
    case NumericalConstant::Kind: return WithUnaryOperators(node, ValueOf(node.As<NumericalConstant>()));
    case StringConstant::Kind: return WithUnaryOperators(node, std::u16string(node.As<StringConstant>().text));
    case LogicalConstant::Kind: return WithUnaryOperators(node, node.As<LogicalConstant>().value);
    // Operators are left out because ApplyUnaryOperators would not change an Error anyway.
    case ErrorConstant::Kind: return node.As<ErrorConstant>().id;
    case ArrayConstant::Kind: return ValueOf(node.As<ArrayConstant>());
    case SingleCellRef::Kind: return ReadReference(node.As<SingleCellRef>());
    case RangeCellRef::Kind: return ReadReference(node.As<RangeCellRef>());
    default: Fail(FilterStatus::OperandNotEvaluable);
    }
}

} // namespace Orvane::ExcelFormulas::Calculation
