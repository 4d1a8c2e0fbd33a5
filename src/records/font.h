#pragma once

#include "records/color.h"
#include "records/reserved.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace Orvane::Import {

/// At most 31 units, followed by zeros.
class FaceName {
public:
    constexpr explicit FaceName(std::u16string_view name) {
        std::ranges::copy(name.substr(0, units_.size() - 1), units_.begin());
    }

    constexpr std::u16string_view View() const { return units_.data(); }

private:
    std::array<char16_t, 32> units_{};
};

enum class FontWeight : std::uint16_t { Normal = 400, Bold = 700 };
enum class FontUnderline : std::uint8_t { None, Single, Double };
enum class CharacterSet : std::uint8_t { Ansi = 0, Arabic = 178 };

struct FontMetrics {
    /// In twips. A negative one is the height of the characters.
    std::int16_t height = 0;
    std::int16_t width = 0;
    std::int16_t escapement = 0;
    std::int16_t orientation = 0;
    FontWeight weight = FontWeight::Normal;
    bool italic = false;
    FontUnderline underline = FontUnderline::None;
    bool strikeOut = false;
    CharacterSet characterSet = CharacterSet::Ansi;
    std::uint8_t outputPrecision = 0;
    std::uint8_t clippingPrecision = 0;
    std::uint8_t quality = 5;        // ClearType
    std::uint8_t pitchAndFamily = 2; // variable pitch
};

#pragma pack(push, 2)
struct QBLogFont {
    FontMetrics metrics;
    FaceName faceName;
    Color color = ColorSystemForeground;
    std::int16_t baselineOffset = 0;
};
#pragma pack(pop)
static_assert(sizeof(QBLogFont) == 88);

/// A font goes out as these two records. Its colour and baseline offset go out with each run.
struct FontHead {
    FontMetrics metrics;
    Reserved<32> reserved{};
};
static_assert(sizeof(FontHead) == 50);

struct FontFace {
    Reserved<16> reserved{};
    FaceName faceName;
};
static_assert(sizeof(FontFace) == 80);

/// A run of characters in one font.
struct QBFontBlock {
    static constexpr std::uint8_t InFieldFlag = 0x10;
    using Tail = Reserved<18>;

    std::uint16_t fontIndex = 1;
    std::uint16_t start = 0;
    std::uint16_t length = 0;
    std::int16_t baselineOffset = 0;
    Color color = ColorSystemForeground;
    std::uint16_t fieldIndex = 0;
    std::uint8_t flags = 0;
    bool inField = false;
    Color background = ColorSystemBackground;
};
static_assert(sizeof(QBFontBlock) == 20);

} // namespace Orvane::Import
