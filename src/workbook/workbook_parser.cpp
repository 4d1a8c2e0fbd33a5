/*
 * Lists the sheets and external links of a workbook part. Each list element is gathered whole as a
 * fragment, then its children are appended in document order, with their relationship ids resolved
 * to part names.
 */
#include "workbook/workbook_parser.h"

namespace Orvane::Import::Parsers {

void WorkbookParser::StartOuterElement(const DOM::Element& element) {
    if (element.name == LocalName(u"sheets") ||
        (element.name == LocalName(u"externalReferences") && externalLinkParts_))
        BeginFragment(element);
}

void WorkbookParser::ProcessFragment(LocalNameId name, const DOM::Element& root) {
    if (name == LocalName(u"sheets"))
        ProcessSheets(root);
    else
        ProcessExternalReferences(root);
}

void WorkbookParser::ProcessSheets(const DOM::Element& sheets) {
    for (const auto& sheet : sheets.GetChildElementsByName(LocalName(u"sheet"))) {
        // Without an id attribute the name is empty, but the sheet is still listed, so later ones
        // keep their places.
        const auto partName = ResolveRelationshipId(sheet);
        sheets_.push_back({std::u16string(sheet.AttributeText(SpreadsheetML, AttributeName(u"name"))), partName});
    }
}

void WorkbookParser::ProcessExternalReferences(const DOM::Element& references) {
    // StartOuterElement begins this fragment only when externalLinkParts_ is set, so the pointer
    // is not tested again.
    for (const auto& reference : references.GetChildElementsByName(LocalName(u"externalReference")))
        externalLinkParts_->push_back(ResolveRelationshipId(reference));
}

std::u16string_view WorkbookParser::ResolveRelationshipId(const DOM::Element& element) const {
    const auto id = element.FindAttribute(DocumentRelationships, AttributeName(u"id"));
    return id ? relationships_.GetRelationshipTarget(*id) : std::u16string_view();
}

} // namespace Orvane::Import::Parsers
