/*
 * Gathers the colours of a theme part into a flat list. The state moves from Start to Theme at the
 * theme element, and from then on a themeElements child is collected as a fragment; once it is
 * complete, each colour of its colour scheme is reduced to one Color and appended to the caller's
 * list. The end of theme sets Done, after which no fragment begins.
 */
#include "workbook/theme_parser.h"

#include <algorithm>
#include <array>

namespace Orvane::Import::Parsers {
namespace {

constexpr std::size_t RgbDigitCount = 6;
constexpr Color GrayText = 0x7F7F7F;

constexpr std::array SchemeColors = {
    LocalName(u"dk1"),     LocalName(u"lt1"),     LocalName(u"dk2"),     LocalName(u"lt2"),
    LocalName(u"accent1"), LocalName(u"accent2"), LocalName(u"accent3"), LocalName(u"accent4"),
    LocalName(u"accent5"), LocalName(u"accent6"), LocalName(u"hlink"),   LocalName(u"folHlink"),
};

std::optional<Color> SystemColorByName(std::u16string_view name) {
    if (name == u"menuText" || name == u"windowText" || name == u"btnText" || name == u"infoText")
        return ColorSystemForeground;
    if (name == u"window" || name == u"background") return ColorSystemBackground;
    if (name == u"grayText") return GrayText;
    return std::nullopt;
}

Color ParseSrgbColor(const DOM::Element& element) {
    return ParseRgbColor(element.AttributeText(DrawingML, AttributeName(u"val")), RgbDigitCount);
}

Color ParseSysColor(const DOM::Element& element) {
    // A known name wins over lastClr: window gives ColorSystemBackground whatever lastClr says.
    // For another name or none, the digits of lastClr decide.
    return SystemColorByName(element.AttributeText(DrawingML, AttributeName(u"val")))
        .value_or(ParseRgbColor(element.AttributeText(DrawingML, AttributeName(u"lastClr")), RgbDigitCount));
}

Color ProcessSchemeColor(const DOM::Element& element) {
    // Stays so when no child is a colour element of the two kinds read here; of several, the last
    // one wins.
    Color color = ColorNone;
    for (const auto& child : element.GetChildElements()) {
        if (child.name == LocalName(u"srgbClr")) color = ParseSrgbColor(child);
        if (child.name == LocalName(u"sysClr")) color = ParseSysColor(child);
    }
    return color;
}

} // namespace

void ThemeParser::StartOuterElement(const DOM::Element& element) {
    if (state_ == ThemeParserState::Start && element.name == LocalName(u"theme")) state_ = ThemeParserState::Theme;
    if (state_ == ThemeParserState::Theme && element.name == LocalName(u"themeElements")) BeginFragment(element);
}

void ThemeParser::EndOuterElement(LocalNameId name) {
    if (name == LocalName(u"theme")) state_ = ThemeParserState::Done;
}

void ThemeParser::ProcessFragment(LocalNameId /*name*/, const DOM::Element& root) {
    for (const auto& scheme : root.GetChildElementsByName(LocalName(u"clrScheme")))
        ProcessColorScheme(scheme);
}

void ThemeParser::ProcessColorScheme(const DOM::Element& scheme) {
    for (const auto& color : scheme.GetChildElements()) {
        // SchemeColors is only a filter. Places follow the file, so a scheme that lists lt1 ahead
        // of dk1 puts lt1 first.
        if (std::ranges::count(SchemeColors, color.name) != 0) colors_.push_back(ProcessSchemeColor(color));
    }
}

} // namespace Orvane::Import::Parsers
