#pragma once

#include "formula/parse_tree.h"

#include <string>

namespace Orvane::ExcelFormulas {

/// Appends the formula in the notation `style`, whichever it was scanned in. Fails with BadReference for a reference
/// that names no cell as seen from `base`.
void AppendFormula(std::u16string& out, const ParseTree& tree, BaseCell base, ReferenceStyle style);

} // namespace Orvane::ExcelFormulas
