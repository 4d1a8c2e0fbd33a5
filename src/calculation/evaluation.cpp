#include "calculation/evaluation.h"

#include "base/status.h"
#include "calculation/function_kernel.h"
#include "calculation/leaf_values.h"
#include "calculation/operators.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ranges>
#include <span>
#include <utility>
#include <vector>

namespace Orvane::ExcelFormulas::Calculation {
namespace {

/// A run of a group's children.
using Terms = std::span<const ParseTreeNode* const>;

/// From the loosest to the tightest. An expression is never split at None: an operand, or the range operator.
enum class OperatorPrecedence : std::uint8_t { Comparison, Concatenation, Sum, Product, Power, Reference, None };

OperatorPrecedence PrecedenceOf(const ParseTreeNode* term) {
    const auto* infix = term->AsIf<Operator>();
    if (!infix) return OperatorPrecedence::None;
    if (OperatorTable[infix->id].category == OperatorCategory::Comparison) return OperatorPrecedence::Comparison;
    switch (infix->id) {
    case OperatorId::Concatenate: return OperatorPrecedence::Concatenation;
    case OperatorId::Plus:
    case OperatorId::Minus: return OperatorPrecedence::Sum;
    case OperatorId::Multiply:
    case OperatorId::Divide: return OperatorPrecedence::Product;
    case OperatorId::Power: return OperatorPrecedence::Power;
    case OperatorId::Union:
    case OperatorId::Intersection: return OperatorPrecedence::Reference;
    default: return OperatorPrecedence::None;
    }
}

OperatorPrecedence LoosestPrecedence(Terms terms) {
    return std::ranges::min(terms | std::views::transform(PrecedenceOf));
}

/// Whether the terms are one operand or can be split; the parts are checked only when their turn comes.
bool IsExpression(Terms terms) {
    if (terms.size() == 1) return terms.front()->kind != Operator::Kind;
    // Searched from the right, where a chain is taken apart, so that no term is passed again and again.
    const auto splits = [](const auto* term) { return PrecedenceOf(term) != OperatorPrecedence::None; };
    return terms.size() % 2 != 0 && std::any_of(terms.rbegin(), terms.rend(), splits);
}

/// Walks the parse tree with the values on a stack of its own. It recurses once for each precedence in a group, never
/// along a chain of operators, so its depth is bounded by MaximumNesting.
///
/// Each step leaves one value on top and answers false when that is an Error. No operator or function survives an
/// Error, so it is then the formula's value, and the steps return without tidying up.
class Evaluator {
public:
    explicit Evaluator(BaseCell cell) : context_(cell) { values_.reserve(UsualDepth); }

    CalculationResult Run(const Formula& root) {
        PushGroup(root);
        return std::move(values_.back());
    }

private:
    static constexpr std::size_t UsualDepth = 8;

    bool PushOperand(const Operand& node) {
        if (const auto* group = node.AsIf<Formula>()) return PushGroup(*group);
        if (const auto* function = node.AsIf<Function>()) return PushCall(*function);
        return PushLeaf(node);
    }

    bool PushGroup(const Formula& group) {
        if (!IsExpression(group.children)) Fail(FilterStatus::EvaluationFailed);
        return PushExpression(group.children) && ApplyUnary(group);
    }

    /// Splits at all operators of the loosest precedence, pushes the parts from right to left, and folds them from left
    /// to right.
    bool PushExpression(Terms terms) {
        if (terms.size() == 1) return PushOperand(terms.front()->As<Operand>());

        const auto loosest = LoosestPrecedence(terms);
        auto left = terms;
        for (auto at = terms.size(); at-- > 0;) {
            if (PrecedenceOf(terms[at]) != loosest) continue;
            const auto right = left.subspan(at + 1);
            left = left.first(at);
            if (!IsExpression(left) || !IsExpression(right)) Fail(FilterStatus::EvaluationFailed);
            if (!PushExpression(right)) return false;
        }
        return PushExpression(left) && Fold(terms, loosest);
    }

    bool PushCall(const Function& function) {
        const auto* kernel = function.record ? FindFunctionKernel(*function.record) : nullptr;
        if (!kernel) Fail(FilterStatus::NotCalculable);

        for (const auto* argument : function.arguments) {
            if (const auto* group = argument->AsIf<Formula>(); group && group->children.empty())
                values_.emplace_back();
            else if (!PushOperand(*argument))
                return false;
        }
        Calculate(*kernel, function.arguments.size());
        return ApplyUnary(function);
    }

    // The next three hold values. Inlined, they would enlarge each of the two thousand frames of the deepest formula.

    [[gnu::noinline]] bool PushLeaf(const Operand& node) {
        values_.push_back(EvaluateLeaf(node));
        return TopIsNoError();
    }

    /// The leftmost operand is on top.
    [[gnu::noinline]] bool Fold(Terms terms, OperatorPrecedence precedence) {
        for (const auto* term : terms) {
            if (PrecedenceOf(term) != precedence) continue;
            auto& right = values_[values_.size() - 2];
            right = ApplyBinaryOperator(term->As<Operator>().id, std::move(values_.back()), right);
            values_.pop_back();
            if (!TopIsNoError()) return false;
        }
        return true;
    }

    [[gnu::noinline]] void Calculate(const FunctionKernel& kernel, std::size_t argumentCount) {
        auto result = kernel.Calculate({std::span(values_).last(argumentCount), context_});
        values_.resize(values_.size() - argumentCount);
        values_.push_back(std::move(result));
    }

    bool ApplyUnary(const Operand& node) {
        ApplyUnaryOperators(node, values_.back());
        return TopIsNoError();
    }

    bool TopIsNoError() const { return !values_.back().Is(ResultKind::Error); }

    EvaluationContext context_;
    std::vector<CalculationResult> values_;
};

} // namespace

CalculationResult Evaluate(const Formula& root, BaseCell cell) {
    return Evaluator(cell).Run(root);
}

} // namespace Orvane::ExcelFormulas::Calculation
