#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace Orvane::Testing {

/// The formula's cell is R5C3 in a table of 6 columns and 8 rows.
inline constexpr std::uint32_t OwnCell = 27;
inline constexpr std::uint32_t TableColumns = 6;
inline constexpr std::uint32_t TableRows = 8;

/// What GetFormulaResult shows in the general format, or its failure as "status 9". An error value or an array, which
/// the host sees as a status only, is spelt out: "#N/A", "{1,2}".
std::u16string ResultOf(const std::u16string& formula, const std::vector<std::u16string>& values = {});

struct ResultCase {
    const char16_t* formula;
    const char16_t* result;
    std::vector<std::u16string> values = {};
};

void ExpectResults(std::initializer_list<ResultCase> cases);

} // namespace Orvane::Testing
