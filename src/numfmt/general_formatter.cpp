#include "numfmt/general_formatter.h"

#include "base/text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace Orvane {

void FormatGeneral(std::u16string& out, double value) {
    constexpr int SignificantDigits = 10;
    constexpr double FirstWithExponent = 1e10;

    // Zero takes the short way too, which drops the sign of the negative zero of MOD(-3,3) or PRODUCT(-1,0).
    if (std::abs(value) < FirstWithExponent) {
        if (const auto whole = static_cast<std::int64_t>(value); static_cast<double>(whole) == value)
            return AppendInteger(out, whole);
    }

    std::array<char, sizeof "-1.234567891e-308"> text;
    const auto written = std::to_chars(text.begin(), text.end(), value, std::chars_format::general, SignificantDigits);
    AppendAscii(out, {text.data(), written.ptr});
}

} // namespace Orvane
