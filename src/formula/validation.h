#pragma once

#include "base/status.h"
#include "formula/parse_tree.h"

#include <optional>

namespace Orvane::ExcelFormulas {

struct FormulaFault {
    FilterStatus status;
    TextPosition position;
};

/// What the scanner lets pass: an operand or operator out of turn (SyntaxError), or else a call with too few or too
/// many arguments (WrongArgumentCount, at the call's end).
std::optional<FormulaFault> Validate(const ParseTree& tree);

} // namespace Orvane::ExcelFormulas
