#pragma once

#include "records/color.h"
#include "records/reserved.h"

#include <cstdint>

// The records that frame the output block and each of its text blocks. docs/output-block.md gives their order.

namespace Orvane::Import {

inline constexpr std::uint16_t HostFormatVersion = 1800;

struct Margins {
    std::uint16_t left = 1134;
    std::uint16_t top = 1134;
    std::uint16_t right = 1134;
    std::uint16_t bottom = 1134;
};

#pragma pack(push, 2)

struct PageSize {
    std::uint32_t width;
    std::uint32_t height;
};

struct OutputHeader {
    std::uint16_t version = HostFormatVersion;
    std::uint16_t textBlockCount = 0;
    std::uint32_t size = sizeof(OutputHeader);
    Reserved<6> reserved{};
};
static_assert(sizeof(OutputHeader) == 14);

/// Set in the length that precedes the text of a block.
inline constexpr std::uint32_t TextLengthFlag = 0x20000;

struct TextBlockHeader {
    /// The bytes of the text block after this field.
    std::uint32_t remainingSize = 0;
    std::uint16_t runCount = 0;
    std::uint16_t fontCount = 0;
    std::uint16_t paragraphCount = 0;
    std::uint16_t paragraphFormatCount = 0;
    Reserved<4> reserved{};
    std::uint16_t cellRecordCount = 0;
    std::uint16_t fieldCount = 0;
    /// 0x100 of it announces the string pool, which is never empty.
    std::uint16_t flags = 0x8D9D;
};
static_assert(sizeof(TextBlockHeader) == 22);

enum class FieldType : std::uint8_t { Hyperlink = 1 };

/// Followed by its data: for a hyperlink, the target and a NUL.
struct QBFieldData {
    std::uint16_t index = 0;
    FieldType type = FieldType::Hyperlink;
    Reserved<7> reserved{};
    std::uint32_t dataSize = 0;
};
static_assert(sizeof(QBFieldData) == 14);

struct TextExtentRecord {
    std::uint16_t value00 = 1;
    std::uint32_t value02 = 0x00010001;
    /// The position behind the text.
    std::uint16_t end = 0;
    Reserved<16> reserved{};
};
static_assert(sizeof(TextExtentRecord) == 24);

struct TableRecordHeader {
    std::uint16_t value00 = 1;
    std::uint16_t rowCount = 0;
    std::uint16_t columnCount = 0;
    Reserved<8> reserved{};
};
static_assert(sizeof(TableRecordHeader) == 14);

/// Precedes the cell data records, and the section record.
inline constexpr std::uint16_t RecordMarker = 1;

struct PageRecord {
    std::uint16_t size = sizeof(PageRecord);
    Reserved<2> reserved02{};
    PageSize pageSize{};
    /// Always the default ones; those of the sheet are in the section record.
    Margins margins{};
    Color value14 = ColorSystemForeground;
    Reserved<24> reserved18{};
};
static_assert(sizeof(PageRecord) == 48);

struct PageMarker {
    Reserved<4> reserved;
    std::uint32_t recordSize = sizeof(PageRecord);
};

struct SectionRecord {
    static constexpr std::uint32_t PortraitFlags = 0x803F0A20;
    static constexpr std::uint32_t LandscapeFlags = 0x403F0A20;

    std::uint32_t size = sizeof(SectionRecord);
    std::uint32_t value04 = 50;
    std::uint16_t value08 = 0x4000;
    Reserved<4> reserved0A{};
    std::array<std::uint16_t, 4> value0E = {567, 567, 567, 567};
    PageSize pageSize{};
    Margins margins;
    std::uint32_t flags = PortraitFlags;
    Reserved<8> reserved2A{};
    std::uint16_t value32 = 1;
    Reserved<6> reserved34{};
    std::uint32_t value3A = 283;
    Reserved<16> reserved3E{};
    char16_t value4E = u',';
    Reserved<32> reserved50{};
    std::uint32_t value70 = 7;
    Reserved<6> reserved74{};
};
static_assert(sizeof(SectionRecord) == 122);

#pragma pack(pop)

} // namespace Orvane::Import
