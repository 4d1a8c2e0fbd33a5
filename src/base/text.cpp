/*
 * Builds text from ASCII and integers, and cuts text into views. Both splitters return views into
 * the caller's units, so those must outlive the result. They differ on empty items: Split drops
 * them, SplitNulSeparatedList keeps them.
 */
#include "base/text.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace Orvane {

void AppendAscii(std::u16string& out, std::string_view ascii) {
    // Appending an iterator range of another type would build a temporary string.
    for (const char character : ascii)
        out.push_back(static_cast<char16_t>(character));
}

void AppendInteger(std::u16string& out, std::int64_t number) {
    // The longest number has 20 characters and the literal's NUL makes room for 21, so to_chars
    // can't run out of space.
    std::array<char, sizeof "-9223372036854775808"> digits;
    const auto written = std::to_chars(digits.begin(), digits.end(), number);
    AppendAscii(out, {digits.data(), written.ptr});
}

std::vector<std::u16string_view> StringTokenizer::Split(std::u16string_view text) const {
    std::vector<std::u16string_view> tokens;
    for (auto start = text.find_first_not_of(delimiters_); start != text.npos;) {
        // For a last token without a delimiter after it, npos becomes the size.
        const auto end = std::min(text.find_first_of(delimiters_, start), text.size());
        tokens.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(delimiters_, end);
    }
    return tokens;
}

std::vector<std::u16string_view> SplitNulSeparatedList(const char16_t* buffer, std::uint32_t length) {
    std::vector<std::u16string_view> items;
    if (!buffer) return items;

    std::u16string_view rest(buffer, length);
    // Each NUL ends one item, so this count is exact.
    items.reserve(static_cast<std::size_t>(std::ranges::count(rest, u'\0')));
    for (auto end = rest.find(u'\0'); end != rest.npos; end = rest.find(u'\0')) {
        items.push_back(rest.substr(0, end));
        // Skips the NUL too: "a", NUL, NUL, "b" gives "a" and an empty item, and the "b" is
        // dropped.
        rest.remove_prefix(end + 1);
    }
    return items;
}

} // namespace Orvane
