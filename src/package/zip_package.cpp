/*
 * Finds the directory of a ZIP archive from its end and indexes the entries by name. Open tries
 * each possible end record, and only one whose whole directory passes the check is read into the
 * map that FindPart searches. The check and the reading walk the same headers, so a change to the
 * steps of one belongs in the other.
 */
#include "package/zip_package.h"

#include "base/utf8.h"

namespace Orvane {

bool ZipPackage::Open(std::span<const std::byte> bytes) {
    bytes_ = ByteReader(bytes);
    // An end record must have a directory before it, so its 22 bytes alone are not enough. This
    // also keeps the subtraction below from wrapping.
    if (bytes.size() <= sizeof(EndOfCentralDirectory)) return false;

    // Many false end records that each lead through one long directory would take quadratic time. This lets all of
    // them together walk a directory that fills the input 46 times.
    entriesLeftToCheck_ = bytes.size();

    // Goes back byte by byte, because a comment of any length may follow the record.
    for (auto position = bytes.size() - sizeof(EndOfCentralDirectory); position > 0; --position) {
        if (bytes_.ReadAt<ZipSignature>(position) != ZipSignature::EndOfCentralDirectory) continue;
        const auto end = bytes_.ReadAt<EndOfCentralDirectory>(position);
        if (end && IsValidEndOfCentralDirectory(*end, position)) {
            ReadCentralDirectory(*end);
            return true;
        }
    }
    return false;
}

const Part* ZipPackage::FindPart(std::u16string_view partName) const {
    if (partName.starts_with(u'/')) partName.remove_prefix(1);
    const auto entry = parts_.find(ToUtf8(partName));
    return entry == parts_.end() ? nullptr : &entry->second;
}

bool ZipPackage::IsValidEndOfCentralDirectory(const EndOfCentralDirectory& end, std::uint64_t position) {
    const std::uint64_t directoryStart = end.directoryOffset;
    // Added in 64 bits: two large 32-bit fields would wrap to a small end and pass the checks
    // below.
    const std::uint64_t directoryEnd = directoryStart + end.directorySize;
    if (end.disk != 0 || end.directoryDisk != 0 || end.entryCount == 0) return false;
    if (end.directorySize >= position || directoryStart >= position || directoryEnd > position) return false;

    auto offset = directoryStart;
    for (unsigned entry = 0; entry < end.entryCount; ++entry) {
        if (entriesLeftToCheck_ == 0) return false;
        --entriesLeftToCheck_;

        if (bytes_.ReadAt<ZipSignature>(offset) == ZipSignature::DigitalSignature) return true;
        const auto header = bytes_.ReadAt<CentralFileHeader>(offset);
        if (!header || header->signature != ZipSignature::CentralFileHeader) return false;

        const std::uint64_t local = header->localHeaderOffset;
        // An entry's data lies before the end record and outside the directory itself.
        if (local >= position || (local >= directoryStart && local <= directoryEnd)) return false;
        if (bytes_.ReadAt<ZipSignature>(local) != ZipSignature::LocalFileHeader) return false;

        offset += header->Length();
        // Equality is fine: two headers with 5-byte names and no more take 2 * 51 bytes, so from
        // 1000 the offset ends at 1102, just where a directory of 102 bytes does.
        if (offset > directoryEnd) return false;
    }
    return true;
}

void ZipPackage::ReadCentralDirectory(const EndOfCentralDirectory& end) {
    std::uint64_t offset = end.directoryOffset;
    for (unsigned entry = 0; entry < end.entryCount; ++entry) {
        const auto header = bytes_.ReadAt<CentralFileHeader>(offset);
        if (!header || header->signature != ZipSignature::CentralFileHeader) return; // the digital signature
        // An entry whose headers cannot be read is left out, and the walk goes on. try_emplace
        // keeps the first of several equal names.
        if (const auto part = Part::ReadHeaders(bytes_, *header)) parts_.try_emplace(part->GetName(), *part);
        offset += header->Length();
    }
}

} // namespace Orvane
