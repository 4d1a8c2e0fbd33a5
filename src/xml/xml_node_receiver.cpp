#include "xml/xml_node_receiver.h"

#include "base/status.h"

namespace Orvane::Import::Parsers {

void XmlNodeReceiver::OnStartElement(std::u16string_view namespaceUri, std::u16string_view localName,
                                     SAXAttrList attributes) {
    if (depth_ == DeepestNesting) Fail(FilterStatus::Failed);
    FlushText();

    OpenElement element;
    attributes_.clear();
    if (const auto name = FindLocalName(localName)) {
        element = {*name, FindNamespace(namespaceUri).value_or(UnknownNamespace)};
        for (const auto& attribute : attributes) {
            const auto attributeName = FindAttributeName(attribute.localName);
            if (!attributeName) continue;
            const auto ownNamespace =
                attribute.namespaceUri.empty() ? std::nullopt : FindNamespace(attribute.namespaceUri);
            attributes_.push_back({*attributeName, ownNamespace.value_or(element.namespaceId), attribute.value});
        }
    }
    openElements_[depth_++] = element;
    StartElement({element.name, element.namespaceId, attributes_});
}

void XmlNodeReceiver::OnEndElement() {
    FlushText();
    const auto element = openElements_[--depth_];
    EndElement(element.name, element.namespaceId);
}

void XmlNodeReceiver::FlushText() {
    if (pendingText_.empty()) return;
    Text(pendingText_);
    pendingText_.clear();
}

} // namespace Orvane::Import::Parsers
