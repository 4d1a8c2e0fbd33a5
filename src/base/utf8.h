#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Orvane {

struct Utf8Sequence {
    char32_t codePoint;
    std::size_t length;
};

/// The well-formed sequence that `bytes` starts with: not cut short, overlong, a surrogate or beyond U+10FFFF.
std::optional<Utf8Sequence> ReadUtf8Sequence(std::string_view bytes);

/// Writes the text as UTF-16 and returns the end of what it wrote. `out` has room for one unit for each byte. A byte
/// that starts no well-formed sequence becomes U+FFFD.
char16_t* DecodeUtf8(std::string_view bytes, char16_t* out);

std::u16string ToUtf16(std::string_view bytes);

/// A lone surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);

} // namespace Orvane
