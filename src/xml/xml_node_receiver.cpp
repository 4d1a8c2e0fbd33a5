#include "xml/xml_node_receiver.h"

#include "base/status.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Orvane::Import::Parsers {
namespace {

/// The texts of an import share the 32-bit sizes of the output block.
constexpr std::size_t LongestText = std::numeric_limits<std::uint32_t>::max() / sizeof(char16_t);

} // namespace

void XmlNodeReceiver::OnCharacters(std::u16string_view text) {
    if (!TakesText()) return;
    if (text.size() > LongestText - pendingText_.size()) Fail(FilterStatus::OutOfMemory);
    pendingText_ += text;
}

void XmlNodeReceiver::OnStartElement(std::u16string_view namespaceUri, std::u16string_view localName,
                                     SAXAttrList attributes) {
    if (depth_ == DeepestNesting) Fail(FilterStatus::Failed);
    FlushText();

    OpenElement element;
    attributes_.clear();
    if (const auto name = FindLocalName(localName)) {
        element = {*name, ElementNamespace(namespaceUri)};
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

NamespaceId XmlNodeReceiver::ElementNamespace(std::u16string_view uri) {
    // Nearly every element is in the namespace of the one before it. The char16_t traits would compare unit by unit.
    if (!std::ranges::equal(uri, lastUri_)) {
        lastUri_ = uri;
        lastNamespace_ = FindNamespace(uri).value_or(UnknownNamespace);
    }
    return lastNamespace_;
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
