#pragma once

#include "xml/dom.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The simple values of attributes. Each reader gives none for a value that is absent or not of its type.

namespace Orvane::Import {

/// True for "1" and "true"; false for "0", "false", "off" and also "on".
std::optional<bool> ParseBoolean(std::u16string_view word);

enum class PageOrientation : std::uint8_t { Portrait, Landscape };

std::optional<PageOrientation> ParsePageOrientation(std::u16string_view word);

// These read the attribute "val" of a SpreadsheetML element.
std::optional<std::u16string_view> ReadStringVal(const DOM::Element& element);
/// True without the attribute.
std::optional<bool> ReadBooleanVal(const DOM::Element& element);
std::optional<double> ReadDoubleVal(const DOM::Element& element);
/// The offset from the baseline in twips.
std::optional<std::int16_t> ReadVertAlignVal(const DOM::Element& element);

/// Resolves percent escapes, and "+" after a "?". Escapes that form UTF-8 give one character, others one unit each.
std::u16string UrlDecode(std::u16string_view text);

} // namespace Orvane::Import
