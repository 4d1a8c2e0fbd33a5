/*
 * Keeps the relationship target of the first externalBook element and URL-decodes it on request.
 */
#include "workbook/external_ref_parser.h"

#include "xml/simple_values.h"

namespace Orvane::Import::Parsers {

std::u16string ExternalRefParser::WorkbookName() const {
    return UrlDecode(target_.value_or(u""));
}

void ExternalRefParser::StartElement(const DOM::Element& element) {
    if (element.name == LocalName(u"externalBook") && SpreadsheetML.Has(element.namespaceId))
        ProcessExternalBook(element);
}

void ExternalRefParser::ProcessExternalBook(const DOM::Element& element) {
    const auto id = element.FindAttribute(DocumentRelationships, AttributeName(u"id"));
    if (!id) return;
    const auto target = relationships_.GetRelationshipTarget(*id);
    // The lookup comes before this test, so later elements are still looked up, though they do not
    // replace the target.
    if (!target_) target_ = target;
}

} // namespace Orvane::Import::Parsers
