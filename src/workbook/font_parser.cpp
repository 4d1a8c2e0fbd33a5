/*
 * Builds a font from the process defaults and lets the child elements override single properties.
 * They are applied in document order, so the last usable value of a repeated property wins, and a
 * value that cannot be read leaves the one before it.
 */
#include "workbook/font_parser.h"

#include "base/narrowing.h"
#include "workbook/process_defaults.h"
#include "xml/simple_values.h"

namespace Orvane::Import {
namespace {

std::optional<FontUnderline> ReadUnderline(const DOM::Element& element) {
    // An element without a value means a single underline, whereas an unknown word yields nothing
    // and keeps the current underline. The accounting variants fall together with the plain ones.
    const auto underline = FindUnderline(ReadStringVal(element).value_or(u"single"));
    if (!underline) return std::nullopt;
    if (underline == Underline::None) return FontUnderline::None;
    const bool isDouble = underline == Underline::Double || underline == Underline::DoubleAccounting;
    return isDouble ? FontUnderline::Double : FontUnderline::Single;
}

void ApplyProperty(QBLogFont& font, const DOM::Element& property, const ThemeColorList& themeColors) {
    auto& metrics = font.metrics;
    switch (property.name) {
    case LocalName(u"b"):
        if (const auto bold = ReadBooleanVal(property)) metrics.weight = *bold ? FontWeight::Bold : FontWeight::Normal;
        break;
    case LocalName(u"i"): metrics.italic = ReadBooleanVal(property).value_or(metrics.italic); break;
    case LocalName(u"strike"): metrics.strikeOut = ReadBooleanVal(property).value_or(metrics.strikeOut); break;
    case LocalName(u"u"): metrics.underline = ReadUnderline(property).value_or(metrics.underline); break;
    case LocalName(u"sz"):
        // Heights are negative twips, so 11 points become -220. A size that is absent, zero or
        // negative changes nothing.
        if (const auto points = ReadDoubleVal(property).value_or(0); points > 0)
            metrics.height = static_cast<std::int16_t>(TruncateToInt32(points * -TwipsPerPoint));
        break;
    case LocalName(u"vertAlign"): font.baselineOffset = ReadVertAlignVal(property).value_or(font.baselineOffset); break;
    case LocalName(u"color"):
        if (const auto color = ParseColor(property, themeColors); color != ColorNone) font.color = color;
        break;
    case LocalName(u"name"):
    // A font element gives the face in name, an rPr element in rFont.
    case LocalName(u"rFont"):
        if (const auto name = ReadStringVal(property)) font.faceName = FaceName(*name);
        break;
    default: break;
    }
}

} // namespace

QBLogFont ParseFont(const DOM::Element& element, const ThemeColorList& themeColors) {
    auto font = ProcessDefaults::Instance().MakeQBLogFont();
    for (const auto& property : element.GetChildElements())
        ApplyProperty(font, property, themeColors);
    return font;
}

} // namespace Orvane::Import
