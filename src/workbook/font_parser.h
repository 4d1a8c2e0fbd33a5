#pragma once

#include "records/font.h"
#include "workbook/colors.h"

namespace Orvane::Import {

/// The font of a font or rPr element. What the element does not say comes from the process defaults as they stand.
QBLogFont ParseFont(const DOM::Element& element, const ThemeColorList& themeColors);

} // namespace Orvane::Import
