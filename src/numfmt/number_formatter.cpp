#include "numfmt/number_formatter.h"

#include "base/decimal_number.h"
#include "base/number_text.h"
#include "base/text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace Orvane {
namespace {

using namespace Import::Parsers;
using Fragments = std::span<const NumberFormatFragment>;

constexpr std::int64_t GroupSize = 3;

std::u16string LiteralText(Fragments fragments) {
    std::u16string text;
    for (const auto& fragment : fragments) {
        if (const auto* literal = std::get_if<TextFragment>(&fragment)) text += literal->text;
        if (const auto* currency = std::get_if<CurrencyFormatFragment>(&fragment)) text += currency->symbol;
        if (Is<PercentFragment>(fragment)) text += u'%';
    }
    return text;
}

/// The digits of a decimal rounded to so many places. A place counts from the point: 0 is the units, 1 the tenths.
class DecimalDigits {
public:
    DecimalDigits(DecimalNumber number, std::size_t places) : number_(number) {
        number_.RoundToPlaces(static_cast<std::int64_t>(places));
    }

    /// Before the point without leading zeros, and after it without trailing ones.
    std::int64_t IntegerCount() const { return std::max<std::int64_t>(number_.PointPosition(), 0); }
    std::int64_t FractionCount() const {
        return std::max<std::int64_t>(std::ssize(number_.Digits()) - number_.PointPosition(), 0);
    }

    /// 0 past the digits.
    char16_t Integer(std::int64_t place) const { return Digit(number_.PointPosition() - 1 - place); }
    char16_t Fraction(std::int64_t place) const { return Digit(number_.PointPosition() - 1 + place); }

private:
    char16_t Digit(std::int64_t index) const {
        const auto digits = number_.Digits();
        const auto at = static_cast<std::size_t>(index);
        return at < digits.size() ? static_cast<char16_t>(digits[at]) : u'0';
    }

    DecimalNumber number_;
};

/// The same of an exact decimal that needs no rounding, taken from its text. Its digits are those of its DecimalNumber.
class WrittenDigits {
public:
    explicit WrittenDigits(const ShortDecimal& decimal) : written_(decimal.written) {
        const bool hasPoint = decimal.places > 0 || written_.ends_with(u'.');
        point_ = static_cast<std::int64_t>(written_.size() - decimal.places) - (hasPoint ? 1 : 0);
        auto first = std::int64_t{0};
        while (first < point_ && At(first) == u'0')
            ++first;
        integerCount_ = point_ - first;
        fractionCount_ = static_cast<std::int64_t>(decimal.places);
        while (fractionCount_ > 0 && Fraction(fractionCount_) == u'0')
            --fractionCount_;
    }

    std::int64_t IntegerCount() const { return integerCount_; }
    std::int64_t FractionCount() const { return fractionCount_; }

    char16_t Integer(std::int64_t place) const { return place < integerCount_ ? At(point_ - 1 - place) : u'0'; }
    char16_t Fraction(std::int64_t place) const { return place <= fractionCount_ ? At(point_ + place) : u'0'; }

private:
    char16_t At(std::int64_t index) const { return written_[static_cast<std::size_t>(index)]; }

    std::u16string_view written_;
    /// Where the point is written, or would be.
    std::int64_t point_;
    std::int64_t integerCount_;
    std::int64_t fractionCount_;
};

} // namespace

NumberFormatter::NumberFormatter(const NumberFormatSection& section) {
    const auto first = std::ranges::find_if(section, Is<DigitPlaceholderFragment>);
    prefix_ = LiteralText({section.begin(), first});
    if (first == section.end()) return;

    // The number stands for all from the first placeholder to the last. Separators right behind it scale.
    const auto behind = std::find_if(section.rbegin(), section.rend(), Is<DigitPlaceholderFragment>).base();
    const auto behindScaling = std::find_if_not(behind, section.end(), Is<ThousandsSeparatorFragment>);
    suffix_ = LiteralText({behind, section.end()});
    scalingSeparators_ = static_cast<std::size_t>(behindScaling - behind);
    percentSigns_ = static_cast<std::size_t>(std::ranges::count_if(section, Is<PercentFragment>));

    // The first separator decides on grouping, unless it is one of those.
    const auto point = std::ranges::find_if(section, Is<DecimalPointFragment>);
    const auto separator = std::ranges::find_if(section, Is<ThousandsSeparatorFragment>);
    grouping_ = separator < point && separator != behind;
    integer_ = CountPlaces({section.begin(), point});
    fraction_ = CountPlaces({point, section.end()});
}

