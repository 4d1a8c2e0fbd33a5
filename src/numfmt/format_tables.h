#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Orvane {

/// A code with the id by which a workbook's cell formats refer to it.
struct NumberFormatEntry {
    std::uint32_t numFmtId;
    std::u16string_view code;
};

/// The codes that a workbook may use without defining them. The backslash in 13 avoids a trigraph. 47 has the colon
/// with which spreadsheets show it.
inline constexpr auto BuiltInNumberFormatTable = std::to_array<NumberFormatEntry>({
    {1, u"0"},         {2, u"0.00"},      {3, u"#,##0"},        {4, u"#,##0.00"},    {9, u"0%"},
    {10, u"0.00%"},    {11, u"0.00E+00"}, {12, u"# ?/?"},       {13, u"# ?\?/??"},   {14, u"mm-dd-yy"},
    {15, u"d-mmm-yy"}, {16, u"d-mmm"},    {17, u"mmm-yy"},      {18, u"h:mm AM/PM"}, {19, u"h:mm:ss AM/PM"},
    {20, u"h:mm"},     {21, u"h:mm:ss"},  {22, u"m/d/yy h:mm"}, {37, u"#,##0 "},     {38, u"#,##0 "},
    {39, u"#,##0.00"}, {40, u"#,##0.00"}, {45, u"mm:ss"},       {46, u"[h]:mm:ss"},  {47, u"mm:ss.0"},
    {48, u"##0.0E+0"}, {49, u"@"},
});

/// The row with this id, or null.
constexpr const NumberFormatEntry* FindBuiltInNumberFormat(std::uint32_t numFmtId) {
    for (const auto& entry : BuiltInNumberFormatTable)
        if (entry.numFmtId == numFmtId) return &entry;
    return nullptr;
}

/// The codes that the host offers its users.
inline constexpr auto SupportedNumberFormats = std::to_array<std::u16string_view>({
    u"0",
    u"0.00",
    u"#.#",
    u"#.##",
    u"#,##0",
    u"#,##0.00",
    u"#,###.#",
    u"#,###.##",
    u"$#,##0",
    u"$#,##0.00",
    u"#,##0 \"€\"",
    u"#,##0.00 \"€\"",
    u"0%",
    u"0.00%",
    u"0,\"K\"",
    u"0,,\"M\"",
    u"0,,,\"B\"",
});

} // namespace Orvane
