#include "xml/dom_fragment_parser.h"

namespace Orvane::Import::Parsers {

void DomFragmentParser::StartElement(const DOM::Element& element) {
    if (!schema_.Has(element.namespaceId)) return;
    if (IsInFragment() && RestartsFragment(element)) fragment_.Clear();
    if (IsInFragment())
        fragment_.AppendChild(element);
    else
        StartOuterElement(element);
}

void DomFragmentParser::EndElement(LocalNameId name, NamespaceId namespaceId) {
    if (!schema_.Has(namespaceId)) return;
    if (!IsInFragment()) {
        EndOuterElement(name);
    } else if (IsFragmentRoot(name)) {
        ProcessFragment(name, *fragment_.Root());
        fragment_.Clear();
    } else {
        fragment_.EndElement();
    }
}

void DomFragmentParser::Text(std::u16string_view text) {
    if (IsInFragment()) fragment_.AppendText(text);
}

} // namespace Orvane::Import::Parsers
