/*
 * Builds spreadsheet packages in memory, from XML fragments up to the finished ZIP archive.
 * MakeParts wraps the fragments in root elements and adds the content types and relationships that
 * tie them together; MakeEntries turns each part into an entry, stored or deflated; ZipEntries
 * lays the entries out with their headers and directory. Fragments go in as they are, without
 * escaping or checks, so a test can also build malformed packages.
 */
#include "support/workbook_builder.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <utility>

namespace Orvane::Testing {
namespace {

constexpr std::string_view Schemas = "http://schemas.openxmlformats.org/";

std::string Concatenate(std::initializer_list<std::string_view> pieces) {
    std::string whole;
    for (const auto piece : pieces)
        whole += piece;
    return whole;
}

// Low byte first, as ZIP wants it: 20 becomes 0x14 0x00. Higher bits are dropped, so 65537 is
// written as 1.
std::string U16(std::size_t value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8)};
}

std::string U32(std::size_t value) {
    return U16(value) + U16(value >> 16);
}

/// The fields that the local and the central header have in common.
std::string Describe(const ZipEntry& entry, bool withSizes) {
    // The order is CRC-32, compressed size, uncompressed size. The 12 zeros keep the header's
    // length when a data descriptor is announced, which bit 3 of the flags (the 8 below) does.
    const auto sizes = withSizes ? U32(entry.crc) + U32(entry.data.size()) + U32(entry.size) : std::string(12, '\0');
    return Concatenate({U16(entry.versionNeeded), U16(entry.dataDescriptor ? 8 : 0), U16(entry.method), U32(0), sizes,
                        U16(entry.name.size()), U16(0)});
}

// The default namespace is the part's own, while "r" is bound to the relationships namespace
// throughout, so that content can use r:id without declaring it.
std::string Root(std::string_view name, std::string_view space, std::string_view content) {
    return Concatenate({"<", name, " xmlns='", Schemas, space, "' xmlns:r='", Schemas,
                        "officeDocument/2006/relationships'>", content, "</", name, ">"});
}

} // namespace

ZipEntry Stored(std::string name, std::string_view content) {
    // The CRC-32 covers the uncompressed content, which is why Deflated can take it over from here
    // unchanged.
    const auto crc = crc32_z(0, reinterpret_cast<const Bytef*>(content.data()), content.size());
    return {.name = std::move(name),
            .data = std::string(content),
            .crc = static_cast<std::uint32_t>(crc),
            .size = static_cast<std::uint32_t>(content.size())};
}

ZipEntry Deflated(std::string name, std::string_view content) {
    // Supplies the name, the checksum and the uncompressed size; only the method and the data are
    // replaced afterwards.
    auto entry = Stored(std::move(name), content);
    entry.method = Z_DEFLATED;

    z_stream stream{};
    // Negative window bits make a raw deflate stream. ZIP entries hold no zlib header or trailer,
    // and a reader would stumble over them.
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // With room for the worst case, a single call with Z_FINISH completes the stream; the data is
    // cut to its real length afterwards.
    entry.data.resize(deflateBound(&stream, entry.size));
    stream.next_in = reinterpret_cast<const Bytef*>(content.data());
    stream.avail_in = entry.size;
    stream.next_out = reinterpret_cast<Bytef*>(entry.data.data());
    stream.avail_out = static_cast<uInt>(entry.data.size());
    deflate(&stream, Z_FINISH);
    entry.data.resize(stream.total_out);
    deflateEnd(&stream);
    return entry;
}

ZipEntry DeflatedRun(std::string name, std::string_view before, char filler, std::size_t count,
                     std::string_view after) {
    ZipEntry entry{.name = std::move(name),
                   .data = {},
                   .method = Z_DEFLATED,
                   .crc = 0,
                   .size = static_cast<std::uint32_t>(before.size() + count + after.size())};
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // The output goes through this 64 KB buffer, so memory grows with the compressed size and not
    // with `count`.
    std::string out(1 << 16, '\0');
    const auto feed = [&](std::string_view piece, int flush) {
        // Each piece continues the checksum of those before it, so the result is that of the whole
        // content.
        entry.crc =
            static_cast<std::uint32_t>(crc32_z(entry.crc, reinterpret_cast<const Bytef*>(piece.data()), piece.size()));
        stream.next_in = reinterpret_cast<const Bytef*>(piece.data());
        stream.avail_in = static_cast<uInt>(piece.size());
        // A full output buffer may mean that deflate has more to give, so it is called again until
        // some room is left over. By then the piece has been consumed and its memory may go.
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out.data());
            stream.avail_out = static_cast<uInt>(out.size());
            deflate(&stream, flush);
            entry.data.append(out, 0, out.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    };

    feed(before, Z_NO_FLUSH);
    const std::string run(1 << 20, filler);
    // A count of 2,500,000 is fed as two pieces of 1,048,576 and one of 402,848. The minimum also
    // keeps `left` from wrapping below 0.
    for (std::size_t left = count; left > 0; left -= std::min(left, run.size()))
        feed(std::string_view(run).substr(0, std::min(left, run.size())), Z_NO_FLUSH);
    // Z_FINISH has to come with the last piece, even if `after` is empty, as it writes the end of
    // the stream.
    feed(after, Z_FINISH);
    deflateEnd(&stream);
    return entry;
}

