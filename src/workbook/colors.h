#pragma once

#include "records/color.h"
#include "xml/dom.h"
#include "xml/value_words.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Orvane::Import {

/// The colours of the theme's scheme in document order: normally dk1, lt1, dk2, lt2, six accents and two for links.
using ThemeColorList = std::vector<Color>;

/// The colour of exactly `digitCount` hexadecimal digits, whose last six are red, green and blue; or ColorNone.
Color ParseRgbColor(std::u16string_view digits, std::size_t digitCount);

/// The colour of an element such as color or fgColor, with its tint applied; or ColorNone.
Color ParseColor(const DOM::Element& element, const ThemeColorList& themeColors);

/// The colour of the last child of that name; or ColorNone.
Color ParseChildColor(const DOM::Element& parent, LocalNameId name, const ThemeColorList& themeColors);

/// The one colour that stands for a pattern. Either colour may be ColorNone.
Color PatternFillColor(FillPattern pattern, Color background, Color foreground);

} // namespace Orvane::Import
