#pragma once

#include "calculation/calculation_result.h"
#include "formula/parse_tree.h"

namespace Orvane::ExcelFormulas::Calculation {

/// The value of the formula in `cell`, whose input values are bound; never Empty. The operands of an expression are
/// evaluated from right to left and the arguments of a call from left to right, and the first Error value or failure
/// met ends the evaluation.
///
/// Fails with EvaluationFailed for a group that is no expression, NotCalculable for a function without a kernel, and as
/// EvaluateLeaf and the kernels do.
CalculationResult Evaluate(const Formula& root, BaseCell cell);

} // namespace Orvane::ExcelFormulas::Calculation
