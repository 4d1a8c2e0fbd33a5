#include "xml/xml_node_receiver.h"

#include "base/status.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace Orvane::Import::Parsers {
namespace {

/// The texts of an import share the 32-bit sizes of the output block.
constexpr std::size_t LongestText = std::numeric_limits<std::uint32_t>::max() / sizeof(char16_t);

/// A reader of UTF-16 keeps its texts for the whole event, so they need no copy.
template <typename Unit>
std::u16string_view InUtf16(std::basic_string_view<Unit> text, Arena& scratch) {
    if constexpr (std::is_same_v<Unit, char16_t>) {
        return text;
    } else {
        char16_t* const units = scratch.Allocate<char16_t>(text.size());
        return {units, DecodeSaxText(text, units)};
    }
}

} // namespace

void XmlNodeReceiver::OnCharacters(SaxText text) {
    if (!TakesText()) return;
    const auto length = pendingText_.size();
    if (text.size() > LongestText - length) Fail(FilterStatus::OutOfMemory);
    pendingText_.resize(length + text.size());
    pendingText_.resize(length + DecodeSaxText(text, pendingText_.data() + length));
}

void XmlNodeReceiver::OnStartElement(SaxText namespaceUri, SaxText localName, SAXAttrList attributes) {
    if (depth_ == DeepestNesting) Fail(FilterStatus::Failed);
    FlushText();

    OpenElement element;
    attributes_.clear();
    values_.Reset();
    if (const auto name = FindLocalName(localName)) {
        element = {*name, ElementNamespace(namespaceUri)};
        for (const auto& attribute : attributes) {
            const auto attributeName = FindAttributeName(attribute.localName);
            if (!attributeName) continue;
            const auto ownNamespace =
                attribute.namespaceUri.empty() ? std::nullopt : FindNamespace(attribute.namespaceUri);
            attributes_.push_back(
                {*attributeName, ownNamespace.value_or(element.namespaceId), Decode(attribute.value)});
        }
    }
    openElements_[depth_++] = element;
    StartElement({element.name, element.namespaceId, attributes_});
}

NamespaceId XmlNodeReceiver::ElementNamespace(SaxText uri) {
    // Nearly every element is in the namespace of the one before it.
    if (!std::ranges::equal(uri, lastUri_)) {
        lastUri_ = uri;
        lastNamespace_ = FindNamespace(uri).value_or(UnknownNamespace);
    }
    return lastNamespace_;
}

std::u16string_view XmlNodeReceiver::Decode(SaxText text) {
    return InUtf16(text, values_);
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
