#pragma once

#include "support/host.h"
#include "support/workbook_builder.h"

#include <block_reader.h>

#include <optional>
#include <string>
#include <vector>

// Imports through the exported functions.

namespace Orvane::Testing {

/// As in a process that has just loaded the library, with English names for months and weekdays.
void ResetProcessState();

struct ImportResult {
    FilterStatus status;
    /// Empty after a failure.
    std::vector<std::byte> block;
};

/// A movable block of global memory.
HGLOBAL GlobalCopy(const std::string& bytes);

/// Copies and frees an output block; empty for null.
std::vector<std::byte> TakeBlock(HGLOBAL block);

inline const std::uint8_t* HostBytes(const std::string& bytes) {
    return reinterpret_cast<const std::uint8_t*>(bytes.data());
}

/// Imports in the state that earlier imports left.
ImportResult ImportNext(const std::string& package, FilterParameters params = {});

// These reset the process's state first.
ImportResult ImportPackage(const std::string& package, const FilterParameters& params = {});
FilterStatus ImportStatus(const Parts& parts);
FilterStatus ImportStatus(const Workbook& workbook);
/// Throws unless the import succeeds with a well-formed block.
Example::Table ImportTable(const Parts& parts, const FilterParameters& params = {});
Example::Table ImportTable(const Workbook& workbook, const FilterParameters& params = {});

std::optional<std::vector<std::u16string>> SheetNames(const std::string& package);

inline std::string SheetData(const std::string& rows) {
    return "<sheetData>" + rows + "</sheetData>";
}

/// A c element that shows the text.
inline std::string TextCell(const std::string& text, const std::string& attributes = "") {
    return "<c t='str' " + attributes + "><v>" + text + "</v></c>";
}

template <typename Value>
using Grid = std::vector<std::vector<Value>>;

/// One member of every cell.
template <typename Value>
Grid<Value> Each(const Example::Table& table, Value Example::Cell::* member) {
    Grid<Value> grid;
    for (const auto& row : table.rows) {
        grid.emplace_back();
        for (const auto& cell : row)
            grid.back().push_back(cell.*member);
    }
    return grid;
}

using Texts = Grid<std::u16string>;

inline Texts TextsOf(const Example::Table& table) {
    return Each(table, &Example::Cell::text);
}

} // namespace Orvane::Testing
