/*
 * Declares the parser that turns the shared strings part into a list owned by the caller. Its
 * overrides filter out phonetic runs and pass the remaining tags on to DomFragmentParser.
 */
#pragma once

#include "workbook/skipped_elements.h"
#include "workbook/text_store.h"
#include "xml/dom_fragment_parser.h"

#include <vector>

namespace Orvane::Import::Parsers {

/// Appends one string for each si element. An si inside another fails with FilterStatus::Failed.
class SharedStringParser final : public DomFragmentParser {
public:
    SharedStringParser(std::vector<StringItem>& strings, TextStore& texts, const ThemeColorList& themeColors)
        : DomFragmentParser(SpreadsheetML), strings_(strings), texts_(texts), themeColors_(themeColors) {}

private:
    void StartElement(const DOM::Element& element) override;
    void EndElement(LocalNameId name, NamespaceId namespaceId) override;
    void StartOuterElement(const DOM::Element& element) override;
    void ProcessFragment(LocalNameId name, const DOM::Element& root) override;
    bool IsTextElement(LocalNameId name) const override { return name == LocalName(u"t"); }

    // The parser holds references here and below, so the list, the text store and the theme colors
    // have to outlive it.
    std::vector<StringItem>& strings_;
    TextStore& texts_;
    const ThemeColorList& themeColors_;
    // Start and end tags must both go through this, or its depth would no longer match the
    // nesting.
    SkippedElements phoneticRuns_;
};

} // namespace Orvane::Import::Parsers
