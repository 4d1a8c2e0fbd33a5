/*
 * Measures the widths of col elements and spreads them over the columns of a sheet.
 * ProcessSheetFormatPr writes to the shared ProcessDefaults, from which the other two functions
 * read the default width, so it has to run before them for its values to count.
 */
#include "workbook/columns.h"

#include "base/element_at.h"
#include "base/narrowing.h"
#include "base/number_text.h"

#include <algorithm>
#include <set>

namespace Orvane::Import {
namespace {

/// The space beside the text that a sheet's default width includes.
constexpr double PaddingPixels = 5;

void SetDefaultColumnWidth(ProcessDefaults& defaults, double width) {
    // Converts a width with padding into characters without it. If a width of 10 measures 75
    // pixels, a character takes 7.5, and (75 - 5) / 7.5 gives about 9.33.
    const double pixels = RoundHalfAway(static_cast<double>(defaults.MeasureColumnWidth(width)) / TwipsPerPixel);
    defaults.SetDefaultColumnWidthChars((pixels - PaddingPixels) / (pixels / width));
}

} // namespace

std::optional<ColumnFormat> MakeColumnFormat(const DOM::Element& col, std::span<const CellFormat> cellXfs) {
    const auto text = [&](AttributeNameId name) { return col.AttributeText(SpreadsheetML, name); };
    const auto first = ParseInt(text(AttributeName(u"min"))).value_or(0);
    const auto last = ParseInt(text(AttributeName(u"max"))).value_or(0);
    // The markup counts from 1. This also keeps the subtractions below from wrapping.
    if (first < 1 || last < 1) return std::nullopt;

    const auto* style = ElementAt(cellXfs, ParseInt(text(AttributeName(u"style"))));
    // With no cell formats at all the style stays null, and the default width is used.
    if (!style) style = ElementAt(cellXfs, 0);

    auto& defaults = ProcessDefaults::Instance();
    const double characters = ReadLeadingNumber(text(AttributeName(u"width"))).value.value_or(0);
    const auto width = characters > 0 && style
                           ? defaults.MeasureColumnWidth(characters, style->font.faceName, style->font.metrics.height)
                           : defaults.DefaultColumnWidth();
    return ColumnFormat{static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - 1),
                        static_cast<std::uint32_t>(width)};
}

void ProcessSheetFormatPr(const DOM::Element& element) {
    auto& defaults = ProcessDefaults::Instance();
    for (const auto& attribute : element.GetAttributes(SpreadsheetML)) {
        const double value = ParseDouble(attribute.value).value_or(0);
        // Also keeps SetDefaultColumnWidth from dividing by 0.
        if (value <= 0) continue;
        switch (attribute.name) {
        case AttributeName(u"baseColWidth"): defaults.SetDefaultColumnWidthChars(value); break;
        case AttributeName(u"defaultColWidth"): SetDefaultColumnWidth(defaults, value); break;
        case AttributeName(u"defaultRowHeight"):
            defaults.defaultRowHeight = static_cast<std::uint16_t>(RoundToInt32(value * TwipsPerPoint));
            break;
        default: break;
        }
    }
}

std::vector<std::uint32_t> ApplyColumnWidths(std::span<const ColumnFormat> formats, std::size_t columnCount) {
    // Each column is visited once, however many formats cover it.
    std::set<std::size_t> uncovered;
    for (std::size_t column = 0; column < columnCount; ++column)
        uncovered.insert(uncovered.end(), column);

    std::vector<std::uint32_t> widths(columnCount);
    for (const auto& format : formats) {
        // Covered columns leave the set, so the first format wins: after 0 to 4, a format for 2 to
        // 9 sets just 5 to 9. A range whose last column precedes its first sets nothing.
        auto column = uncovered.lower_bound(format.firstColumn);
        for (; column != uncovered.end() && *column <= format.lastColumn; column = uncovered.erase(column))
            widths[*column] = format.width;
    }
    // Zero marks a column without a format, so a format of width 0 gets the default as well.
    std::ranges::replace(widths, 0U, ProcessDefaults::Instance().DefaultColumnWidth());
    return widths;
}

} // namespace Orvane::Import
