#pragma once

#include "base/arena.h"
#include "base/intern_table.h"
#include "platform/large_pages.h"
#include "records/font.h"
#include "workbook/colors.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Import {

struct RichTextRun {
    /// As the host shows it; never empty.
    std::u16string_view text;
    /// Null when the run takes the font of its cell.
    const QBLogFont* font;
};

/// A shared string, an inline string or the text of a value. It points into a TextStore.
struct StringItem {
    std::span<const RichTextRun> runs;
    /// The units of all runs.
    std::size_t length = 0;
};

/// For an element inside a string item: whether it is a phonetic run or their properties, the only ones there whose
/// names the vocabulary lacks. What they hold is a reading aid and no part of the string.
inline bool IsPhoneticRun(const DOM::Element& element) {
    return element.name == UnknownLocalName;
}

/// Stands for a formula or a number format in a TextStore. Equal texts have the same id.
enum class StringId : std::uint32_t { None };

/// Keeps the texts of one import. Cells point into it, so a text that a million cells show is stored once.
/// More text than an output block can hold fails with FilterStatus::OutOfMemory.
class TextStore {
public:
    /// One run without a font.
    StringItem FromText(std::u16string_view text);
    /// The text of the run that FromText gives; empty where it gives none.
    std::u16string_view FromValue(std::u16string_view text);

    /// The first t child of an si or is element, then its r children; a t after the first r is not read.
    StringItem FromElement(const DOM::Element& element, const ThemeColorList& themeColors);

    StringId AddString(std::u16string_view text);
    std::u16string_view GetString(StringId id) const { return strings_.Values()[static_cast<std::size_t>(id) - 1]; }

    std::u16string_view Keep(std::u16string_view text);

private:
    /// A text that FromText gave lately, in a slot chosen by its units. Most values of a sheet repeat one of a few
    /// texts, and then take no memory of their own. A collision only costs a copy, so no file can make it slow.
    struct RecentText {
        std::u16string_view text;
        /// Made when a string item first asks for it.
        const RichTextRun* run = nullptr;
    };

    RecentText& Recent(std::u16string_view text);

    char16_t* Allocate(std::size_t length);
    std::u16string_view KeepDisplayText(std::u16string_view text);

    Arena arena_{PreferLargePages};
    std::uint32_t textBytes_ = 0;
    InternTable<std::u16string_view, ByUnits> strings_;
    std::vector<RichTextRun> runs_;
    std::u16string textBuffer_;
    /// Made on first use, since an import keeps the store on the host's stack.
    std::vector<RecentText> recentTexts_;
};

} // namespace Orvane::Import
