/*
 * Takes over what an exported function returned to its host: the text is copied into standard
 * strings and the system's memory is freed, so a test has nothing to release.
 */
#include "support/host.h"

#include <gtest/gtest.h>

namespace Orvane {

void PrintTo(FilterStatus status, std::ostream* out) {
    *out << "status " << static_cast<int>(status);
}

} // namespace Orvane

namespace Orvane::Testing {

std::optional<std::u16string> TakeString(BSTR text) {
    if (!text) return std::nullopt;
    std::u16string copy(reinterpret_cast<const char16_t*>(text));
    SysFreeString(text);
    return copy;
}

std::optional<std::vector<std::u16string>> TakeStringList(HGLOBAL list) {
    if (!list) return std::nullopt;

    std::vector<std::u16string> strings;
    std::u16string_view rest(static_cast<const char16_t*>(list), GlobalSize(list) / sizeof(char16_t));
    // "A\0B\0\0" has 5 units: "A" leaves 3, "B" leaves 1, and that last NUL ends the loop.
    while (rest.size() > 1) {
        strings.emplace_back(rest.substr(0, rest.find(u'\0')));
        // The minimum keeps a last string without its NUL from removing more than is left; the
        // check below then fails.
        rest.remove_prefix(std::min(strings.back().size() + 1, rest.size()));
    }
    EXPECT_EQ(rest, std::u16string_view(u"\0", 1)) << "the list ends with a NUL of its own";
    GlobalFree(list);
    return strings;
}

} // namespace Orvane::Testing
