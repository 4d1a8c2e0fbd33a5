/*
 * Routes the schema's tags to the subclass's outer hooks or into the one open fragment. An end tag
 * that IsFragmentRoot accepts has the fragment processed, then cleared. A start tag that restarts
 * it clears it first, and so reaches the outer hook.
 */
#include "xml/dom_fragment_parser.h"

namespace Orvane::Import::Parsers {

void DomFragmentParser::StartElement(const DOM::Element& element) {
    if (!schema_.Has(element.namespaceId)) return;
    if (IsInFragment() && RestartsFragment(element)) ClearFragment();
    if (IsInFragment())
        AppendToFragment(element);
    else
        StartOuterElement(element);
}

void DomFragmentParser::EndElement(LocalNameId name, NamespaceId namespaceId) {
    if (!schema_.Has(namespaceId)) return;
    if (!IsInFragment()) {
        EndOuterElement(name);
    } else if (IsFragmentRoot(name)) {
        ProcessFragment(name, *fragment_.Root());
        ClearFragment();
    } else {
        // Looks at the current element's own name, so it must run before EndElement moves to the
        // parent.
        if (IsTextElement(fragment_.Current()->name)) --openTextElements_;
        fragment_.EndElement();
    }
}

void DomFragmentParser::AppendToFragment(const DOM::Element& element) {
    fragment_.AppendChild(element);
    if (IsTextElement(element.name)) ++openTextElements_;
}

void DomFragmentParser::ClearFragment() {
    fragment_.Clear();
    openTextElements_ = 0;
}

void DomFragmentParser::Text(std::u16string_view text) {
    fragment_.AppendText(text);
}

} // namespace Orvane::Import::Parsers
