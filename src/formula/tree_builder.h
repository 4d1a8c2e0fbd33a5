#pragma once

#include "formula/parse_tree.h"
#include "formula/token.h"

#include <string_view>

namespace Orvane::ExcelFormulas {

/// Fills the root and the lists of the tree from the tokens of `text`, leaving out groups that carry no meaning.
/// Throws a FormulaSyntaxError for an operator that lacks its left operand.
void BuildParseTree(std::u16string_view text, const Token* tokens, ParseTree& tree);

} // namespace Orvane::ExcelFormulas
