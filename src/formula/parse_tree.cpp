/*
 * Empties a tree before each scan and refuses its reference list once a name occurs.
 */
#include "formula/parse_tree.h"

#include "base/status.h"

namespace Orvane::ExcelFormulas {

std::span<CellReference* const> ParseTree::CollectCellReferences() const {
    if (hasName) Fail(FilterStatus::NotCalculable);
    return references;
}

void ParseTree::Clear() {
    root = {};
    // Their memory goes with the arena's.
    references = decltype(references)(&arena);
    functions = decltype(functions)(&arena);
    hasName = false;
    // Comes last: the assignments above still return the old buffers to the arena.
    arena.Reset();
}

} // namespace Orvane::ExcelFormulas
