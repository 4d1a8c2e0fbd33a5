#pragma once

#include "base/status.h"
#include "platform/global_memory.h"

#include <orvane/xlsx.h>

#include <string>

// The host's types in the library's terms, and back.

namespace Orvane {

/// The same units: the host's character type is wchar_t on Windows.
inline const char16_t* FromHost(const OrvaneChar* text) {
    return reinterpret_cast<const char16_t*>(text);
}

inline BSTR ToHost(const std::u16string& text) {
    return reinterpret_cast<BSTR>(AllocateSystemString(text));
}

constexpr OrvaneStatus ToHost(FilterStatus status) {
    return static_cast<OrvaneStatus>(status);
}

/// The list that `make` allocates, or null after any failure.
template <typename Make>
HGLOBAL ListOrNull(const Make& make) noexcept {
    try {
        return make();
    } catch (...) {
        return nullptr;
    }
}

} // namespace Orvane
