#pragma once

#include "records/color.h"
#include "records/reserved.h"

#include <array>
#include <cstdint>

namespace Orvane::Import {

/// The sides of a cell, as indices of its borders.
enum Side : std::uint8_t { LeftSide, TopSide, RightSide, BottomSide, SideCount };

enum class CellVerticalAlignment : std::uint8_t { Top, Center, Bottom };

/// The attributes of a table cell. They go out as two records.
struct CellInfo {
    static constexpr std::uint16_t NoRowHeight = 0xFFFF;

    struct Head {
        std::array<std::uint16_t, SideCount> borderWidths{};
        std::array<std::uint16_t, 4> value08 = {15, 0, 15, 0};
        Color background = ColorSystemBackground;
        CellVerticalAlignment verticalAlignment = CellVerticalAlignment::Bottom;
        std::uint8_t flags = 1;
        std::uint16_t rowHeight = NoRowHeight;
        Reserved<4> reserved;
    };

    struct Tail {
        Reserved<4> reserved00;
        std::array<Color, SideCount> borderColors = {ColorSystemForeground, ColorSystemForeground,
                                                     ColorSystemForeground, ColorSystemForeground};
        Reserved<32> reserved14;
    };

    Head head;
    Tail tail;
};
static_assert(sizeof(CellInfo::Head) == 28 && sizeof(CellInfo) == 80);

/// A cell's place in the merged ranges that cover it.
struct MergeFlags {
    static constexpr std::uint16_t CoveredFromLeft = 1;
    static constexpr std::uint16_t CoveredFromAbove = 2;
    static constexpr std::uint16_t ContinuesRight = 4;

    constexpr bool Has(std::uint16_t anyOf) const { return (bits & anyOf) != 0; }
    /// A covered cell shows nothing.
    constexpr bool IsCovered() const { return Has(CoveredFromLeft | CoveredFromAbove); }

    std::uint16_t bits = 0;
};

#pragma pack(push, 2)
struct CellLayoutRecord {
    /// From the cell's first unit to its line feed. A covered cell has the empty range before the next cell's text.
    std::uint16_t start = 0;
    std::uint16_t end = 0;
    std::uint32_t x = 0;
    std::uint32_t width = 0;
    std::uint16_t cellRecordIndex = 0;
    MergeFlags mergeFlags;
    Reserved<2> reserved{};
};
#pragma pack(pop)
static_assert(sizeof(CellLayoutRecord) == 18);

struct CellDataRecord {
    /// Indices into the string pool.
    std::uint16_t formulaIndex = 0;
    std::uint16_t numberFormatIndex = 0;
    bool isValue = false;
    Reserved<15> reserved;
};
static_assert(sizeof(CellDataRecord) == 20);

} // namespace Orvane::Import
