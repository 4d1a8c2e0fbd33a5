#include "formula/import_conversion.h"

#include "base/number_text.h"
#include "base/status.h"
#include "formula/function_table.h"
#include "formula/printer.h"
#include "formula/scanner.h"

#include <utility>

namespace Orvane::ExcelFormulas {
namespace {

using enum InferredResultType;

void ResolveExternalWorkbookNames(ParseTree& tree, std::span<const std::u16string_view> names,
                                  ExpansionBudget& budget) {
    for (const auto* reference : tree.references) {
        if (!reference->prefix) continue;
        const auto number = ParseInt(reference->prefix->workbook).value_or(0);
        if (number < 1 || std::cmp_greater(number, names.size())) continue;
        const auto& name = names[static_cast<std::size_t>(number) - 1];
        if (!name.empty()) reference->prefix->workbook = name;
        budget.Charge(name.size());
    }
}

InferredResultType ResultTypeOf(const Function* function) {
    if (!function || !function->record) return Undecided;
    switch (function->record->resultClass) {
    case FunctionResultClass::Number: return Number;
    case FunctionResultClass::Text:
    case FunctionResultClass::Logical:
    case FunctionResultClass::Error: return Text;
    default: return Undecided;
    }
}

/// Looks into nested groups, but never into arguments.
InferredResultType InferResultType(const Formula& group) {
    const auto children = group.children;
    if (children.size() == 1 && children.front()->kind == StringConstant::Kind) return Text;
    if (group.HasOperator(OperatorId::Concatenate)) return Text;

    for (const auto* child : children) {
        if (const auto type = ResultTypeOf(child->AsIf<Function>()); type != Undecided) return type;
    }
    for (const auto* child : children) {
        const auto* inner = child->AsIf<Formula>();
        if (const auto type = inner ? InferResultType(*inner) : Undecided; type != Undecided) return type;
    }
    return Undecided;
}

} // namespace

ImportedFormula ImportFormulaConverter::Convert(std::u16string_view a1Text, CellPosition cell,
                                                std::span<const std::u16string_view> externalWorkbookNames) {
    auto resultType = Undecided;
    try {
        ScanFormula(a1Text, tree_, ReferenceStyle::A1);
        // The host's tables have no defined names.
        if (tree_.hasName) return {};
        ResolveExternalWorkbookNames(tree_, externalWorkbookNames, nameBudget_);
        resultType = InferResultType(tree_.root);

        text_.clear();
        AppendFormula(text_, tree_, {cell.column, cell.row}, ReferenceStyle::R1C1);
        return {text_, resultType};
    } catch (const StatusError&) {
        return {{}, resultType};
    }
}

} // namespace Orvane::ExcelFormulas
