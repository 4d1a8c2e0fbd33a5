#include "formula/parse_tree.h"

#include "base/status.h"

namespace Orvane::ExcelFormulas {

std::span<CellReference* const> ParseTree::CollectCellReferences() const {
    if (hasName) Fail(FilterStatus::NotCalculable);
    return references;
}

void ParseTree::Clear() {
    root = {};
    references.clear();
    functions.clear();
    hasName = false;
    arena.Reset();
}

} // namespace Orvane::ExcelFormulas
