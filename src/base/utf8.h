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

namespace Utf8Detail {

/// Widens the bytes of one word at `bytes` if they are all ASCII.
template <typename Word>
bool WidenAsciiWord(const char* bytes, char16_t* out) {
    constexpr auto HighBits = static_cast<Word>(0x8080808080808080);
    Word word = 0;
    std::memcpy(&word, bytes, sizeof word);
    if ((word & HighBits) != 0) return false;
    for (std::size_t i = 0; i < sizeof word; ++i)
        out[i] = static_cast<unsigned char>(bytes[i]);
    return true;
}

} // namespace Utf8Detail

/// Writes the text as UTF-16 and returns the end of what it wrote. `out` has room for one unit for each byte. A byte
/// that starts no well-formed sequence becomes U+FFFD.
inline char16_t* DecodeUtf8(std::string_view bytes, char16_t* out) {
    using Utf8Detail::WidenAsciiWord;
    // Nearly all the text of a workbook is ASCII, which is widened here without a call, eight bytes at a time. Most
    // values are short, so four more go at once before the rest byte by byte.
    std::size_t ascii = 0;
    while (bytes.size() - ascii >= sizeof(std::uint64_t) &&
           WidenAsciiWord<std::uint64_t>(bytes.data() + ascii, out + ascii))
        ascii += sizeof(std::uint64_t);
    if (bytes.size() - ascii >= sizeof(std::uint32_t) &&
        WidenAsciiWord<std::uint32_t>(bytes.data() + ascii, out + ascii))
        ascii += sizeof(std::uint32_t);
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
