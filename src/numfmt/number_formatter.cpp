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

constexpr std::size_t GroupSize = 3;

std::u16string LiteralText(Fragments fragments) {
    std::u16string text;
    for (const auto& fragment : fragments) {
        if (const auto* literal = std::get_if<TextFragment>(&fragment)) text += literal->text;
        if (const auto* currency = std::get_if<CurrencyFormatFragment>(&fragment)) text += currency->symbol;
        if (Is<PercentFragment>(fragment)) text += u'%';
    }
    return text;
}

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
    AppendDecimal(out, [magnitude] { return DecimalNumber(magnitude); }, value < 0);
    return true;
}

bool NumberFormatter::FormatNumber(std::u16string& out, const ShortDecimal& decimal) const {
    // Scaling rounds in binary, as the value does.
    if (scalingSeparators_ + percentSigns_ > 0) return false;
    AppendDecimal(out, [&decimal] { return DecimalNumber(decimal); }, decimal.negative && decimal.whole != 0);
    return true;
}

template <typename MakeDecimal>
void NumberFormatter::AppendDecimal(std::u16string& out, MakeDecimal makeDecimal, bool negative) const {
    out += prefix_;
    if (integer_.all + fraction_.all == 0) return;

    auto number = makeDecimal();
    number.RoundToPlaces(static_cast<std::int64_t>(fraction_.all));
    if (negative) out += u'-';
    if (number.PointPosition() > 0 || integer_.all > 0) AppendIntegerPart(out, number);
    AppendFraction(out, number);
    out += suffix_;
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

// Past the 15 significant digits of the decimal, every place shows 0.
void NumberFormatter::AppendIntegerPart(std::u16string& out, const DecimalNumber& number) const {
    const auto digits = number.Digits();
    const auto length = static_cast<std::size_t>(std::max<std::int64_t>(number.PointPosition(), 1));
    const auto shown = number.PointPosition() > 0 ? digits.substr(0, length) : std::string_view();
    const auto places = std::max(length, integer_.required);

    // Sized first, so that each unit is a mere store.
    const auto start = out.size();
    out.resize(start + places + (grouping_ ? (places - 1) / GroupSize : 0));
    auto* unit = out.data() + start;
    for (auto left = places; left > 0; --left) {
        const bool padding = left > length;
        *unit++ = !padding && length - left < shown.size() ? static_cast<char16_t>(shown[length - left]) : u'0';
        if (grouping_ && left > 1 && left % GroupSize == 1) *unit++ = u',';
    }
}

void NumberFormatter::AppendFraction(std::u16string& out, const DecimalNumber& number) const {
    const auto digits = number.Digits();
    const auto point = number.PointPosition();
    const auto start = point > 0 ? static_cast<std::size_t>(point) : 0;
    const auto shown = start < digits.size() ? digits.substr(start) : std::string_view();
    const auto zeros = shown.empty() ? 0 : static_cast<std::size_t>(std::max<std::int64_t>(-point, 0));
    const auto length = zeros + shown.size();
    if (length == 0 && fraction_.required == 0) return;

    out += u'.';
    out.append(zeros, u'0');
    AppendAscii(out, shown);
    if (length < fraction_.required) out.append(fraction_.required - length, u'0');
}

} // namespace Orvane