std::string ZipEntries(const std::vector<ZipEntry>& entries) {
    std::string files;
    std::string directory;
    for (const auto& entry : entries) {
        // The directory record comes first because files.size() is at this moment the offset at
        // which the entry's local header will start. It gets the real sizes even when the local
        // header has zeros.
        directory += Concatenate(
            {"PK\1\2", U16(20), Describe(entry, true), std::string(10, '\0'), U32(files.size()), entry.name});
        files += Concatenate({"PK\3\4", Describe(entry, !entry.dataDescriptor), entry.name, entry.data});
    }
    // The end record gives the directory's size and its offset, which is the length of all local
    // entries. The entry count is written twice, for this disk and in total, and wraps above
    // 65535.
    return Concatenate({files, directory, "PK\5\6", U32(0), U16(entries.size()), U16(entries.size()),
                        U32(directory.size()), U32(files.size()), U16(0)});
}

std::vector<ZipEntry> MakeEntries(const Parts& parts, MakeEntry makeEntry) {
    std::vector<ZipEntry> entries;
    // The map's order is the archive's order: "[Content_Types].xml" sorts before "_rels/.rels",
    // and both before the "xl/" parts.
    for (const auto& [name, content] : parts)
        entries.push_back(makeEntry(name, content));
    return entries;
}

Parts MakeParts(const Workbook& workbook) {
    Parts parts;
    std::string types =
        "<Default Extension='rels' ContentType='application/vnd.openxmlformats-package.relationships+xml'/>";
    // Adds a part and its content type together, so neither stands without the other. `kind`
    // serves as file name and as last word of the content type; the root element's name differs
    // from it.
    const auto addAnnounced = [&](std::string_view kind, std::string_view root, std::string_view content) {
        if (content.empty()) return;
        parts[Concatenate({"xl/", kind, ".xml"})] = SpreadsheetXml(root, content);
        types += Concatenate({"<Override PartName='/xl/", kind,
                              ".xml' ContentType='application/vnd.openxmlformats-officedocument.spreadsheetml.", kind,
                              "+xml'/>"});
    };
    addAnnounced("styles", "styleSheet", workbook.styles);
    addAnnounced("sharedStrings", "sst", workbook.sharedStrings);

    // Styles and shared strings get no relationship here, only a content type; the theme is the
    // reverse. The caller's relationships follow the sheet's, so ids "sheet" and "theme" are
    // already taken.
    auto links = RelationshipXml("sheet", "worksheet", "worksheets/sheet1.xml") + workbook.workbookRelationships;
    if (!workbook.theme.empty()) {
        parts["xl/theme.xml"] = Root("theme", "drawingml/2006/main", workbook.theme);
        links += RelationshipXml("theme", "theme", "theme.xml");
    }
    if (!workbook.sheetRelationships.empty())
        parts["xl/worksheets/_rels/sheet1.xml.rels"] = RelationshipsXml(workbook.sheetRelationships);

    parts["[Content_Types].xml"] = Root("Types", "package/2006/content-types", types);
    // The chain to the sheet starts here: the package names the workbook, the workbook's
    // relationships name the sheet under the id "sheet", and the sheet element refers to that id.
    parts["_rels/.rels"] = RelationshipsXml(RelationshipXml("workbook", "officeDocument", "xl/workbook.xml"));
    parts["xl/_rels/workbook.xml.rels"] = RelationshipsXml(links);
    parts["xl/workbook.xml"] =
        SpreadsheetXml("workbook", "<sheets><sheet name='Sheet1' r:id='sheet'/></sheets>" + workbook.workbook);
    // Written even with empty content, since the workbook's relationships point to it in any case.
    parts[SheetPart] = SpreadsheetXml("worksheet", workbook.sheet);
    return parts;
}

std::string SpreadsheetXml(std::string_view root, std::string_view content) {
    return Root(root, "spreadsheetml/2006/main", content);
}

std::string RelationshipsXml(std::string_view content) {
    return Root("Relationships", "package/2006/relationships", content);
}

std::string RelationshipXml(std::string_view id, std::string_view type, std::string_view target, bool external) {
    // The target stands as given, so it has to be relative to the part that owns the
    // relationships: "worksheets/sheet1.xml" for a workbook in "xl/".
    return Concatenate({"<Relationship Id='", id, "' Type='", Schemas, "officeDocument/2006/relationships/", type,
                        "' Target='", target, external ? "' TargetMode='External'/>" : "'/>"});
}

} // namespace Orvane::Testing
