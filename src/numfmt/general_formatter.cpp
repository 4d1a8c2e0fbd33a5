/*
 * Writes a double with at most 10 significant digits. Whole numbers below 1E10 and non-finite
 * values leave early; the rest is rounded as a decimal, and the power of its first digit then
 * decides between fixed notation, for -4 to 9, and an exponent.
 */
#include "numfmt/general_formatter.h"

#include "base/decimal_number.h"
#include "base/text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace Orvane {

void FormatGeneral(std::u16string& out, double value) {
    constexpr std::int64_t SignificantDigits = 10;
    constexpr std::int64_t LeastFixedPower = -4;
    constexpr double FirstWithExponent = 1e10;

    // Zero takes the short way too, which drops the sign of the negative zero of MOD(-3,3) or PRODUCT(-1,0).
    if (std::abs(value) < FirstWithExponent) {
        // The magnitude is checked before this cast because a larger value could overflow the
        // integer; NaN fails that check as well.
        if (const auto whole = static_cast<std::int64_t>(value); static_cast<double>(whole) == value)
            return AppendInteger(out, whole);
    }
    if (!std::isfinite(value)) {
        std::array<char, sizeof "-nan"> text;
        const auto written = std::to_chars(text.begin(), text.end(), value);
        return AppendAscii(out, {text.data(), written.ptr});
    }

    // Rounded as the codes round, from the decimal and not from the binary value.
    DecimalNumber number(value);
    number.RoundToPlaces(SignificantDigits - number.PointPosition());
    const auto digits = number.Digits();
    // Read after the rounding, which can carry: 9999999999.96 becomes the digit 1 with power 10
    // and shows as 1e+10.
    const auto power = number.PointPosition() - 1;
    // Supplies the trailing zeros that the digits leave out: 1200000000.04 rounds to the digits 12
    // and needs eight more places.
    const auto digit = [&digits](std::int64_t index) {
        const auto at = static_cast<std::size_t>(index);
        return at < digits.size() ? static_cast<char16_t>(digits[at]) : u'0';
    };

    if (number.IsNegative()) out += u'-';
    if (power < LeastFixedPower || power >= SignificantDigits) {
        out += digit(0);
        if (digits.size() > 1) {
            out += u'.';
            AppendAscii(out, digits.substr(1));
        }
        out += power < 0 ? u"e-" : u"e+";
        if (std::abs(power) < 10) out += u'0';
        AppendInteger(out, std::abs(power));
        return;
    }

    if (power < 0) {
        // 0.00123 has power -3, which puts two zeros between the point and 123.
        out.append(u"0.").append(static_cast<std::size_t>(-power - 1), u'0');
        return AppendAscii(out, digits);
    }
    for (std::int64_t index = 0; index <= power; ++index)
        out += digit(index);
    if (const auto integerDigits = static_cast<std::size_t>(power + 1); digits.size() > integerDigits) {
        out += u'.';
        AppendAscii(out, digits.substr(integerDigits));
    }
}

} // namespace Orvane
