/*
 * Computes infix, sign and percent operators on evaluated values. Basic arithmetic first converts
 * both operands through ArithmeticOperand, while powers, concatenation and comparisons each have
 * their own route. Operands that do not fit become error values in the result. Unary operators
 * change the value in place instead of making a new one.
 */
#include "calculation/operators.h"

#include "base/number_text.h"
#include "platform/math_library.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>

namespace Orvane::ExcelFormulas::Calculation {
namespace {

/// The text of a cell counts as 0; any other text is no operand.
std::optional<double> ArithmeticOperand(const CalculationResult& value) {
    if (value.Is(ResultKind::Number) || value.Is(ResultKind::Logical)) return value.ToNumber();
    // A string constant has no source reference and so falls through to the error: a cell holding
    // "abc" plus 1 is 1, but "abc" + 1 is "#VALUE!".
    if (value.Is(ResultKind::Text) && value.SourceReference()) return 0;
    return std::nullopt;
}

template <typename Operation>
CalculationResult ApplyNumericOperation(const CalculationResult& left, const CalculationResult& right,
                                        Operation operation) {
    const auto x = ArithmeticOperand(left);
    const auto y = ArithmeticOperand(right);
    if (!x || !y) return ErrorConstantID::Value;
    // The operation may return a plain double or, like Divide, a result that can be an error; both
    // convert to the return type.
    return operation(*x, *y);
}

CalculationResult Divide(double dividend, double divisor) {
    // Negative zero compares equal to 0 and is caught too.
    if (divisor == 0) return ErrorConstantID::DivisionByZero;
    return dividend / divisor;
}

CalculationResult PowerOperation(const CalculationResult& left, const CalculationResult& right) {
    // Stricter than the other arithmetic: logicals and the text of cells are refused here.
    if (!left.Is(ResultKind::Number) || !right.Is(ResultKind::Number)) return ErrorConstantID::Value;
    return RaiseToPower(left.GetNumber(), right.GetNumber());
}

CalculationResult ConcatenateOperation(CalculationResult&& left, const CalculationResult& right) {
    // The left text grows in place, or a long chain would take quadratic time.
    auto text = std::move(left).ToString();
    text += right.ToString();
    return text;
}

} // namespace

// Only concatenation moves from the left operand; the other operators just read it.
CalculationResult ApplyBinaryOperator(OperatorId id, CalculationResult&& left, const CalculationResult& right) {
    switch (id) {
    case OperatorId::Plus: return ApplyNumericOperation(left, right, std::plus{});
    case OperatorId::Minus: return ApplyNumericOperation(left, right, std::minus{});
    case OperatorId::Multiply: return ApplyNumericOperation(left, right, std::multiplies{});
    case OperatorId::Divide: return ApplyNumericOperation(left, right, Divide);
    case OperatorId::Power: return PowerOperation(left, right);
    case OperatorId::Concatenate: return ConcatenateOperation(std::move(left), right);
    case OperatorId::Equal: return left.Equals(right);
    case OperatorId::NotEqual: return !left.Equals(right);
    case OperatorId::Less: return left.Less(right);
    // The ordering operators all rest on Less: a <= b is computed as not b < a, and a > b as b <
    // a.
    case OperatorId::LessOrEqual: return !right.Less(left);
    case OperatorId::Greater: return right.Less(left);
    case OperatorId::GreaterOrEqual: return !left.Less(right);
    // Unions and intersections are not computed.
    default: return ErrorConstantID::NotAvailable;
    }
}

void ApplyUnaryOperators(const Operand& node, CalculationResult& value) {
    // Leaving early keeps Errors intact and, on a node without operators, keeps a Text from being
    // parsed as a number.
    if (!node.HasUnaryOperators() || value.Is(ResultKind::Error)) return;
    if (value.Is(ResultKind::Text)) {
        const auto number = ParseDouble(value.GetString());
        if (!number) {
            value = ErrorConstantID::Value;
            return;
        }
        value.SetNumber(*number);
    }

    // Negation turns a Logical into a number. A lone plus sign does nothing here, so a Logical
    // stays a Logical.
    if (node.IsNegated()) value.SetNumber(-value.ToNumber());
    // Each percent sign scales once more: 50%% becomes 0.5, then 0.005.
    for (std::size_t applied = 0; applied < node.percentCount; ++applied)
        value.SetNumber(value.ToNumber() * 0.01);
}

} // namespace Orvane::ExcelFormulas::Calculation
