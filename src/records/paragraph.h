#pragma once

#include "records/color.h"
#include "records/reserved.h"

#include <array>
#include <cstdint>

namespace Orvane::Import {

#pragma pack(push, 1)

struct TabStop {
    static constexpr std::uint16_t NoPosition = 0x7FFF;

    std::uint8_t kind = 1;
    std::uint16_t position = NoPosition;
};

/// The same for every paragraph format.
struct ParagraphTail {
    std::uint32_t value00 = 0x00010001;
    std::uint8_t value04 = 9;
    std::uint32_t value05 = 0x00010006;
    std::uint32_t value09 = 0x002E0000;
    std::uint8_t value0D = 0;
    std::uint16_t value0E = 0xFFFF;
    std::uint32_t value10 = 0;
    std::uint64_t value14 = 0x12022;
    Color background = ColorSystemBackground;
};
static_assert(sizeof(ParagraphTail) == 32);

#pragma pack(pop)

using TabStops = std::array<TabStop, 14>;

/// A paragraph format. It goes out as it is, with a ParagraphTail further on.
struct QBParagraph {
    enum Flags : std::uint16_t {
        AlignLeft = 0,
        RightToLeft = 0x0100,
        AlignRight = 0x4000,
        AlignCenter = 0x8000,
        AlignJustify = 0xC000,
    };

    std::uint16_t flags = AlignLeft;
    std::uint16_t indent = 0;
    Reserved<8> reserved04;
    std::uint16_t value0C = 100;
    std::uint16_t value0E = 0x200;
    Reserved<4> reserved10;
    TabStops tabStops;
};
static_assert(sizeof(QBParagraph) == 62);

/// Fills the free slots with the default tab stops that come after those that are set.
void CompleteTabStops(TabStops& tabStops);

/// One paragraph of a text block. Its end is the position of its line feed.
struct PgBlock {
    using Tail = Reserved<18>;

    std::uint16_t formatIndex;
    std::uint16_t start;
    std::uint16_t end;
};
static_assert(sizeof(PgBlock) == 6);

} // namespace Orvane::Import
