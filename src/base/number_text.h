#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// Reads numbers the same way on every platform, whatever the locale.

namespace Orvane {

struct LeadingNumber {
    /// None when the text starts with no number, or with one that a double cannot hold.
    std::optional<double> value;
    /// The units that the number takes, also when it is out of range; 0 when there is none.
    std::size_t length = 0;
};

/// The longest number that the text starts with: an optional sign, digits with at most one ".", and an optional
/// exponent. Blanks are not skipped.
LeadingNumber ReadLeadingNumber(std::u16string_view text);

/// The whole text as one such number.
std::optional<double> ParseDouble(std::u16string_view text);

/// A number of up to 19 digits without an exponent: `whole` over 10 to the power `places`.
struct ShortDecimal {
    static constexpr std::size_t MostDigits = 19;

    std::uint64_t whole = 0;
    std::size_t places = 0;
    /// Also for -0.
    bool negative = false;
    /// The digits as the text has them, with the point if there is one.
    std::u16string_view written;

    /// Whether `whole` has at most 15 digits, which a double and a DecimalNumber hold exactly.
    bool IsExact() const { return whole < 1'000'000'000'000'000; }

    /// What ParseDouble gives for the text, where the decimal is exact.
    double Value() const;
};

/// The whole text as such a number: an optional sign, then 1 to 19 digits with at most one ".". It points into the
/// text.
std::optional<ShortDecimal> ReadShortDecimal(std::u16string_view text);

// These three skip white space, take a sign, and ignore what follows the digits. They give none without a digit and
// for a value out of range. The unsigned ones give the two's complement of a negative number.
std::optional<std::int32_t> ParseInt(std::u16string_view text);
/// The same for the UTF-8 of the text.
std::optional<std::int32_t> ParseInt(std::string_view utf8);
std::optional<std::uint32_t> ParseUInt(std::u16string_view text);
/// Also takes a leading "0x" or "0X".
std::optional<std::uint32_t> ParseHex(std::u16string_view text);

} // namespace Orvane
