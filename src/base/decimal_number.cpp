#include "base/decimal_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace Orvane {

DecimalNumber::DecimalNumber(double value) : negative_(std::signbit(value)) {
    if (value == 0) return;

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
    if (count_ > 0) {
        std::array<char, MostShortestDigits + sizeof "e-9223372036854775808"> text;
        auto* end = std::copy_n(digits_.begin(), count_, text.begin());
        *end++ = 'e';
        end = std::to_chars(end, text.end(), point_ - static_cast<std::int64_t>(count_)).ptr;
        if (std::from_chars(text.data(), end, magnitude).ec == std::errc::result_out_of_range)
            magnitude = point_ > 0 ? std::numeric_limits<double>::infinity() : 0;
    }
    return negative_ ? -magnitude : magnitude;
}

} // namespace Orvane
