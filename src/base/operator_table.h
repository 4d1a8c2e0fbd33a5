/*
 * Ties each operator symbol to an id and a category in a table built by the compiler. FindOperator
 * goes from symbol to record through the table's index, and OperatorSymbol goes back from id to
 * symbol by position. Both depend on the enumerators standing in the same order as the rows, which
 * must ascend by symbol.
 */
#pragma once

#include "base/sorted_table.h"

#include <cstdint>
#include <string_view>

// The operators of the formula language. The conditions of number formats use the comparisons too.

namespace Orvane {

/// Positions in OperatorTable.
enum class OperatorId : std::uint8_t {
    // The order is that of the symbols' UTF-16 units, so a new operator goes at the same sorted
    // place here and in the table, which shifts the ids after it.
    Intersection,
    Percent,
    Concatenate,
    Multiply,
    Plus,
    Union,
    Minus,
    Divide,
    Range,
    Less,
    LessOrEqual,
    NotEqual,
    Equal,
    Greater,
    GreaterOrEqual,
    Power,
};

// Starts at 1, so a zeroed value equals none of these.
enum class OperatorCategory : std::uint8_t { Reference = 1, Arithmetic, Text, Comparison };

struct OperatorRecord {
    // SortedTable sorts and searches by a member of this name.
    std::u16string_view name;
    OperatorId id;
    OperatorCategory category;
};

inline constexpr auto OperatorTable = MakeSortedTable<OperatorRecord>({
    {u" ", OperatorId::Intersection, OperatorCategory::Reference},
    {u"%", OperatorId::Percent, OperatorCategory::Arithmetic},
    {u"&", OperatorId::Concatenate, OperatorCategory::Text},
    {u"*", OperatorId::Multiply, OperatorCategory::Arithmetic},
    {u"+", OperatorId::Plus, OperatorCategory::Arithmetic},
    {u",", OperatorId::Union, OperatorCategory::Reference},
    {u"-", OperatorId::Minus, OperatorCategory::Arithmetic},
    {u"/", OperatorId::Divide, OperatorCategory::Arithmetic},
    {u":", OperatorId::Range, OperatorCategory::Reference},
    {u"<", OperatorId::Less, OperatorCategory::Comparison},
    {u"<=", OperatorId::LessOrEqual, OperatorCategory::Comparison},
    {u"<>", OperatorId::NotEqual, OperatorCategory::Comparison},
    {u"=", OperatorId::Equal, OperatorCategory::Comparison},
    {u">", OperatorId::Greater, OperatorCategory::Comparison},
    {u">=", OperatorId::GreaterOrEqual, OperatorCategory::Comparison},
    {u"^", OperatorId::Power, OperatorCategory::Arithmetic},
});

// MakeSortedTable checks only the order of the names; this checks that each row's id is its
// position.
static_assert(std::ranges::all_of(OperatorTable, [](const auto& row) { return &OperatorTable[row.id] == &row; }));

/// The record of exactly this symbol, or null.
constexpr const OperatorRecord* FindOperator(std::u16string_view symbol) {
    // The whole text must be the symbol: ">=" is found, ">=1" is not.
    return OperatorTable.FindRow(symbol);
}

constexpr std::u16string_view OperatorSymbol(OperatorId id) {
    // An id past the last row gets the placeholder instead of reading beyond the table.
    return static_cast<std::size_t>(id) < OperatorTable.size() ? OperatorTable[id].name : u"UNKNOWN OPERATOR";
}

} // namespace Orvane