bool NumberFormatter::FormatNumber(std::u16string& out, double value) const {
    const double magnitude = Scale(std::abs(value));
    if (!std::isfinite(magnitude)) return false;
    AppendNumber(out, [this, magnitude] { return DecimalDigits(DecimalNumber(magnitude), fraction_.all); }, value < 0);
    return true;
}

bool NumberFormatter::FormatNumber(std::u16string& out, const ShortDecimal& decimal) const {
    // Each step of Scale rounds once in binary, which a few steps do too little to move the value past a halfway point.
    constexpr std::size_t MostClearSteps = 8;

    const bool negative = decimal.negative && decimal.whole != 0;
    const auto steps = scalingSeparators_ + percentSigns_;
    if (steps == 0 && decimal.IsExact()) {
        if (decimal.places <= fraction_.all) {
            AppendNumber(out, [&decimal] { return WrittenDigits(decimal); }, negative);
        } else {
            AppendNumber(
                out, [this, &decimal] { return DecimalDigits(DecimalNumber(decimal), fraction_.all); }, negative);
        }
        return true;
    }
    if (steps > MostClearSteps) return false;

    const auto scale = 2 * static_cast<int>(percentSigns_) - 3 * static_cast<int>(scalingSeparators_);
    const auto number = DecimalNumber::RoundedClearOfHalf(decimal, scale, fraction_.all);
    if (!number) return false;
    AppendNumber(out, [this, &number] { return DecimalDigits(*number, fraction_.all); }, negative);
    return true;
}

template <typename MakeDigits>
void NumberFormatter::AppendNumber(std::u16string& out, MakeDigits makeDigits, bool negative) const {
    if (integer_.all + fraction_.all == 0) {
        out += prefix_;
        return;
    }

    const auto digits = makeDigits();
    // Without a placeholder before the point, a number below 1 shows no integer part.
    const auto integerPlaces = std::max(digits.IntegerCount() > 0 ? digits.IntegerCount() : (integer_.all > 0 ? 1 : 0),
                                        static_cast<std::int64_t>(integer_.required));
    const auto fractionPlaces = std::max(digits.FractionCount(), static_cast<std::int64_t>(fraction_.required));
    const auto separators = grouping_ && integerPlaces > 0 ? (integerPlaces - 1) / GroupSize : 0;

    // Sized first, so that each unit is a mere store.
    const auto start = out.size();
    out.resize(start + prefix_.size() + (negative ? 1 : 0) + static_cast<std::size_t>(integerPlaces + separators) +
               (fractionPlaces > 0 ? static_cast<std::size_t>(1 + fractionPlaces) : 0) + suffix_.size());
    auto* unit = std::ranges::copy(prefix_, out.data() + start).out;
    if (negative) *unit++ = u'-';
    if (integerPlaces > 0) {
        auto untilSeparator = grouping_ ? (integerPlaces - 1) % GroupSize + 1 : integerPlaces;
        for (auto place = integerPlaces - 1; place > 0; --place) {
            *unit++ = digits.Integer(place);
            if (--untilSeparator == 0) {
                *unit++ = u',';
                untilSeparator = GroupSize;
            }
        }
        *unit++ = digits.Integer(0);
    }
    if (fractionPlaces > 0) {
        *unit++ = u'.';
        for (std::int64_t place = 1; place <= fractionPlaces; ++place)
            *unit++ = digits.Fraction(place);
    }
    std::ranges::copy(suffix_, unit);
}

NumberFormatter::Places NumberFormatter::CountPlaces(Fragments fragments) {
    Places places;
    for (const auto& fragment : fragments) {
        if (const auto* digits = std::get_if<DigitPlaceholderFragment>(&fragment)) {
            places.all += digits->count;
            if (digits->placeholder == PlaceholderKind::Zero) places.required += digits->count;
        }
    }
    return places;
}

// Step by step, since one combined factor would round differently. Whatever the code, a few hundred steps reach zero
// or infinity, where the loops end.
double NumberFormatter::Scale(double magnitude) const {
    for (auto left = scalingSeparators_; left > 0 && magnitude > 0; --left)
        magnitude /= 1000;
    for (auto left = percentSigns_; left > 0 && magnitude > 0 && std::isfinite(magnitude); --left)
        magnitude *= 100;
    return magnitude;
}

} // namespace Orvane
