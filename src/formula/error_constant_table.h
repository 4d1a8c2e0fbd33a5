/*
 * Ties error IDs to their texts by position: a new error needs an enumerator and a text at the
 * same place in sorted order.
 */
#pragma once

#include "base/sorted_table.h"

#include <cstdint>

namespace Orvane::ExcelFormulas {

/// Positions in ErrorConstantTable.
enum class ErrorConstantID : std::uint8_t {
    DivisionByZero,
    GettingData,
    NotAvailable,
    Name,
    Null,
    Number,
    Reference,
    Value,
};

inline constexpr auto ErrorConstantTable = MakeSortedTable<std::u16string_view>(
    {u"#DIV/0!", u"#GETTING_DATA", u"#N/A", u"#NAME?", u"#NULL!", u"#NUM!", u"#REF!", u"#VALUE!"});

} // namespace Orvane::ExcelFormulas
