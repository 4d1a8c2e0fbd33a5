#pragma once

#include "xml/content_types.h"
#include "xml/dom_fragment_parser.h"

#include <string>
#include <vector>

namespace Orvane::Import {

struct ContentTypeEntry {
    /// An extension or a part name, as written; never empty.
    std::u16string name;
    ContentTypeId contentType;
};

namespace Parsers {

/// Appends the entries of the content-types part that have a name and a known type, in document order.
class ContentTypeParser final : public DomFragmentParser {
public:
    explicit ContentTypeParser(std::vector<ContentTypeEntry>& entries)
        : DomFragmentParser(PackageContentTypes), entries_(entries) {}

private:
    static constexpr LocalNameId Root = LocalName(u"Types");

    void StartOuterElement(const DOM::Element& element) override;
    /// A nested root takes the place of the tree around it.
    bool RestartsFragment(const DOM::Element& element) const override { return element.name == Root; }
    void ProcessFragment(LocalNameId name, const DOM::Element& root) override;
    void AddEntry(const DOM::Element& element, AttributeNameId nameAttribute);

    std::vector<ContentTypeEntry>& entries_;
};

} // namespace Parsers
} // namespace Orvane::Import
