#pragma once

#include "support/workbook_builder.h"

#include <string>
#include <string_view>

// Packages that hold one part of the fuzzers' choosing in a workbook whose every part some cell uses.

namespace Orvane::Testing {

/// The workbook with `xml` as the part that `kind` names: s styles, i shared strings, t theme, h the sheet's
/// relationships, b the workbook's content, r the workbook's relationships, c the content types, p the package's
/// relationships, e an external link, l its relationships; any other kind, the sheet.
Parts PartsWith(char kind, const std::string& xml);

/// The stored package of PartsWith for the input's first byte and the rest; empty for an empty input.
std::string PartPackage(std::string_view input);

} // namespace Orvane::Testing
