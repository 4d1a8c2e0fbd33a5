/*
 * Turns the events of a SAX reader into calls of StartElement, EndElement and Text. Each tag first
 * flushes the text before it, then pushes or pops an entry of openElements_, which is how an end
 * tag, arriving without a name, gets the ids of its start tag. OnElementNamespace must come before
 * the OnStartElement it belongs to, which reads the namespace_ left there.
 */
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

static_assert(!FindNamespace(SaxText()), "A handler starts in the empty namespace, which must be unknown.");

/// A reader of UTF-16 keeps its texts for the whole event, so they need no copy.
template <typename Unit>
std::u16string_view InUtf16(std::basic_string_view<Unit> text, Arena& scratch) {
    if constexpr (std::is_same_v<Unit, char16_t>) {
        return text;
    } else {
        char16_t* const units = scratch.Allocate<char16_t>(text.size());
        return {units, static_cast<std::size_t>(DecodeSaxText(text, units) - units)};
    }
}

} // namespace

void XmlNodeReceiver::OnCharacters(SaxText text) {
    auto* target = textSink_;
    auto start = sinkStart_;
    if (!target) {
        if (!TakesText()) return;
        target = &pendingText_;
        start = 0;
    }
    // Compares with the room left, so that no sum can overflow. What a sink held before this
    // stretch of text does not count.
    if (text.size() > LongestText - (target->Size() - start)) Fail(FilterStatus::OutOfMemory);
    target->Extend(DecodeSaxText(text, target->Append(text.size())));
}

void XmlNodeReceiver::OnElementNamespace(SaxText namespaceUri) {
    namespace_ = FindNamespace(namespaceUri).value_or(UnknownNamespace);
}

void XmlNodeReceiver::OnStartElement(SaxText localName, SAXAttrList attributes) {
    if (depth_ == DeepestNesting) Fail(FilterStatus::Failed);
    FlushText();

    const auto name = FindLocalName(localName);
    if (!name) {
        // Unknown elements take an entry too, or their end tags would pop that of the parent.
        openElements_[depth_++] = {};
        return StartElement({UnknownLocalName, UnknownNamespace, {}});
    }
    openElements_[depth_++] = {*name, namespace_};
    if (StartElementInPlace(*name, namespace_, attributes)) return;

    attributes_.clear();
    // The old attributes_ view the memory of values_, so they are cleared before it is reused.
    values_.Reset();
    VisitAttributes(attributes, namespace_, [this](AttributeNameId attributeName, NamespaceId space, SaxText value) {
        attributes_.push_back({attributeName, space, Decode(value)});
    });
    StartElement({*name, namespace_, attributes_});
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
    // Runs before StartElement and EndElement, so a sink set in either lasts until the next tag.
    textSink_ = nullptr;
    if (pendingText_.View().empty()) return;
    Text(pendingText_.View());
    pendingText_.Clear();
}

} // namespace Orvane::Import::Parsers
