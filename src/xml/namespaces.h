#pragma once

#include "base/sorted_table.h"

#include <cstdint>
#include <string_view>

// The namespaces of spreadsheet, word-processing and drawing markup.

namespace Orvane {

// clang-format off
inline constexpr auto NamespacePrefixTable = std::to_array<std::u16string_view>({
    u"a", u"cp", u"dc", u"dcmitype", u"dcterms", u"mc", u"o", u"pic", u"r", u"s", u"qb19", u"qb23", u"qb24", u"qb25",
    u"v", u"vt", u"w", u"w10", u"w14", u"w15", u"wp", u"wpc", u"wpg", u"wps", u"xml", u"xsi",
});
// clang-format on

consteval std::int8_t Prefix(std::u16string_view prefix) {
    std::size_t index = 0;
    while (NamespacePrefixTable.at(index) != prefix)
        ++index;
    return static_cast<std::int8_t>(index);
}

struct NamespaceEntry {
    std::u16string_view name;
    /// The customary prefix in NamespacePrefixTable; -1 when there is none.
    std::int8_t prefixIndex = -1;
};

inline constexpr auto XmlNamespaceTable = MakeSortedTable<NamespaceEntry>({
    {u"http://purl.oclc.org/ooxml/drawingml/chart"},
    {u"http://purl.oclc.org/ooxml/drawingml/chartDrawing"},
    {u"http://purl.oclc.org/ooxml/drawingml/diagram"},
    {u"http://purl.oclc.org/ooxml/drawingml/lockedCanvas"},
    {u"http://purl.oclc.org/ooxml/drawingml/main", Prefix(u"a")},
    {u"http://purl.oclc.org/ooxml/drawingml/picture", Prefix(u"pic")},
    {u"http://purl.oclc.org/ooxml/drawingml/spreadsheetDrawing"},
    {u"http://purl.oclc.org/ooxml/drawingml/wordprocessingDrawing", Prefix(u"wp")},
    {u"http://purl.oclc.org/ooxml/officeDocument/bibliography"},
    {u"http://purl.oclc.org/ooxml/officeDocument/characteristics"},
    {u"http://purl.oclc.org/ooxml/officeDocument/customProperties"},
    {u"http://purl.oclc.org/ooxml/officeDocument/customXml"},
    {u"http://purl.oclc.org/ooxml/officeDocument/customXmlDataProps"},
    {u"http://purl.oclc.org/ooxml/officeDocument/docPropsVTypes", Prefix(u"vt")},
    {u"http://purl.oclc.org/ooxml/officeDocument/extendedProperties"},
    {u"http://purl.oclc.org/ooxml/officeDocument/math"},
    {u"http://purl.oclc.org/ooxml/officeDocument/relationships", Prefix(u"r")},
    {u"http://purl.oclc.org/ooxml/officeDocument/sharedTypes", Prefix(u"s")},
    {u"http://purl.oclc.org/ooxml/presentationml/main"},
    {u"http://purl.oclc.org/ooxml/schemaLibrary/main"},
    {u"http://purl.oclc.org/ooxml/spreadsheetml/main"},
    {u"http://purl.oclc.org/ooxml/wordprocessingml/main", Prefix(u"w")},
    {u"http://purl.org/dc/dcmitype/", Prefix(u"dcmitype")},
    {u"http://purl.org/dc/elements/1.1/", Prefix(u"dc")},
    {u"http://purl.org/dc/terms/", Prefix(u"dcterms")},
    {u"http://schemas.microsoft.com/ink/2008/7/17/main"},
    {u"http://schemas.microsoft.com/ink/2010/main"},
    {u"http://schemas.microsoft.com/office/2006/01/customui"},
    {u"http://schemas.microsoft.com/office/2006/activeX"},
    {u"http://schemas.microsoft.com/office/2006/coverPageProps"},
    {u"http://schemas.microsoft.com/office/2006/customDocumentInformationPanel"},
    {u"http://schemas.microsoft.com/office/2006/metadata/contentType"},
    {u"http://schemas.microsoft.com/office/2006/metadata/customXsn"},
    {u"http://schemas.microsoft.com/office/2006/metadata/longProperties"},
    {u"http://schemas.microsoft.com/office/2006/metadata/properties"},
    {u"http://schemas.microsoft.com/office/2006/metadata/properties/metaAttributes"},
    {u"http://schemas.microsoft.com/office/2007/10/customui"},
    {u"http://schemas.microsoft.com/office/2008/08/11/picture14"},
    {u"http://schemas.microsoft.com/office/2009/07/customui"},
    {u"http://schemas.microsoft.com/office/drawing/2007/7/7/main"},
    {u"http://schemas.microsoft.com/office/drawing/2007/8/2/chart"},
    {u"http://schemas.microsoft.com/office/drawing/2008/diagram"},
    {u"http://schemas.microsoft.com/office/drawing/2010/chartDrawing"},
    {u"http://schemas.microsoft.com/office/drawing/2010/diagram"},
    {u"http://schemas.microsoft.com/office/drawing/2010/main"},
    {u"http://schemas.microsoft.com/office/drawing/2010/picture"},
    {u"http://schemas.microsoft.com/office/drawing/2012/chart"},
    {u"http://schemas.microsoft.com/office/drawing/2012/chartStyle"},
    {u"http://schemas.microsoft.com/office/drawing/2012/diagram"},
    {u"http://schemas.microsoft.com/office/drawing/2012/main"},
    {u"http://schemas.microsoft.com/office/drawing/2014/chart"},
    {u"http://schemas.microsoft.com/office/drawing/2014/chart/ac"},
    {u"http://schemas.microsoft.com/office/drawing/2014/chartex"},
    {u"http://schemas.microsoft.com/office/drawing/2014/main"},
    {u"http://schemas.microsoft.com/office/excel/2006/main"},
    {u"http://schemas.microsoft.com/office/excel/2008/2/main"},
    {u"http://schemas.microsoft.com/office/excel/2010/spreadsheetDrawing"},
    {u"http://schemas.microsoft.com/office/spreadsheetml/2009/9/ac"},
    {u"http://schemas.microsoft.com/office/thememl/2012/main"},
    {u"http://schemas.microsoft.com/office/word/2006/wordml"},
    {u"http://schemas.microsoft.com/office/word/2008/6/28/wordprocessingCanvas"},
    {u"http://schemas.microsoft.com/office/word/2008/6/28/wordprocessingGroup"},
    {u"http://schemas.microsoft.com/office/word/2008/6/28/wordprocessingInk"},
    {u"http://schemas.microsoft.com/office/word/2008/6/28/wordprocessingShape"},
    {u"http://schemas.microsoft.com/office/word/2008/9/12/wordm"},
    {u"http://schemas.microsoft.com/office/word/2008/9/16/wordprocessingDrawing"},
    {u"http://schemas.microsoft.com/office/word/2009/2/wordml"},
    {u"http://schemas.microsoft.com/office/word/2010/11/wordml"},
    {u"http://schemas.microsoft.com/office/word/2010/wordml", Prefix(u"w14")},
    {u"http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas", Prefix(u"wpc")},
    {u"http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing"},
    {u"http://schemas.microsoft.com/office/word/2010/wordprocessingGroup", Prefix(u"wpg")},
    {u"http://schemas.microsoft.com/office/word/2010/wordprocessingShape", Prefix(u"wps")},
    {u"http://schemas.microsoft.com/office/word/2012/wordml", Prefix(u"w15")},
    {u"http://schemas.microsoft.com/office/word/2012/wordprocessingDrawing"},
    {u"http://schemas.microsoft.com/office/word/2015/wordml/symex"},
    {u"http://schemas.microsoft.com/office/xl/2007/8/2/spreadsheetDrawing"},
    {u"http://schemas.microsoft.com/officeart/2007/7/20/diagram"},
    {u"http://schemas.openxmlformats.org/drawingml/2006/chart"},
    {u"http://schemas.openxmlformats.org/drawingml/2006/chartDrawing"},
    {u"http://schemas.openxmlformats.org/drawingml/2006/compatibility"},
    {u"http://schemas.openxmlformats.org/drawingml/2006/diagram"},
    {u"http://schemas.openxmlformats.org/drawingml/2006/lockedCanvas"},
    {u"http://schemas.openxmlformats.org/drawingml/2006/main", Prefix(u"a")},
    {u"http://schemas.openxmlformats.org/drawingml/2006/picture", Prefix(u"pic")},
    {u"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing"},
    {u"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing", Prefix(u"wp")},
    {u"http://schemas.openxmlformats.org/markup-compatibility/2006", Prefix(u"mc")},
    {u"http://schemas.openxmlformats.org/officeDocument/2006/additionalCharacteristics"},
    {u"http://schemas.openxmlformats.org/officeDocument/2006/bibliography"},
    {u"http://schemas.openxmlformats.org/officeDocument/2006/characteristics"},
    {u"http://schemas.openxmlformats.org/officeDocument/2006/custom-properties"},
    {u"http://schemas.openxmlformats.org/officeDocument/2006/customXml"},
    {u"http://schemas.openxmlformats.org/officeDocument/2006/customXmlDataProps"},
    {u"http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes", Prefix(u"vt")},
    {u"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties"},
    {u"http://schemas.openxmlformats.org/officeDocument/2006/math"},
    {u"http://schemas.openxmlformats.org/officeDocument/2006/relationships", Prefix(u"r")},
    {u"http://schemas.openxmlformats.org/officeDocument/2006/sharedTypes", Prefix(u"s")},
    {u"http://schemas.openxmlformats.org/package/2006/content-types"},
    {u"http://schemas.openxmlformats.org/package/2006/digital-signature"},
    {u"http://schemas.openxmlformats.org/package/2006/metadata/core-properties", Prefix(u"cp")},
    {u"http://schemas.openxmlformats.org/package/2006/relationships"},
    {u"http://schemas.openxmlformats.org/presentationml/2006/main"},
    {u"http://schemas.openxmlformats.org/schemaLibrary/2006/main"},
    {u"http://schemas.openxmlformats.org/spreadsheetml/2006/main"},
    {u"http://schemas.openxmlformats.org/wordprocessingml/2006/main", Prefix(u"w")},
    {u"http://schemas.orvane.example/19", Prefix(u"qb19")},
    {u"http://schemas.orvane.example/23", Prefix(u"qb23")},
    {u"http://schemas.orvane.example/24", Prefix(u"qb24")},
    {u"http://schemas.orvane.example/25", Prefix(u"qb25")},
    {u"http://www.w3.org/2000/09/xmldsig#"},
    {u"http://www.w3.org/2000/xmlns/"},
    {u"http://www.w3.org/2001/XMLSchema"},
    {u"http://www.w3.org/2001/XMLSchema-instance", Prefix(u"xsi")},
    {u"http://www.w3.org/2003/InkML"},
    {u"http://www.w3.org/XML/1998/namespace", Prefix(u"xml")},
    {u"office.server.policy"},
    {u"urn:schemas-microsoft-com:mac:vml"},
    {u"urn:schemas-microsoft-com:office:excel"},
    {u"urn:schemas-microsoft-com:office:office", Prefix(u"o")},
    {u"urn:schemas-microsoft-com:office:powerpoint"},
    {u"urn:schemas-microsoft-com:office:word", Prefix(u"w10")},
    {u"urn:schemas-microsoft-com:vml", Prefix(u"v")},
});

/// A position in XmlNamespaceTable.
enum class NamespaceId : std::uint16_t {};
inline constexpr NamespaceId UnknownNamespace{0xFFFF};

consteval NamespaceId Namespace(std::u16string_view name) {
    return XmlNamespaceTable.IdOf<NamespaceId>(name);
}

constexpr std::optional<NamespaceId> FindNamespace(std::u16string_view name) {
    return XmlNamespaceTable.Find<NamespaceId>(name);
}

constexpr std::optional<NamespaceId> FindNamespace(std::string_view utf8) {
    return XmlNamespaceTable.Find<NamespaceId>(utf8);
}

static_assert(XmlNamespaceTable.IsAscii());

/// The two ids of a name that strict and transitional packages spell differently.
template <typename Id>
struct Spellings {
    Id strict;
    Id transitional = strict;

    constexpr bool Has(Id id) const { return id == transitional || id == strict; }
};

using Schema = Spellings<NamespaceId>;

inline constexpr Schema SpreadsheetML{Namespace(u"http://purl.oclc.org/ooxml/spreadsheetml/main"),
                                      Namespace(u"http://schemas.openxmlformats.org/spreadsheetml/2006/main")};
inline constexpr Schema DrawingML{Namespace(u"http://purl.oclc.org/ooxml/drawingml/main"),
                                  Namespace(u"http://schemas.openxmlformats.org/drawingml/2006/main")};
inline constexpr Schema DocumentRelationships{
    Namespace(u"http://purl.oclc.org/ooxml/officeDocument/relationships"),
    Namespace(u"http://schemas.openxmlformats.org/officeDocument/2006/relationships")};
inline constexpr Schema PackageContentTypes{Namespace(u"http://schemas.openxmlformats.org/package/2006/content-types")};
inline constexpr Schema PackageRelationships{
    Namespace(u"http://schemas.openxmlformats.org/package/2006/relationships")};

} // namespace Orvane
