#pragma once

#include "formula/parse_tree.h"

#include <string_view>

namespace Orvane::ExcelFormulas {

/// Replaces the content of `tree`, which then points into `text`. Throws a FormulaSyntaxError, which is a StatusError
/// with the status SyntaxError. Takes time in proportion to the text's length.
void ScanFormula(std::u16string_view text, ParseTree& tree, ReferenceStyle style);

} // namespace Orvane::ExcelFormulas
