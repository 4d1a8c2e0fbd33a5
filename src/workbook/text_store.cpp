#include "workbook/text_store.h"

#include "base/golden_ratio_slot.h"
#include "base/narrowing.h"
#include "base/text.h"
#include "workbook/font_parser.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace Orvane::Import {
namespace {

/// The host's line break inside a paragraph. A line feed would end the cell.
constexpr char16_t LineBreak = 11;
/// The host gives this unit, and 0, meanings of its own.
constexpr char16_t HighestDroppedUnit = 1;

constexpr std::size_t RecentTextSlots = 1024;
static_assert(std::has_single_bit(RecentTextSlots));

/// By the length and a few units, which tell most values apart.
std::size_t RecentTextSlot(std::u16string_view text) {
    if (text.empty()) return 0;
    const std::uint64_t key = (std::uint64_t{text.size()} << 48) | (std::uint64_t{text.front()} << 32) |
                              (std::uint64_t{text[text.size() / 2]} << 16) | text.back();
    return GoldenRatioSlot(key, std::countr_zero(RecentTextSlots));
}

/// Whether the host may show the unit otherwise: a control unit, or one of a surrogate pair.
constexpr bool MayShowOtherwise(char16_t unit) {
    return unit < u' ' || IsHighSurrogate(unit) || IsLowSurrogate(unit);
}

/// The same for any of four units at once, each in 16 bits of the word.
constexpr bool AnyMayShowOtherwise(std::uint64_t units) {
    constexpr std::uint64_t Lanes = 0x0001'0001'0001'0001;
    // Only a unit below the limit borrows from its top bit, and the lowest such unit always does.
    const auto anyBelow = [](std::uint64_t word, char16_t limit) {
        return ((word - Lanes * limit) & ~word & (Lanes * 0x8000)) != 0;
    };
    return anyBelow(units, u' ') || anyBelow((units & (Lanes * 0xF800)) ^ (Lanes * 0xD800), 1);
}

} // namespace

inline TextStore::RecentText& TextStore::Recent(std::u16string_view text) {
    // A display text stays the same when it is made again, so a text equal to one is that one's.
    if (recentTexts_.empty()) recentTexts_.resize(RecentTextSlots);
    auto& recent = recentTexts_[RecentTextSlot(text)];
    if (recent.text.empty() || !ByUnits::Equal(recent.text, text)) recent = {KeepDisplayText(text)};
    return recent;
}

StringItem TextStore::FromText(std::u16string_view text) {
    auto& recent = Recent(text);
    if (recent.text.empty()) return {};
    if (!recent.run) recent.run = &arena_.Make<RichTextRun>(RichTextRun{recent.text, nullptr});
    return {{recent.run, 1}, recent.text.size()};
}

std::u16string_view TextStore::FromValue(std::u16string_view text) {
    return Recent(text).text;
}

StringItem TextStore::FromElement(const DOM::Element& element, const ThemeColorList& themeColors) {
    const auto textOf = [this](const DOM::Element& parent) {
        const auto* const text = parent.FindChild(LocalName(u"t"));
        return text ? text->GetTextContent(textBuffer_) : std::u16string_view();
    };
    // A string holds its text ahead of its runs, so a t after the first r is no part of it.
    const DOM::Element* leadingText = nullptr;
    const DOM::Element* firstRun = nullptr;
    for (const auto& child : element.GetChildElements()) {
        if (child.name == LocalName(u"r")) {
            firstRun = &child;
            break;
        }
        if (!leadingText && child.name == LocalName(u"t")) leadingText = &child;
    }
    const auto leading = leadingText ? leadingText->GetTextContent(textBuffer_) : std::u16string_view();
    if (!firstRun) return FromText(leading);

    runs_.clear();
    std::size_t length = 0;
    const auto add = [&](std::u16string_view text, const DOM::Element* properties) {
        const auto shown = KeepDisplayText(text);
        if (shown.empty()) return;
        runs_.push_back({shown, properties ? &arena_.Make<QBLogFont>(ParseFont(*properties, themeColors)) : nullptr});
        length += shown.size();
    };
    // Without properties of its own, the leading text takes the cell's font.
    add(leading, nullptr);
    for (const auto& run : DOM::ElementRange(firstRun, LocalName(u"r")))
        add(textOf(run), run.FindChild(LocalName(u"rPr")));
    return {arena_.Copy<RichTextRun>(runs_), length};
}

StringId TextStore::AddString(std::u16string_view text) {
    const auto known = strings_.Find(text);
    return StringId{CheckedCast<std::uint32_t>((known ? *known : strings_.Add(Keep(text))) + 1)};
}

std::u16string_view TextStore::Keep(std::u16string_view text) {
    char16_t* const copy = Allocate(text.size());
    return {copy, std::ranges::copy(text, copy).out};
}

char16_t* TextStore::Allocate(std::size_t length) {
    textBytes_ = CheckedCast<std::uint32_t>(textBytes_ + length * sizeof(char16_t), FilterStatus::OutOfMemory);
    return arena_.Allocate<char16_t>(length);
}

std::u16string_view TextStore::KeepDisplayText(std::u16string_view text) {
    char16_t* const start = Allocate(text.size());
    // Most texts have no control unit and no surrogate, and the host shows them as they are: copied in one pass, four
    // units at a time and the last four over those before, and made again unit by unit where the copy finds one.
    bool maybeChanged = false;
    const auto copyFour = [&](std::size_t at) {
        std::uint64_t units = 0;
        std::memcpy(&units, &text[at], sizeof units);
        std::memcpy(&start[at], &units, sizeof units);
        maybeChanged |= AnyMayShowOtherwise(units);
    };
    if (text.size() >= 4) {
        for (std::size_t at = 0; at + 4 < text.size(); at += 4)
            copyFour(at);
        copyFour(text.size() - 4);
    } else {
        for (std::size_t at = 0; at < text.size(); ++at) {
            start[at] = text[at];
            maybeChanged |= MayShowOtherwise(text[at]);
        }
    }
    if (!maybeChanged) return {start, text.size()};

    char16_t* end = start;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (!IsHighSurrogate(unit) && !IsLowSurrogate(unit)) {
            if (unit > HighestDroppedUnit) *end++ = unit == u'\n' ? LineBreak : unit;
        } else if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            *end++ = unit;
            *end++ = text[++i];
        }
    }
    return {start, end};
}

} // namespace Orvane::Import
