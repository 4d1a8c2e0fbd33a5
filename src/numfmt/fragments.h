#pragma once

#include "base/operator_table.h"
#include "base/sorted_table.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The elements of a number-format code. Their views point into the code.

namespace Orvane::Import::Parsers {

struct NamedColor {
    std::u16string_view name;
    /// 0x00BBGGRR.
    std::uint32_t color;
};

inline constexpr auto NamedColorTable = MakeSortedTable<NamedColor>({
    {u"Black", 0x000000},
    {u"Blue", 0xFF0000},
    {u"Cyan", 0xFFFF00},
    {u"Green", 0x00FF00},
    {u"Magenta", 0xFF00FF},
    {u"Red", 0x0000FF},
    {u"White", 0xFFFFFF},
    {u"Yellow", 0x00FFFF},
});

/// The row of exactly this name, or null.
constexpr const NamedColor* FindNamedColor(std::u16string_view name) {
    return NamedColorTable.FindRow(name);
}

/// Whether a code may show the character without quotes or a backslash.
constexpr bool IsLiteralDisplayChar(char16_t unit) {
    return std::u16string_view(u" !$&'()+-/:<=>^{}~").find(unit) != std::u16string_view::npos;
}

/// R, G and E are the era letters, B1 and B2 choose a calendar. They are accepted, and show nothing.
enum class TimeUnit : std::uint8_t { Year, Month, Day, Hour, Minute, Second, R, G, E, B1, B2 };

enum class PlaceholderKind : char16_t { Zero = u'0', Hash = u'#', Question = u'?' };

struct TextFragment {
    std::u16string text;
    bool quoted = false;
    /// A "/" that shows as the user's date separator.
    bool isDateSeparator = false;
};

struct ExponentFragment {
    bool negative;
    std::size_t digitCount;

    bool IsValid() const { return digitCount > 0; }
};

struct ColorFragment {
    std::uint32_t color;
};

struct LocaleCodeFragment {
    std::u16string_view localeCode;
};

struct CurrencyFormatFragment {
    std::u16string_view symbol;
    std::u16string_view localeCode;
};

struct ConditionFragment {
    OperatorId operatorId;
    std::u16string_view value;
};

struct TimeFormatFragment {
    TimeUnit unit;
    std::size_t count = 1;
    /// In square brackets: the total of the unit, not what a clock shows.
    bool elapsed = false;

    /// Whether the unit's letter may stand `count` times in a row.
    bool IsValid() const;
};

struct DigitPlaceholderFragment {
    PlaceholderKind placeholder;
    std::size_t count;
};

struct DecimalPointFragment {};
struct ThousandsSeparatorFragment {};
struct TextPlaceholderFragment {};
struct PercentFragment {};

struct RepeatNextCharFragment {
    char16_t character;
};

struct AMPMFragment {
    bool shortForm;
    /// What the short form shows before and after noon; the long one adds an "M".
    char16_t morning = u'A';
    char16_t afternoon = u'P';
};

struct NextCharWidthFragment {
    char16_t character;
};

using NumberFormatFragment =
    std::variant<TextFragment, ExponentFragment, ColorFragment, LocaleCodeFragment, CurrencyFormatFragment,
                 ConditionFragment, TimeFormatFragment, DigitPlaceholderFragment, DecimalPointFragment,
                 ThousandsSeparatorFragment, TextPlaceholderFragment, PercentFragment, RepeatNextCharFragment,
                 AMPMFragment, NextCharWidthFragment>;

/// What stands between two semicolons.
using NumberFormatSection = std::vector<NumberFormatFragment>;

template <typename Kind>
constexpr bool Is(const NumberFormatFragment& fragment) {
    return std::holds_alternative<Kind>(fragment);
}

/// The fragment as it is written in a code.
std::u16string ToFormatCode(const NumberFormatFragment& fragment);

/// The fragment in the host's simpler format language; empty when that has no form for it.
std::u16string ToHostFormat(const NumberFormatFragment& fragment);

} // namespace Orvane::Import::Parsers
