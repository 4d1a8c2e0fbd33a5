#pragma once

#include "package/part.h"

#include <cstddef>
#include <map>
#include <span>
#include <string_view>

namespace Orvane {

/// Read access to a ZIP archive in memory, without ZIP64. The bytes are not copied and must outlive it.
class ZipPackage {
public:
    /// False when the bytes are no usable archive.
    bool Open(std::span<const std::byte> bytes);

    /// The first entry of exactly that name, without one leading "/"; or null.
    const Part* FindPart(std::u16string_view partName) const;

private:
    bool IsValidEndOfCentralDirectory(const EndOfCentralDirectory& end, std::uint64_t position);
    void ReadCentralDirectory(const EndOfCentralDirectory& end);

    ByteReader bytes_;
    std::size_t entriesLeftToCheck_ = 0;
    std::map<std::string_view, Part> parts_;
};

} // namespace Orvane
