#pragma once

#include "base/operator_table.h"
#include "calculation/calculation_result.h"
#include "formula/parse_tree.h"

namespace Orvane::ExcelFormulas::Calculation {

/// The result of an infix operator, which is never the value of a reference. Neither operand is an Error.
CalculationResult ApplyBinaryOperator(OperatorId id, CalculationResult&& left, const CalculationResult& right);

/// Applies the node's signs, then its percent signs. Any of them turns a Text into its number or into "#VALUE!". The
/// value keeps its reference.
void ApplyUnaryOperators(const Operand& node, CalculationResult& value);

} // namespace Orvane::ExcelFormulas::Calculation
