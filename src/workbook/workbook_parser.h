#pragma once

#include "package/relationships.h"
#include "xml/dom_fragment_parser.h"

#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Import {

struct SheetInfo {
    std::u16string name;
    /// Points into the workbook's relationships; empty when the sheet names no part.
    std::u16string_view partName;
};

/// The external-link parts in the order in which formulas number them. They point into the workbook's relationships.
using ExternalLinkPartList = std::vector<std::u16string_view>;

namespace Parsers {

/// Appends the sheets and external links of the workbook part. One that names no relationship of the workbook fails
/// with FilterStatus::Failed.
class WorkbookParser final : public DomFragmentParser {
public:
    /// The external links are passed over when `externalLinkParts` is null.
    WorkbookParser(const RelationshipList& relationships, std::vector<SheetInfo>& sheets,
                   ExternalLinkPartList* externalLinkParts)
        : DomFragmentParser(SpreadsheetML), relationships_(relationships), sheets_(sheets),
          externalLinkParts_(externalLinkParts) {}

private:
    void StartOuterElement(const DOM::Element& element) override;
    void ProcessFragment(LocalNameId name, const DOM::Element& root) override;
    void ProcessSheets(const DOM::Element& sheets);
    void ProcessExternalReferences(const DOM::Element& references);
    std::u16string_view ResolveRelationshipId(const DOM::Element& element) const;

    const RelationshipList& relationships_;
    std::vector<SheetInfo>& sheets_;
    ExternalLinkPartList* externalLinkParts_;
};

} // namespace Parsers
} // namespace Orvane::Import
