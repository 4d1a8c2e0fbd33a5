#pragma once

#include "calculation/calculation_result.h"
#include "formula/parse_tree.h"

namespace Orvane::ExcelFormulas::Calculation {

/// The value of a constant, or of a reference whose values are bound, with the node's own unary operators applied.
/// Fails with NotCalculable for a reference into another table, EvaluationFailed for a number that a double cannot
/// hold, and OperandNotEvaluable for a defined name.
CalculationResult EvaluateLeaf(const Operand& node);

} // namespace Orvane::ExcelFormulas::Calculation
