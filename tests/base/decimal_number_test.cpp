#include "base/decimal_number.h"
#include "base/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace Orvane {
namespace {

struct Decimal {
    std::string digits;
    std::int64_t point;
    /// Whether the shortest form has 15 digits or fewer, so that the decimal reads back as the value.
    bool exact;
};

/// The shortest digits of the magnitude and the place of its point, rounded half away from zero to 15 digits, the long
/// way: as text.
Decimal FifteenDigits(double value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text - 1, std::fabs(value), std::chars_format::scientific).ptr;
    *end = '\0';
    const auto* exponent = std::strchr(text, 'e');
    std::string digits(static_cast<const char*>(text), exponent);
    std::erase(digits, '.');
    std::int64_t point = std::strtoll(exponent + 1, nullptr, 10) + 1;
    const bool exact = digits.size() <= DecimalNumber::SignificantDigits;
    if (digits.size() > DecimalNumber::SignificantDigits) {
        const bool up = digits[DecimalNumber::SignificantDigits] >= '5';
        digits.resize(DecimalNumber::SignificantDigits);
        const auto last = digits.find_last_not_of('9');
        if (up && last == std::string::npos) {
            digits.assign(1, '1');
            ++point;
        } else if (up) {
            digits.resize(last + 1);
            ++digits[last];
        }
    }
    while (digits.ends_with('0'))
        digits.pop_back();
    return {digits, point, exact};
}

// Short numbers take a shortcut past the general conversions, which must not show.
TEST(DecimalNumber, EveryPathGivesTheFifteenDigitsOfTheShortestForm) {
    std::mt19937_64 random(1);
    const auto typed = [&] {
        const auto digits = std::to_string(random() % 1'000'000'000'000'000) + "e" +
                            std::to_string(static_cast<int>(random() % 48) - 30);
        return std::strtod(digits.c_str(), nullptr);
    };
    for (int n = 0; n < 200'000; ++n) {
        for (const double value : {typed(), std::bit_cast<double>(random()), std::ldexp(1.0, n % 200 - 100),
                                   std::pow(10.0, n % 60 - 30) * (1 - 1e-16 * (n % 3))}) {
            if (!std::isfinite(value) || value == 0) continue;
            const DecimalNumber number(value);
            const auto [digits, point, exact] = FifteenDigits(value);
            ASSERT_EQ(number.Digits(), digits) << value;
            ASSERT_EQ(number.PointPosition(), point) << value;
            if (exact) {
                ASSERT_EQ(number.ToDouble(), value) << value;
            }
        }
    }
}

// A short decimal text is taken without the double it reads as, which must not show.
TEST(DecimalNumber, AShortDecimalHasTheDigitsOfItsValue) {
    std::mt19937_64 random(2);
    for (int n = 0; n < 300'000; ++n) {
        // Up to 15 digits, with zeros in front and behind, so that the whole number is exact.
        auto digits = std::string(random() % 3 == 0 ? random() % 4 : 0, '0') +
                      std::to_string(random() % static_cast<std::uint64_t>(std::pow(10, 1 + random() % 15))) +
                      std::string(random() % 3 == 0 ? random() % 4 : 0, '0');
        digits = digits.substr(0, ShortDecimal::MostDigits);
        digits.insert(random() % (digits.size() + 1), 1, '.');
        if (n % 2 == 0) digits.insert(0, 1, '-');
        const std::u16string text(digits.begin(), digits.end());
        const auto decimal = ReadShortDecimal(text);
        ASSERT_TRUE(decimal) << digits;
        if (!decimal->IsExact()) continue;
        const DecimalNumber number(*decimal), fromValue(decimal->Value());
        ASSERT_EQ(number.Digits(), fromValue.Digits()) << digits;
        ASSERT_EQ(number.PointPosition(), fromValue.PointPosition()) << digits;
        ASSERT_EQ(number.IsNegative(), fromValue.IsNegative()) << digits;
    }
}

} // namespace
} // namespace Orvane
