/*
 * Turns text into doubles and 32-bit integers, with a quick path for short plain input and a
 * general one behind it. For doubles, ReadShortDecimal gathers up to 19 digits into a whole number
 * and a count of places, and one division finishes the work when that whole is below 1E15; other
 * numbers are measured by NumberLength and converted by std::from_chars. ParseInt tries
 * ReadFewDigits first, then ReadInteger, whose 64-bit result is also what ParseUInt and ParseHex
 * narrow. Nothing is kept between calls.
 */
#include "base/number_text.h"

#include "base/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <string>
#include <utility>

namespace Orvane {
namespace {

std::size_t SkipSign(std::u16string_view text, std::size_t at) {
    return at < text.size() && (text[at] == u'+' || text[at] == u'-') ? at + 1 : at;
}

std::size_t SkipDigits(std::u16string_view text, std::size_t at) {
    while (at < text.size() && IsDigit(text[at]))
        ++at;
    return at;
}

std::size_t NumberLength(std::u16string_view text) {
    const auto start = SkipSign(text, 0);
    auto end = SkipDigits(text, start);
    const bool hasPoint = end < text.size() && text[end] == u'.';
    if (hasPoint) end = SkipDigits(text, end + 1);
    // The span after the sign holds no digit, only a point or nothing, so "-" and "." are no
    // numbers, while "5." and ".5" are.
    if (end - start == (hasPoint ? 1 : 0)) return 0;

    // An exponent counts only with a digit of its own: "2e+" has length 1, and "2e+3" has length
    // 4.
    if (end < text.size() && (text[end] == u'e' || text[end] == u'E')) {
        const auto exponentStart = SkipSign(text, end + 1);
        if (const auto exponentEnd = SkipDigits(text, exponentStart); exponentEnd > exponentStart) return exponentEnd;
    }
    return end;
}

constexpr std::array<double, ShortDecimal::MostDigits + 1> PowersOfTen = {
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19};

// The buffer must have room for one char per unit of the number.
std::optional<double> ToDouble(std::u16string_view number, char* buffer) {
    if (const auto decimal = ReadShortDecimal(number); decimal && decimal->IsExact()) return decimal->Value();
    // std::from_chars takes a minus but no plus.
    if (number.starts_with(u'+')) number.remove_prefix(1);
    const char* end = std::ranges::transform(number, buffer, [](char16_t unit) { return static_cast<char>(unit); }).out;
    double value = 0;
    // Too large and too small both end here, so "1e999" gives none rather than infinity.
    if (std::from_chars(buffer, end, value).ec != std::errc{}) return std::nullopt;
    return value;
}

bool IsWhiteSpace(char16_t unit) {
    return unit == u' ' || (unit >= u'\t' && unit <= u'\r');
}

/// None unless the magnitude fits 32 bits.
template <unsigned Base>
std::optional<std::int64_t> ReadInteger(std::u16string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front()))
        text.remove_prefix(1);
    const bool negative = text.starts_with(u'-');
    text.remove_prefix(SkipSign(text, 0));
    // The prefix goes only when a hex digit follows; otherwise "0x" reads as the digit 0 with the
    // rest ignored.
    if (Base == 16 && text.size() > 2 && (text.starts_with(u"0x") || text.starts_with(u"0X")) && HexDigitValue(text[2]))
        text.remove_prefix(2);

    std::int64_t magnitude = 0;
    std::size_t count = 0;
    for (; count < text.size(); ++count) {
        // Letters have values from 10 up, so in base 10 they end the number just as any other unit
        // does.
        const auto digit = HexDigitValue(text[count]).value_or(Base);
        if (digit >= Base) break;
        magnitude = magnitude * Base + digit;
        // Checked after each digit, which keeps the 64-bit magnitude from overflowing however long
        // the text is.
        if (magnitude > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    }
    if (count == 0) return std::nullopt;
    return negative ? -magnitude : magnitude;
}

/// Most integers are a few plain digits, which fit without a check. None for any other text.
template <typename Unit>
std::optional<std::int32_t> ReadFewDigits(std::basic_string_view<Unit> text) {
    // The largest such value, 999,999,999, is below 2^31, whereas ten digits may not be.
    constexpr std::size_t FittingDigits = 9;
    const auto isDigit = [](Unit unit) { return unit >= '0' && unit <= '9'; };
    if (text.empty() || text.size() > FittingDigits || !std::ranges::all_of(text, isDigit)) return std::nullopt;
    std::int32_t value = 0;
    for (const Unit digit : text)
        value = value * 10 + (digit - '0');
    return value;
}

std::optional<std::uint32_t> ToTwosComplement(std::optional<std::int64_t> value) {
    if (!value) return std::nullopt;
    // The conversion is modulo 2^32: -1 becomes 4,294,967,295.
    return static_cast<std::uint32_t>(*value);
}

} // namespace

