#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Makes spreadsheet packages from XML texts.

namespace Orvane::Testing {

struct ZipEntry {
    std::string name;
    /// As it lies in the archive.
    std::string data;
    std::uint16_t method = 0;
    std::uint16_t versionNeeded = 20;
    std::uint32_t crc = 0;
    std::uint32_t size = 0;
    /// The local header then has zeros for the CRC-32 and the sizes.
    bool dataDescriptor = false;
};

ZipEntry Stored(std::string name, std::string_view content);
ZipEntry Deflated(std::string name, std::string_view content);
/// Deflates `before`, `count` copies of `filler`, then `after`, without ever holding all of them.
ZipEntry DeflatedRun(std::string name, std::string_view before, char filler, std::size_t count, std::string_view after);
std::string ZipEntries(const std::vector<ZipEntry>& entries);

/// The contents of parts by their names.
using Parts = std::map<std::string, std::string>;

using MakeEntry = ZipEntry (*)(std::string name, std::string_view content);

std::vector<ZipEntry> MakeEntries(const Parts& parts, MakeEntry makeEntry = Deflated);

inline std::string Zip(const Parts& parts, MakeEntry makeEntry = Deflated) {
    return ZipEntries(MakeEntries(parts, makeEntry));
}

/// A workbook with the one sheet "Sheet1". Each member is what stands inside the root element of its part; a part with
/// nothing inside is left out, except for the sheet.
struct Workbook {
    std::string sheet{};
    std::string styles{};
    std::string sharedStrings{};
    std::string theme{};
    std::string sheetRelationships{};
    /// These two come after what the builder writes itself.
    std::string workbook{};
    std::string workbookRelationships{};
};

inline constexpr const char* SheetPart = "xl/worksheets/sheet1.xml";

Parts MakeParts(const Workbook& workbook);

/// A root element in the SpreadsheetML namespace that knows the prefix "r".
std::string SpreadsheetXml(std::string_view root, std::string_view content);
std::string RelationshipsXml(std::string_view content);
/// `type` is the last word of the relationship type.
std::string RelationshipXml(std::string_view id, std::string_view type, std::string_view target, bool external = false);

} // namespace Orvane::Testing
