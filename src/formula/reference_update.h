#pragma once

#include "base/status.h"
#include "formula/input_cells.h"
#include "formula/parse_tree.h"

#include <cstdint>

namespace Orvane::ExcelFormulas {

enum class TableChange : std::uint8_t { Insertion, Deletion };

/// Keeps the references of an R1C1 formula on their cells when the whole rows or columns in `changed` are inserted or
/// deleted. All positions describe the table that holds them: after an insertion, before a deletion.
///
/// Answers BadReference when references lost all their cells, and Failed, with nothing changed, when `changed` is no
/// run of rows or columns or holds the base cell. Fails for a defined name, and as RequireRange does.
FilterStatus UpdateReferences(ParseTree& tree, BaseCell base, const ReferenceRectangle& changed,
                              std::uint32_t columnCount, TableChange change);

} // namespace Orvane::ExcelFormulas
