#include "numfmt/number_formatter.h"

#include "base/narrowing.h"
#include "base/non_copyable.h"
#include "base/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Orvane {
namespace {

using namespace Import::Parsers;
using Fragments = std::span<const NumberFormatFragment>;

constexpr std::size_t GroupSize = 3;

// The decimal expansion of a double is no longer than this; all further places are zeros.
constexpr std::size_t MostIntegerDigits = std::numeric_limits<double>::max_exponent10 + 1;
constexpr std::size_t MostFractionDigits = 1074;

std::u16string LiteralText(Fragments fragments) {
    std::u16string text;
    for (const auto& fragment : fragments) {
        if (const auto* literal = std::get_if<TextFragment>(&fragment)) text += literal->text;
        if (const auto* currency = std::get_if<CurrencyFormatFragment>(&fragment)) text += currency->symbol;
        if (Is<PercentFragment>(fragment)) text += u'%';
    }
    return text;
}

/// A magnitude rounded to a number of decimal places.
class RoundedNumber : NonCopyable {
public:
    RoundedNumber(double magnitude, std::size_t places)
        : integer_(places == 0 ? RoundHalfAway(magnitude) : std::floor(magnitude)) {
        if (places == 0 || integer_ == magnitude) return;

        const auto precision = static_cast<int>(std::min(places, MostFractionDigits));
        const auto written =
            std::to_chars(text_.begin(), text_.end(), magnitude - integer_, std::chars_format::fixed, precision);
        if (text_.front() == '1') ++integer_;

        fraction_ = {text_.data() + FractionStart, written.ptr};
        while (fraction_.ends_with('0'))
            fraction_.remove_suffix(1);
    }

    double Integer() const { return integer_; }
    /// The digits after the point, without trailing zeros.
    std::string_view Fraction() const { return fraction_; }

private:
    static constexpr std::size_t FractionStart = std::string_view("0.").size();

    double integer_;
    std::array<char, FractionStart + MostFractionDigits> text_;
    std::string_view fraction_;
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

    out += prefix_;
    if (integer_.all + fraction_.all == 0) return true;

    const RoundedNumber number(magnitude, fraction_.all);
    if (value < 0) out += u'-';
    if (number.Integer() > 0 || integer_.all > 0) AppendIntegerPart(out, number.Integer());
    AppendFraction(out, number.Fraction());
    out += suffix_;
    return true;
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

void NumberFormatter::AppendIntegerPart(std::u16string& out, double integer) const {
    std::array<char, MostIntegerDigits> text;
    const auto written = integer < 0x1p63
                             ? std::to_chars(text.begin(), text.end(), static_cast<std::int64_t>(integer))
                             : std::to_chars(text.begin(), text.end(), integer, std::chars_format::fixed, 0);
    const std::string_view digits(text.data(), written.ptr);

    for (auto left = std::max(digits.size(), integer_.required); left > 0; --left) {
        out += left > digits.size() ? u'0' : static_cast<char16_t>(digits[digits.size() - left]);
        if (grouping_ && left > 1 && left % GroupSize == 1) out += u',';
    }
}

void NumberFormatter::AppendFraction(std::u16string& out, std::string_view digits) const {
    if (digits.empty() && fraction_.required == 0) return;
    out += u'.';
    AppendAscii(out, digits);
    if (digits.size() < fraction_.required) out.append(fraction_.required - digits.size(), u'0');
}

} // namespace Orvane
