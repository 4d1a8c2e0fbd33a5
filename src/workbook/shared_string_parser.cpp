/*
 * Collects each si element as a fragment and turns it into a string once it is complete, leaving
 * out the phonetic runs inside it.
 */
#include "workbook/shared_string_parser.h"

#include "base/status.h"

namespace Orvane::Import::Parsers {

void SharedStringParser::StartElement(const DOM::Element& element) {
    // This comes before the test for a nested si, so whatever a phonetic run holds is skipped
    // without failing the import.
    if (phoneticRuns_.Start(IsInFragment() && IsPhoneticRun(element))) return;
    if (element.name == LocalName(u"si") && SpreadsheetML.Has(element.namespaceId) && IsInFragment())
        Fail(FilterStatus::Failed);
    DomFragmentParser::StartElement(element);
}

void SharedStringParser::EndElement(LocalNameId name, NamespaceId namespaceId) {
    if (!phoneticRuns_.End()) DomFragmentParser::EndElement(name, namespaceId);
}

void SharedStringParser::StartOuterElement(const DOM::Element& element) {
    if (element.name == LocalName(u"si")) BeginFragment(element);
}

void SharedStringParser::ProcessFragment(LocalNameId /*name*/, const DOM::Element& root) {
    // Cells name a shared string by its position, so the order of the si elements has to be kept.
    strings_.push_back(texts_.FromElement(root, themeColors_));
}

} // namespace Orvane::Import::Parsers
