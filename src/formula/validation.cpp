#include "formula/validation.h"

#include "formula/function_table.h"

namespace Orvane::ExcelFormulas {
namespace {

/// The first node that breaks the alternation of operands and operators, or null. An operator is built only together
/// with its right operand, so no group ends with one.
const ParseTreeNode* FindMisplacedNode(const ParseTreeNode& node) {
    if (const auto* function = node.AsIf<Function>()) {
        for (const auto* argument : function->arguments) {
            if (const auto* misplaced = FindMisplacedNode(*argument)) return misplaced;
        }
    } else if (const auto* group = node.AsIf<Formula>()) {
        bool operatorExpected = false;
        for (const auto* child : group->children) {
            if ((child->kind == Operator::Kind) != operatorExpected) return child;
            if (const auto* misplaced = FindMisplacedNode(*child)) return misplaced;
            operatorExpected = !operatorExpected;
        }
    }
    return nullptr;
}

} // namespace

std::optional<FormulaFault> Validate(const ParseTree& tree) {
    if (const auto* misplaced = FindMisplacedNode(tree.root))
        return FormulaFault{FilterStatus::SyntaxError, misplaced->position};

    for (const auto* function : tree.functions) {
        if (function->record && !function->record->Accepts(function->arguments.size()))
            return FormulaFault{FilterStatus::WrongArgumentCount, function->endPosition};
    }
    return std::nullopt;
}

} // namespace Orvane::ExcelFormulas
