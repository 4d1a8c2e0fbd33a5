#pragma once

#include "base/non_copyable.h"
#include "frame/qb_filter.h"
#include "package/content_type_parser.h"
#include "package/relationships.h"
#include "package/zip_package.h"
#include "platform/global_memory.h"
#include "workbook/workbook_parser.h"
#include "workbook/worksheet_parser.h"

#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

/// The state of one import or one listing of sheets, and the order in which they read the parts of a package.
class WorkbookImport : NonCopyable {
public:
    ~WorkbookImport();

    /// False when the input is no ZIP package. The bytes must outlive the object.
    bool Open(Bytes input);

    /// The output block of the sheet that `params` names, into which it writes the page size.
    GlobalHandle ImportWorksheet(FilterParameters& params);

    /// In document order. They point into the object.
    std::vector<std::u16string_view> GetSheetNames();

private:
    void ReadContentTypes();
    void ReadPackageRelationships();
    void ReadWorkbookRelationships();
    void ReadTheme();
    void ReadSharedStrings();
    void ReadStyles();
    void ReadWorkbook(Import::ExternalLinkPartList* externalLinkParts);
    void ReadExternalReferences(const Import::ExternalLinkPartList& externalLinkParts);
    void ReadWorksheet(const Import::SheetInfo& sheet);

    std::u16string GetWorkbookPartName() const;
    /// The first sheet for a null or empty name.
    const Import::SheetInfo& SelectWorksheet(const char16_t* name) const;
    const Import::ContentTypeEntry* FindContentTypeEntry(ContentTypeId type) const;
    /// Empty for a part that has none.
    Import::RelationshipList ReadPartRelationships(std::u16string_view partName);
    /// The first part of that content type, if the package announces one.
    void ParseAnnouncedPart(ContentTypeId type, SaxHandler& receiver);
    /// False when there is no such part.
    bool ParseOptionalPart(std::u16string_view partName, SaxHandler& receiver);
    void ParsePart(std::u16string_view partName, SaxHandler& receiver);

    ZipPackage package_;
    std::uint64_t contentLeft_ = 0;
    std::vector<Import::ContentTypeEntry> contentTypes_;
    std::u16string relationshipSuffix_ = u".rels";
    Import::RelationshipList packageRelationships_;
    Import::RelationshipList workbookRelationships_;
    Import::RelationshipList sheetRelationships_;
    std::vector<Import::SheetInfo> sheets_;
    Import::WorkbookResources resources_;
    Import::WorksheetModel model_;
};

} // namespace Orvane
