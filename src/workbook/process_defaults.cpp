/*
 * Keeps the process-wide defaults and measures text on the reference device to turn widths in
 * characters into twips. The default font's name and size feed the column measurements, and fixed
 * values stand in where nothing can be measured. The default column width stays cached until its
 * character count is set again, so the font and the device context have to be in place before it
 * is first asked for.
 */
#include "workbook/process_defaults.h"

#include "base/narrowing.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace Orvane::Import {
namespace {

constexpr std::int32_t UnmeasuredColumnWidth = 960;
constexpr std::int32_t UnmeasuredIndentUnit = 150;
constexpr std::int32_t ColumnPadding = 3 * TwipsPerPixel;

constexpr auto Digits =
    std::to_array<std::u16string_view>({u"0", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9"});
constexpr auto IndentLevel = std::to_array<std::u16string_view>({u"   "});

} // namespace

ProcessDefaults& ProcessDefaults::Instance() {
    static ProcessDefaults instance;
    return instance;
}

void ProcessDefaults::SetDefaultFont(const QBLogFont& font) {
    defaultFont_ = font;
    defaultFontName_ = font.faceName;
    // The height may be negative, as in MakeQBLogFont, so its sign is dropped. Half a point is
    // added to round to the nearest point: at 20 twips to the point, 230 gives 240 / 20 = 12, and
    // 229 gives 11.
    defaultFontSize_ = (std::abs(font.metrics.height) + TwipsPerPoint / 2) / TwipsPerPoint;
}

std::uint32_t ProcessDefaults::DefaultColumnWidth() {
    // The padding counts twice here, unlike in the width of a column that has its own.
    if (!defaultColumnWidthCache_)
        defaultColumnWidthCache_ =
            static_cast<std::uint32_t>(MeasureColumnWidth(defaultColumnWidthChars_) + ColumnPadding);
    return *defaultColumnWidthCache_;
}

void ProcessDefaults::SetDefaultColumnWidthChars(double characters) {
    defaultColumnWidthChars_ = characters;
    defaultColumnWidthCache_.reset();
}

std::int64_t ProcessDefaults::MeasureColumnWidth(double characters, const FaceName& face, std::int32_t height) const {
    const double digit = Measure(face, height, Digits);
    // Measure also gives 0 without a device context or a face name, and returning here keeps 128 /
    // digit from dividing by zero. For a digit of 105 twips and 10 characters, the formula below
    // gives (1 + 2560) / 256 * 105, cut to 1050, before the padding.
    if (digit == 0) return UnmeasuredColumnWidth;
    // The file format's rule for pixels, which counts in 256ths of a digit.
    return std::int64_t{TruncateToInt32((std::trunc(128 / digit) + characters * 256) / 256 * digit)} + ColumnPadding;
}

std::int64_t ProcessDefaults::MeasureColumnWidth(double characters) const {
    return MeasureColumnWidth(characters, defaultFontName_, defaultFontSize_ * TwipsPerPoint);
}

std::uint32_t ProcessDefaults::MeasureIndentUnit(const QBLogFont* font) {
    if (!referenceDC) return UnmeasuredIndentUnit;
    // A failed measurement is 0, just like an empty cache, so a later call with another font tries
    // again.
    if (indentUnitCache_ == 0 && font) indentUnitCache_ = Measure(font->faceName, font->metrics.height, IndentLevel);
    return static_cast<std::uint32_t>(indentUnitCache_ != 0 ? indentUnitCache_ : UnmeasuredIndentUnit);
}

std::int32_t ProcessDefaults::Measure(const FaceName& face, std::int32_t height,
                                      std::span<const std::u16string_view> texts) const {
    if (!referenceDC || face.View().empty()) return 0;
    return MeasureWidestText(referenceDC, std::u16string(face.View()), std::abs(height), texts);
}

} // namespace Orvane::Import
