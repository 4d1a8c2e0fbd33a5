#pragma once

#include "platform/text_measurement.h"
#include "records/cell.h"
#include "records/font.h"
#include "records/twips.h"

#include <cstdint>
#include <optional>

namespace Orvane::Import {

/// What a workbook does not say itself. Except for the column width and the device context, each value carries over
/// from one import to the next until a workbook replaces it.
class ProcessDefaults {
public:
    static constexpr double StandardColumnWidthChars = 8.09;

    static ProcessDefaults& Instance();

    /// A regular font of the default name and size.
    QBLogFont MakeQBLogFont() const {
        return {.metrics = {.height = static_cast<std::int16_t>(defaultFontSize_ * -TwipsPerPoint)},
                .faceName = defaultFontName_};
    }

    /// The font of text that has none of its own.
    const QBLogFont& DefaultFont() const { return defaultFont_; }
    std::u16string_view DefaultFontName() const { return defaultFontName_.View(); }
    void SetDefaultFont(const QBLogFont& font);

    /// In twips.
    std::uint32_t DefaultColumnWidth();
    void SetDefaultColumnWidthChars(double characters);

    /// The twips for a width in digits of a font whose characters are `height` twips high.
    std::int64_t MeasureColumnWidth(double characters, const FaceName& face, std::int32_t height) const;
    /// The same in the default font.
    std::int64_t MeasureColumnWidth(double characters) const;

    /// The twips of one level of indent. The first font that can be measured decides for good. `font` may be null.
    std::uint32_t MeasureIndentUnit(const QBLogFont* font);

    /// May be null.
    DeviceContext referenceDC = nullptr;
    std::uint16_t defaultRowHeight = CellInfo::NoRowHeight;

private:
    /// 0 when the texts cannot be measured.
    std::int32_t Measure(const FaceName& face, std::int32_t height, std::span<const std::u16string_view> texts) const;

    FaceName defaultFontName_{u"Calibri"};
    std::int32_t defaultFontSize_ = 11;
    QBLogFont defaultFont_ = MakeQBLogFont();
    double defaultColumnWidthChars_ = StandardColumnWidthChars;
    std::optional<std::uint32_t> defaultColumnWidthCache_;
    std::int32_t indentUnitCache_ = 0;
};

} // namespace Orvane::Import
