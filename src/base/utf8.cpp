/*
 * Converts between UTF-8 and UTF-16, putting U+FFFD in place of malformed input instead of
 * failing. DecodeUtf8 widens leading ASCII and hands the rest, from the first other byte on, to
 * DecodeMixedUtf8, which reads it with ReadUtf8Sequence. ToUtf8 joins surrogate pairs and encodes
 * through AppendUtf8. Both directions rely on FirstOfLength, one to choose a length and the other
 * to reject overlong forms.
 */
#include "base/utf8.h"

#include "base/text.h"

#include <algorithm>
#include <array>
#include <bit>

namespace Orvane {
namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;
constexpr char32_t FirstSupplementary = 0x10000;
constexpr char32_t LastCodePoint = 0x10FFFF;
constexpr char32_t HighSurrogateBase = 0xD800;
constexpr char32_t LowSurrogateBase = 0xDC00;

/// The first code point that needs one, two, three and four bytes.
constexpr std::array<char32_t, 4> FirstOfLength = {0, 0x80, 0x800, FirstSupplementary};

bool IsSurrogate(char32_t codePoint) {
    return IsHighSurrogate(codePoint) || IsLowSurrogate(codePoint);
}

void AppendUtf8(std::string& out, char32_t codePoint) {
    // Counts the entries not above the code point: 0x7F gives 1, 0x80 gives 2.
    const auto length = std::ranges::upper_bound(FirstOfLength, codePoint) - FirstOfLength.begin();
    // The cast to char below keeps the low byte, which has `length` leading ones: 0xC0, 0xE0 or
    // 0xF0. U+20AC takes three bytes, E2 82 AC.
    const char32_t lengthBits = length == 1 ? 0 : 0xFF00U >> length;
    auto shift = 6 * (length - 1);
    out.push_back(static_cast<char>(lengthBits | codePoint >> shift));
    for (shift -= 6; shift >= 0; shift -= 6)
        out.push_back(static_cast<char>(0x80 | (codePoint >> shift & 0x3F)));
}

} // namespace

std::optional<Utf8Sequence> ReadUtf8Sequence(std::string_view bytes) {
    if (bytes.empty()) return std::nullopt;

    const auto lead = static_cast<unsigned char>(bytes.front());
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return Utf8Sequence{lead, 1};
    // A single leading one marks a continuation byte, which can't start a sequence. Checking the
    // length here also keeps the index into FirstOfLength in range.
    if (length == 1 || length > FirstOfLength.size() || length > bytes.size()) return std::nullopt;

    // Keeps the payload below the length bits: five bits for two bytes, four for three, three for
    // four.
    char32_t codePoint = lead & (0x7FU >> length);
    for (const char byte : bytes.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        codePoint = codePoint << 6 | static_cast<char32_t>(byte & 0x3F);
    }
    // C0 80 decodes to 0, which is below 0x80 and therefore overlong.
    if (codePoint < FirstOfLength[length - 1] || codePoint > LastCodePoint || IsSurrogate(codePoint))
        return std::nullopt;
    return Utf8Sequence{codePoint, length};
}

char16_t* DecodeMixedUtf8(std::string_view bytes, char16_t* out) {
    while (!bytes.empty()) {
        if (const auto byte = static_cast<unsigned char>(bytes.front()); byte < 0x80) [[likely]] {
            *out++ = byte;
            bytes.remove_prefix(1);
            continue;
        }
        // Only one byte is skipped on failure, so a valid character right after a broken sequence
        // survives: E2 82 41 becomes two U+FFFD and "A".
        const auto [codePoint, length] = ReadUtf8Sequence(bytes).value_or(Utf8Sequence{ReplacementCharacter, 1});
        // One unit comes from one to three bytes and two units from four, so the output never
        // needs more units than there are bytes. U+1F600 becomes D83D DE00.
        if (codePoint < FirstSupplementary) {
            *out++ = static_cast<char16_t>(codePoint);
        } else {
            *out++ = static_cast<char16_t>(HighSurrogateBase + ((codePoint - FirstSupplementary) >> 10));
            *out++ = static_cast<char16_t>(LowSurrogateBase + (codePoint & 0x3FF));
        }
        bytes.remove_prefix(length);
    }
    return out;
}

std::u16string ToUtf16(std::string_view bytes) {
    std::u16string text(bytes.size(), u'\0');
    text.resize(static_cast<std::size_t>(DecodeUtf8(bytes, text.data()) - text.data()));
    return text;
}

std::string ToUtf8(std::u16string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t codePoint = text[i];
        if (IsHighSurrogate(codePoint) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]))
            codePoint = FirstSupplementary + ((codePoint - HighSurrogateBase) << 10) + (text[++i] - LowSurrogateBase);
        AppendUtf8(bytes, IsSurrogate(codePoint) ? ReplacementCharacter : codePoint);
    }
    return bytes;
}

} // namespace Orvane
