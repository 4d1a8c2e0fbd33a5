/*
 * Finds the parts of a spreadsheet package through its content types and relationships, parses
 * them in order of dependence and builds the output block from the resulting model. The parsers
 * fill the members, from which later steps read. Every part passes through ParseOptionalPart,
 * which charges its size to a budget shared by the whole object and checks it for damage to its
 * end. Open has to come first, since it sets that budget and the package.
 */
#include "frame/workbook_import.h"

#include "frame/boundary.h"
#include "numfmt/engine.h"
#include "output/output_block.h"
#include "package/part_names.h"
#include "workbook/external_ref_parser.h"
#include "workbook/shared_string_parser.h"
#include "workbook/style_parser.h"
#include "workbook/theme_parser.h"

#include <algorithm>
#include <array>
#include <map>

namespace Orvane {

using namespace Import;
using namespace Import::Parsers;

namespace {

// The same relationship has one URI in the strict form of the format and another in the
// transitional form; a package may use either.
constexpr Spellings<RelationshipTypeId> OfficeDocumentRelationship{
    RelationshipType(u"http://purl.oclc.org/ooxml/officeDocument/relationships/officeDocument"),
    RelationshipType(u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument")};
constexpr Spellings<RelationshipTypeId> ThemeRelationship{
    RelationshipType(u"http://purl.oclc.org/ooxml/officeDocument/relationships/theme"),
    RelationshipType(u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/theme")};

constexpr auto RelationshipsContent = ContentType(u"application/vnd.openxmlformats-package.relationships+xml");
constexpr auto SharedStringsContent =
    ContentType(u"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml");
constexpr auto StylesContent = ContentType(u"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml");

// Running out of memory while reading keeps its own status; every other error of a part counts as
// ReadFailed.
void FailIfDamaged(PartError error) {
    if (error != PartError::Ok)
        Fail(error == PartError::NoByteArray ? FilterStatus::OutOfMemory : FilterStatus::ReadFailed);
}

/// Checks the rest of a part that the XML reader did not take.
void ReadToTheEnd(PartReader& reader) {
    std::array<std::byte, 16 << 10> buffer;
    while (reader.Read(buffer) > 0) {
    }
    // A read of 0 bytes can mean the end or damage, and the reader's error tells which.
    FailIfDamaged(reader.Error());
}

/// Hands a part to the XML reader as it is inflated.
class PartSource final : public XmlSource {
public:
    explicit PartSource(PartReader& reader) : reader_(reader) {}

    std::uint64_t Left() const override { return reader_.Left(); }

    std::size_t Read(std::span<std::byte> buffer) override {
        const auto size = reader_.Read(buffer);
        // Without this check the XML reader would take a damaged part for one that ended early.
        if (size == 0) FailIfDamaged(reader_.Error());
        return size;
    }

private:
    PartReader& reader_;
};

} // namespace

// The cache is no member, so it would otherwise outlive the import that filled it.
WorkbookImport::~WorkbookImport() {
    ClearNumberFormatParseCache();
}

// Until this has run the budget is 0, and any part with content would be refused.
bool WorkbookImport::Open(Bytes input) {
    // Enough to read all that the package can hold twice. External links could name one large part without end.
    contentLeft_ = 2 * HighestDeflateRatio * input.size();
    return package_.Open(input);
}

// The order matters. Content types locate the shared strings and styles, and the package
// relationships locate the workbook, whose own relationships locate the theme. Theme colors must
// be there before the strings and styles that use them, and the sheet list before a sheet is
// selected. The worksheet comes last because its parser draws on all the resources.
GlobalHandle WorkbookImport::ImportWorksheet(FilterParameters& params) {
    ProcessDefaults::Instance().referenceDC = params.ReferenceDC;

    ReadContentTypes();
    ReadPackageRelationships();
    ReadWorkbookRelationships();
    ReadTheme();
    ReadSharedStrings();
    ReadStyles();
    ExternalLinkPartList externalLinkParts;
    ReadWorkbook(&externalLinkParts);
    ReadExternalReferences(externalLinkParts);
    ReadWorksheet(SelectWorksheet(FromHost(params.SheetName)));

    // The size is known once the sheet is read. It is written before the output is built, so it
    // stays in params even if that fails.
    const auto pageSize = model_.page.OrientedSize();
    params.PageWidth = pageSize.width;
    params.PageHeight = pageSize.height;
    return BuildOutput(model_, resources_.texts);
}

std::vector<std::u16string_view> WorkbookImport::GetSheetNames() {
    ReadContentTypes();
    ReadPackageRelationships();
    ReadWorkbookRelationships();
    // Null says that no list of external links is wanted. Theme, strings and styles are not read
    // at all, so a fault in them does not stop a listing.
    ReadWorkbook(nullptr);

    std::vector<std::u16string_view> names(sheets_.size());
    std::ranges::transform(sheets_, names.begin(), &SheetInfo::name);
    return names;
}

void WorkbookImport::ReadContentTypes() {
    ContentTypeParser parser(contentTypes_);
    ParsePart(u"[Content_Types].xml", parser);
}

void WorkbookImport::ReadPackageRelationships() {
    RelationParser parser(packageRelationships_, u"");
    // With the initial suffix this looks for "_rels/.rels".
    if (ParseOptionalPart(u"_rels/" + relationshipSuffix_, parser)) return;

    // The package may have registered another extension for its relationship parts.
    const auto* const entry = FindContentTypeEntry(RelationshipsContent);
    // The entry's name is an extension here: "xrels" gives "_rels/.xrels", and from then on the
    // suffix ".xrels" for the relationships of all other parts. If this part is absent too,
    // nothing fails yet; GetWorkbookPartName then answers NoWorkbook.
    if (entry && ParseOptionalPart(u"_rels/." + entry->name, parser)) relationshipSuffix_ = u'.' + entry->name;
}

void WorkbookImport::ReadWorkbookRelationships() {
    workbookRelationships_ = ReadPartRelationships(GetWorkbookPartName());
}

void WorkbookImport::ReadTheme() {
    const auto* const theme = workbookRelationships_.FindRelationshipByType(ThemeRelationship);
    // A workbook may do without a theme, but one that it names must exist, or ParsePart fails.
    if (!theme) return;
    ThemeParser parser(resources_.themeColors);
    ParsePart(ResolveRelativePartName(u"/", theme->target), parser);
}

void WorkbookImport::ReadSharedStrings() {
    SharedStringParser parser(resources_.sharedStrings, resources_.texts, resources_.themeColors);
    ParseAnnouncedPart(SharedStringsContent, parser);
}

void WorkbookImport::ReadStyles() {
    StyleParser parser(resources_.cellXfs, resources_.texts, resources_.themeColors);
    ParseAnnouncedPart(StylesContent, parser);
}

void WorkbookImport::ReadWorkbook(ExternalLinkPartList* externalLinkParts) {
    WorkbookParser parser(workbookRelationships_, sheets_, externalLinkParts);
    ParsePart(GetWorkbookPartName(), parser);
}

void WorkbookImport::ReadExternalReferences(const ExternalLinkPartList& externalLinkParts) {
    // A small workbook can name one link part thousands of times: each part is read once.
    std::map<std::u16string_view, std::u16string_view> workbookNames;
    for (const auto partName : externalLinkParts) {
        // Repeated parts still add a name each, so the names keep the order and number of the
        // links: parts A, B, A give three names from two reads.
        auto [entry, isNew] = workbookNames.try_emplace(partName);
        if (isNew) {
            const auto relationships = ReadPartRelationships(partName);
            ExternalRefParser parser(relationships);
            ParsePart(partName, parser);
            entry->second = resources_.texts.Keep(parser.WorkbookName());
        }
        resources_.externalWorkbookNames.push_back(entry->second);
    }
}

void WorkbookImport::ReadWorksheet(const SheetInfo& sheet) {
    sheetRelationships_ = ReadPartRelationships(sheet.partName);
    // The default width lives in process-wide state and not in the model, so one set by an earlier
    // sheet would carry over into this one.
    ProcessDefaults::Instance().SetDefaultColumnWidthChars(ProcessDefaults::StandardColumnWidthChars);
    WorksheetParser parser(model_, resources_, sheetRelationships_);
    ParsePart(sheet.partName, parser);
}

std::u16string WorkbookImport::GetWorkbookPartName() const {
    const auto* const workbook = packageRelationships_.FindRelationshipByType(OfficeDocumentRelationship);
    if (!workbook) Fail(FilterStatus::NoWorkbook);
    return ResolveRelativePartName(u"/", workbook->target);
}

const SheetInfo& WorkbookImport::SelectWorksheet(const char16_t* name) const {
    if (sheets_.empty()) Fail(FilterStatus::NoWorkbook);
    if (!name || *name == u'\0') return sheets_.front();

    const auto sheet = std::ranges::find(sheets_, std::u16string_view(name), &SheetInfo::name);
    // A name that matches no sheet is an error and does not fall back to the first sheet.
    if (sheet == sheets_.end()) Fail(FilterStatus::Failed);
    return *sheet;
}

const ContentTypeEntry* WorkbookImport::FindContentTypeEntry(ContentTypeId type) const {
    const auto entry = std::ranges::find(contentTypes_, type, &ContentTypeEntry::contentType);
    return entry == contentTypes_.end() ? nullptr : &*entry;
}

RelationshipList WorkbookImport::ReadPartRelationships(std::u16string_view partName) {
    // "xl/worksheets/sheet1.xml" splits after its last slash and gives
    // "xl/worksheets/_rels/sheet1.xml.rels". Without a slash rfind returns npos, which wraps to 0
    // when 1 is added, so the directory is empty.
    const auto directory = partName.substr(0, partName.rfind(u'/') + 1);
    std::u16string name(directory);
    name.append(u"_rels/").append(partName.substr(directory.size())).append(relationshipSuffix_);

    RelationshipList relationships;
    RelationParser parser(relationships, directory);
    ParseOptionalPart(name, parser);
    return relationships;
}

void WorkbookImport::ParseAnnouncedPart(ContentTypeId type, SaxHandler& receiver) {
    const auto* const entry = FindContentTypeEntry(type);
    // A package need not have such a part, but one that it announces must be there.
    if (!entry) return;
    // Nothing in them is needed, but damaged relationships make a damaged package.
    ReadPartRelationships(entry->name);
    ParsePart(entry->name, receiver);
}

bool WorkbookImport::ParseOptionalPart(std::u16string_view partName, SaxHandler& receiver) {
    const auto* part = package_.FindPart(partName);
    if (!part) part = FindPartFallback(package_, partName);
    if (!part) return false;

    PartReader reader;
    FailIfDamaged(reader.Open(*part));
    // A damaged part fails as such, whatever else went wrong while it was read.
    if (reader.Size() > contentLeft_) {
        ReadToTheEnd(reader);
        Fail(FilterStatus::OutOfMemory);
    }
    // Charged before parsing and never given back, so reading a part again costs its size again.
    contentLeft_ -= reader.Size();
    PartSource source(reader);
    try {
        ReadXml(source, receiver);
    } catch (...) {
        // If the rest is damaged, this throws and its failure replaces the first one; otherwise
        // the first goes on unchanged.
        ReadToTheEnd(reader);
        throw;
    }
    // The XML reader may stop before the last byte, and damage behind that point must still fail
    // the import.
    ReadToTheEnd(reader);
    return true;
}

void WorkbookImport::ParsePart(std::u16string_view partName, SaxHandler& receiver) {
    if (!ParseOptionalPart(partName, receiver)) Fail(FilterStatus::Failed);
}

} // namespace Orvane