// Both parts are exact in a double, so that the one rounding of the division is that of the general conversion.
double ShortDecimal::Value() const {
    // Negated as a double, so that -0 keeps its sign.
    const double magnitude = static_cast<double>(whole) / PowersOfTen[places];
    return negative ? -magnitude : magnitude;
}

std::optional<ShortDecimal> ReadShortDecimal(std::u16string_view text) {
    const auto digits = text.substr(SkipSign(text, 0));
    // 19 digits and a point make 20 units. Leading zeros count as digits too, which also keeps
    // `places` within PowersOfTen.
    if (digits.size() > ShortDecimal::MostDigits + 1) return std::nullopt;

    // 20 digits wrap, and are refused below.
    std::uint64_t whole = 0;
    const auto readDigits = [&whole, digits](std::size_t at) {
        for (; at < digits.size(); ++at) {
            // A unit below "0" wraps to a huge value, so one comparison rejects both sides of the
            // range.
            const auto digit = static_cast<unsigned>(digits[at]) - unsigned{u'0'};
            if (digit > 9) break;
            whole = whole * 10 + digit;
        }
        return at;
    };
    auto end = readDigits(0);
    const bool hasPoint = end < digits.size() && digits[end] == u'.';
    std::size_t places = 0;
    if (hasPoint) {
        const auto point = end;
        end = readDigits(point + 1);
        places = end - point - 1;
    }
    const auto count = end - (hasPoint ? 1 : 0);
    // A second point or any other unit stops the reading before the end and is refused here.
    // "-2.675" passes with whole 2675, places 3 and count 4.
    if (end != digits.size() || count == 0 || count > ShortDecimal::MostDigits) return std::nullopt;
    return ShortDecimal{.whole = whole, .places = places, .negative = text.starts_with(u'-'), .written = digits};
}

LeadingNumber ReadLeadingNumber(std::u16string_view text) {
    const auto length = NumberLength(text);
    if (length == 0) return {};

    const auto number = text.substr(0, length);
    // Numbers of up to 64 units need no allocation. The length is returned even where the value is
    // none.
    if (std::array<char, 64> buffer; length <= buffer.size()) return {ToDouble(number, buffer.data()), length};
    std::string buffer(length, '\0');
    return {ToDouble(number, buffer.data()), length};
}

std::optional<double> ParseDouble(std::u16string_view text) {
    // Most numbers are short decimals, which need no search for their end.
    if (const auto decimal = ReadShortDecimal(text); decimal && decimal->IsExact()) return decimal->Value();
    const auto number = ReadLeadingNumber(text);
    // Empty text has matching lengths of 0, but its value is none already.
    return number.length == text.size() ? number.value : std::nullopt;
}

std::optional<std::int32_t> ParseInt(std::u16string_view text) {
    if (const auto value = ReadFewDigits(text)) return value;
    const auto value = ReadInteger<10>(text);
    // ReadInteger lets magnitudes up to 2^32 - 1 through, so 3,000,000,000 is refused only here,
    // while -2,147,483,648 is kept.
    if (!value || !std::in_range<std::int32_t>(*value)) return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

std::optional<std::int32_t> ParseInt(std::string_view utf8) {
    if (const auto value = ReadFewDigits(utf8)) return value;
    // Only ASCII counts, and no byte of another character is ASCII, so each byte may stand for a unit.
    std::u16string units(utf8.size(), u'\0');
    // Without the cast to unsigned, a byte above 127 could be sign-extended into an unrelated
    // unit.
    std::ranges::transform(utf8, units.begin(), [](char byte) { return static_cast<unsigned char>(byte); });
    return ParseInt(units);
}

std::optional<std::uint32_t> ParseUInt(std::u16string_view text) {
    return ToTwosComplement(ReadInteger<10>(text));
}

std::optional<std::uint32_t> ParseHex(std::u16string_view text) {
    return ToTwosComplement(ReadInteger<16>(text));
}

} // namespace Orvane
