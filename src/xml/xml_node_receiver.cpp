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

void XmlNodeReceiver::PendingText::Grow(std::size_t count) {
    if (count > LongestText - size_) Fail(FilterStatus::OutOfMemory);
    // Never beyond the longest text, so that whatever fits needs no check.
    const auto capacity = std::min(std::max(size_ + count, 2 * capacity_), LongestText);
    auto units = std::make_unique_for_overwrite<char16_t[]>(capacity);
    std::ranges::copy(View(), units.get());
    units_ = std::move(units);
    capacity_ = capacity;
}

void XmlNodeReceiver::OnCharacters(SaxText text) {
    if (!TakesText()) return;
    pendingText_.Extend(DecodeSaxText(text, pendingText_.Append(text.size())));
}

void XmlNodeReceiver::OnElementNamespace(SaxText namespaceUri) {
    namespace_ = FindNamespace(namespaceUri).value_or(UnknownNamespace);
}

void XmlNodeReceiver::OnStartElement(SaxText localName, SAXAttrList attributes) {
    if (depth_ == DeepestNesting) Fail(FilterStatus::Failed);
    FlushText();

    const auto name = FindLocalName(localName);
    if (!name) {
        openElements_[depth_++] = {};
        return StartElement({UnknownLocalName, UnknownNamespace, {}});
    }
    openElements_[depth_++] = {*name, namespace_};
    if (StartElementInPlace(*name, namespace_, attributes)) return;

    attributes_.clear();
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
    if (pendingText_.View().empty()) return;
    Text(pendingText_.View());
    pendingText_.Clear();
}

} // namespace Orvane::Import::Parsers
