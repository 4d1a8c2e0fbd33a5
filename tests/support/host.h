#pragma once

#include "base/status.h"

#include <orvane/xlsx.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// What a host does around a call of an exported function.

namespace Orvane {

void PrintTo(FilterStatus status, std::ostream* out);

} // namespace Orvane

namespace Orvane::Testing {

inline const OrvaneChar* HostText(const char16_t* text) {
    return reinterpret_cast<const OrvaneChar*>(text);
}

inline const OrvaneChar* HostText(const std::u16string& text) {
    return HostText(text.c_str());
}

/// Copies and frees a returned string; none for null.
std::optional<std::u16string> TakeString(BSTR text);

/// Copies and frees a returned string list, and checks that its size is exactly its content; none for null.
std::optional<std::vector<std::u16string>> TakeStringList(HGLOBAL list);

template <typename Unit>
std::basic_string<Unit> Repeat(const Unit* text, std::size_t count) {
    std::basic_string<Unit> repeated;
    while (count-- > 0)
        repeated += text;
    return repeated;
}

} // namespace Orvane::Testing
