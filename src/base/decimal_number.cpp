#include "base/decimal_number.h"

#include "base/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace Orvane {
namespace {

constexpr std::array<double, 23> PowersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                                1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int MostExactPower = PowersOfTen.size() - 1;

constexpr auto WholePowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{1};
    for (std::size_t n = 1; n < powers.size(); ++n)
        powers[n] = powers[n - 1] * 10;
    return powers;
}();
constexpr double FirstWithMoreDigits = 1e15;

/// floor(log10(magnitude)) for a positive magnitude below 1E22, found without a logarithm; one less or more next to a
/// power of ten below 1, where the scaled magnitude is rounded.
int DecimalExponent(double magnitude) {
    const bool belowOne = magnitude < 1;
    const auto scaled = belowOne ? magnitude * PowersOfTen.back() : magnitude;
    const auto above = std::ranges::upper_bound(PowersOfTen, scaled);
    return static_cast<int>(above - PowersOfTen.begin()) - 1 - (belowOne ? MostExactPower : 0);
}

/// The value as a whole number of at most 15 digits over a power of ten that a double holds exactly, where that
/// reads back as the value. At most one decimal of 15 digits reads back as a double, so it is the shortest form's.
std::optional<std::pair<std::uint64_t, int>> ShortDecimalOf(double magnitude) {
    constexpr int LastPlace = DecimalNumber::SignificantDigits - 1;
    if (!(magnitude < FirstWithMoreDigits)) return std::nullopt;

    // The places that leave 15 digits before the point.
    auto places = LastPlace - DecimalExponent(magnitude);
    if (places < 0 || places > MostExactPower) return std::nullopt;
    if (places > 0 && magnitude * PowersOfTen[static_cast<std::size_t>(places)] >= FirstWithMoreDigits) --places;

    const auto power = PowersOfTen[static_cast<std::size_t>(places)];
    const auto scaled = std::round(magnitude * power);
    if (scaled >= FirstWithMoreDigits || scaled / power != magnitude) return std::nullopt;
    return std::pair{static_cast<std::uint64_t>(scaled), places};
}

} // namespace

// Copied as written, which takes less than making them again from the whole number.
DecimalNumber::DecimalNumber(const ShortDecimal& decimal) : negative_(decimal.negative) {
    if (decimal.whole == 0) return;
    std::size_t count = 0;
    for (const char16_t unit : decimal.written) {
        if (unit != u'.' && (count > 0 || unit != u'0')) digits_[count++] = static_cast<char>(unit);
    }
    point_ = static_cast<std::int64_t>(count) - static_cast<std::int64_t>(decimal.places);
    while (digits_[count - 1] == '0')
        --count;
    count_ = count;
}

DecimalNumber::DecimalNumber(double value) : negative_(std::signbit(value)) {
    if (value == 0) return;

    if (const auto decimal = ShortDecimalOf(std::fabs(value))) {
        SetDigits(decimal->first, decimal->second);
        return;
    }

    // The shortest digits that read back as the value are the decimal that was typed, where it had 17 digits or fewer.
    std::array<char, sizeof "1.2345678901234567e-308"> text;
    const auto written = std::to_chars(text.begin(), text.end(), std::fabs(value), std::chars_format::scientific);
    const auto* unit = text.data();
    for (; *unit != 'e'; ++unit)
        if (*unit != '.') digits_[count_++] = *unit;

    const bool negativePower = *++unit == '-';
    int power = 0;
    while (++unit != written.ptr)
        power = power * 10 + (*unit - '0');
    if (negativePower) power = -power;
    point_ = power + 1;
    KeepDigits(SignificantDigits);
}

std::optional<DecimalNumber> DecimalNumber::RoundedClearOfHalf(const ShortDecimal& decimal, int scale,
                                                               std::size_t places) {
    // Twice the distance to the nearest halfway point, in units of the value's last place, must exceed this share.
    constexpr std::uint64_t ClearShare = 50'000'000'000'000;

    DecimalNumber number;
    number.negative_ = decimal.negative;
    const auto whole = decimal.whole;
    if (whole == 0) return number;

    // The digits that rounding drops, or with a minus the zeros that it appends.
    const auto dropped = -static_cast<std::int64_t>(places) - scale + static_cast<std::int64_t>(decimal.places);
    if (dropped >= std::ssize(WholePowersOfTen)) return number; // below a tenth of the last place
    if (dropped <= 0) {
        // Half a unit from the nearest halfway point, which is clear unless the value has too many digits.
        const auto zeros = static_cast<std::size_t>(-dropped);
        if (zeros >= std::size(WholePowersOfTen) || whole >= ClearShare / WholePowersOfTen[zeros]) return std::nullopt;
        number.SetDigits(whole * WholePowersOfTen[zeros], static_cast<int>(places));
        return number;
    }

    const auto unit = WholePowersOfTen[static_cast<std::size_t>(dropped)];
    const auto below = whole % unit, above = unit - below;
    if ((below > above ? below - above : above - below) <= whole / ClearShare) return std::nullopt;
    if (const auto rounded = whole / unit + (below >= above ? 1 : 0); rounded != 0)
        number.SetDigits(rounded, static_cast<int>(places));
    return number;
}

void DecimalNumber::SetDigits(std::uint64_t whole, int places) {
    const auto written = std::to_chars(digits_.begin(), digits_.end(), whole);
    count_ = static_cast<std::size_t>(written.ptr - digits_.data());
    point_ = static_cast<std::int64_t>(count_) - places;
    while (digits_[count_ - 1] == '0')
        --count_;
}

void DecimalNumber::RoundToPlaces(std::int64_t places) {
    KeepDigits(point_ + places);
}

void DecimalNumber::KeepDigits(std::int64_t kept) {
    if (std::cmp_greater_equal(kept, count_)) return;

    const bool up = kept >= 0 && digits_[static_cast<std::size_t>(kept)] >= '5';
    count_ = static_cast<std::size_t>(std::max<std::int64_t>(kept, 0));
    if (up) {
        while (count_ > 0 && digits_[count_ - 1] == '9')
            --count_;
        if (count_ == 0) {
            digits_[count_++] = '1';
            ++point_;
        } else {
            ++digits_[count_ - 1];
        }
    }
    while (count_ > 0 && digits_[count_ - 1] == '0')
        --count_;
    if (count_ == 0) point_ = 0;
}

double DecimalNumber::ToDouble() const {
    double magnitude = 0;
    const auto exponent = point_ - static_cast<std::int64_t>(count_);
    if (count_ > 0 && std::abs(exponent) <= MostExactPower) {
        // Both factors are exact, so one operation rounds the decimal correctly.
        std::uint64_t whole = 0;
        for (const char digit : Digits())
            whole = whole * 10 + static_cast<std::uint64_t>(digit - '0');
        const auto power = PowersOfTen[static_cast<std::size_t>(std::abs(exponent))];
        magnitude = exponent < 0 ? static_cast<double>(whole) / power : static_cast<double>(whole) * power;
    } else if (count_ > 0) {
        std::array<char, MostShortestDigits + sizeof "e-9223372036854775808"> text;
        auto* end = std::copy_n(digits_.begin(), count_, text.begin());
        *end++ = 'e';
        end = std::to_chars(end, text.end(), exponent).ptr;
        if (std::from_chars(text.data(), end, magnitude).ec == std::errc::result_out_of_range)
            magnitude = point_ > 0 ? std::numeric_limits<double>::infinity() : 0;
    }
    return negative_ ? -magnitude : magnitude;
}

} // namespace Orvane
