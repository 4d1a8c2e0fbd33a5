#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Decodes the output block as docs/output-block.md describes it.

namespace Example {

struct Font {
    std::u16string face;
    int height = 0;
    int weight = 0;
    bool italic = false;
    int underline = 0;
    bool strikeOut = false;
};

struct Run {
    /// A cell's last run ends with the cell's line feed.
    std::u16string text;
    Font font;
    std::uint32_t color = 0;
    int baselineOffset = 0;
    std::u16string hyperlink;
};

struct Cell {
    std::u16string text;
    /// None for a cell that a merged range covers.
    std::vector<Run> runs;
    unsigned paragraphFlags = 0;
    unsigned indent = 0;

    std::uint32_t x = 0;
    std::uint32_t width = 0;
    unsigned mergeFlags = 0;
    /// Left, top, right, bottom.
    std::array<unsigned, 4> borderWidths{};
    std::array<std::uint32_t, 4> borderColors{};
    std::uint32_t background = 0;
    unsigned verticalAlignment = 0;
    int rowHeight = 0;

    /// In R1C1 notation.
    std::u16string formula;
    std::u16string numberFormat;
    bool isValue = false;
};

struct Table {
    std::vector<std::vector<Cell>> rows;
    std::vector<std::size_t> rowsPerTextBlock;
    std::uint32_t pageWidth = 0;
    std::uint32_t pageHeight = 0;
    /// Left, top, right, bottom.
    std::array<unsigned, 4> margins{};
    bool landscape = false;
};

/// Throws std::runtime_error unless the sizes, counts, indices and positions agree to the block's last byte.
Table ReadOutputBlock(std::span<const std::byte> block);

} // namespace Example
