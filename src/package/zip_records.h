#pragma once

#include <cstdint>

// The records of the ZIP file format that the package reader knows.

namespace Orvane {

enum class ZipSignature : std::uint32_t {
    CentralFileHeader = 0x02014B50,
    LocalFileHeader = 0x04034B50,
    DigitalSignature = 0x05054B50,
    EndOfCentralDirectory = 0x06054B50,
};

enum class CompressionMethod : std::uint16_t { Stored = 0, Deflated = 8 };

#pragma pack(push, 1)

struct EndOfCentralDirectory {
    ZipSignature signature;
    std::uint16_t disk;
    std::uint16_t directoryDisk;
    std::uint16_t entriesOnDisk;
    std::uint16_t entryCount;
    std::uint32_t directorySize;
    std::uint32_t directoryOffset;
    std::uint16_t commentLength;
};
static_assert(sizeof(EndOfCentralDirectory) == 22);

/// What both headers of an entry say about it.
struct EntryDescription {
    std::uint16_t versionNeeded;
    std::uint16_t flags;
    CompressionMethod method;
    std::uint16_t modificationTime;
    std::uint16_t modificationDate;
    std::uint32_t crc;
    std::uint32_t compressedSize;
    std::uint32_t uncompressedSize;
    std::uint16_t nameLength;
    std::uint16_t extraLength;
};

struct CentralFileHeader {
    ZipSignature signature;
    std::uint16_t versionMadeBy;
    EntryDescription entry;
    std::uint16_t commentLength;
    std::uint16_t firstDisk;
    std::uint16_t internalAttributes;
    std::uint32_t externalAttributes;
    std::uint32_t localHeaderOffset;

    /// With the name, extra field and comment that follow it.
    std::uint64_t Length() const { return sizeof *this + entry.nameLength + entry.extraLength + commentLength; }
};
static_assert(sizeof(CentralFileHeader) == 46);

struct LocalFileHeader {
    ZipSignature signature;
    EntryDescription entry;
};
static_assert(sizeof(LocalFileHeader) == 30);

#pragma pack(pop)

} // namespace Orvane
