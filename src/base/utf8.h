#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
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

/// The general part of DecodeUtf8, for text that is not all ASCII.
char16_t* DecodeMixedUtf8(std::string_view bytes, char16_t* out);

/// Writes the text as UTF-16 and returns the end of what it wrote. `out` has room for one unit for each byte. A byte
/// that starts no well-formed sequence becomes U+FFFD.
inline char16_t* DecodeUtf8(std::string_view bytes, char16_t* out) {
    // Nearly all the text of a workbook is ASCII, which is widened here without a call, eight bytes at a time.
    constexpr std::size_t WordSize = sizeof(std::uint64_t);
    constexpr std::uint64_t HighBits = 0x8080808080808080;
    std::size_t ascii = 0;
    for (; bytes.size() - ascii >= WordSize; ascii += WordSize) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + ascii, WordSize);
        if ((word & HighBits) != 0) break;
        for (std::size_t i = ascii; i < ascii + WordSize; ++i)
            out[i] = static_cast<unsigned char>(bytes[i]);
    }
    for (; ascii < bytes.size(); ++ascii) {
        const auto byte = static_cast<unsigned char>(bytes[ascii]);
        if (byte >= 0x80) return DecodeMixedUtf8(bytes.substr(ascii), out + ascii);
        out[ascii] = byte;
    }
    return out + ascii;
}

std::u16string ToUtf16(std::string_view bytes);

/// A lone surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);

} // namespace Orvane
