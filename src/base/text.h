#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

// ASCII only, whatever the locale.
constexpr bool IsDigit(char16_t unit) {
    return unit >= u'0' && unit <= u'9';
}
constexpr bool IsUpperCase(char16_t unit) {
    return unit >= u'A' && unit <= u'Z';
}
constexpr bool IsLowerCase(char16_t unit) {
    return unit >= u'a' && unit <= u'z';
}
constexpr bool IsLetter(char16_t unit) {
    return IsUpperCase(unit) || IsLowerCase(unit);
}
constexpr char16_t ToLowerCase(char16_t unit) {
    return IsUpperCase(unit) ? static_cast<char16_t>(unit - u'A' + u'a') : unit;
}

constexpr std::optional<unsigned> HexDigitValue(char16_t unit) {
    if (IsDigit(unit)) return unit - u'0';
    if (unit >= u'a' && unit <= u'f') return unit - u'a' + 10;
    if (unit >= u'A' && unit <= u'F') return unit - u'A' + 10;
    return std::nullopt;
}

constexpr bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
constexpr bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

void AppendAscii(std::u16string& out, std::string_view ascii);

/// Appends the number in decimal, with a "-" when it is negative.
void AppendInteger(std::u16string& out, std::int64_t number);

/// Cuts texts into the maximal runs of units that are no delimiters; there are no empty tokens.
class StringTokenizer {
public:
    constexpr explicit StringTokenizer(std::u16string_view delimiters) : delimiters_(delimiters) {}

    /// The tokens point into `text`.
    std::vector<std::u16string_view> Split(std::u16string_view text) const;

private:
    std::u16string_view delimiters_;
};

/// The NUL-terminated items of a host's buffer, which may be null. An unterminated last item is left out.
std::vector<std::u16string_view> SplitNulSeparatedList(const char16_t* buffer, std::uint32_t length);

} // namespace Orvane
