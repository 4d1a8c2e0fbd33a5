#pragma once

#include "base/arena.h"
#include "base/non_copyable.h"
#include "platform/sax_reader.h"
#include "xml/dom.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace Orvane::Import::Parsers {

/// The base of every part parser. It turns the reader's events into elements with vocabulary ids, and into one text
/// for each stretch between two tags. What it hands on is valid only during the call.
class XmlNodeReceiver : NonCopyable, public SaxHandler {
public:
    /// Fails with FilterStatus::Failed beyond the deepest nesting.
    void OnStartElement(SaxText namespaceUri, SaxText localName, SAXAttrList attributes) final;
    void OnEndElement() final;
    /// Fails with FilterStatus::OutOfMemory for a text too long to keep.
    void OnCharacters(SaxText text) final;

protected:
    ~XmlNodeReceiver() = default;

    /// An element whose name is not in the vocabulary has an unknown namespace too, and no attributes.
    virtual void StartElement(const DOM::Element& element) = 0;
    virtual void EndElement(LocalNameId /*name*/, NamespaceId /*namespaceId*/) {}
    virtual void Text(std::u16string_view /*text*/) {}
    /// Whether text at this point goes anywhere. What none takes is not kept, however long.
    virtual bool TakesText() const { return false; }

private:
    static constexpr std::size_t DeepestNesting = 256;

    struct OpenElement {
        LocalNameId name = UnknownLocalName;
        NamespaceId namespaceId = UnknownNamespace;
    };

    NamespaceId ElementNamespace(SaxText uri);
    std::u16string_view Decode(SaxText text);
    void FlushText();

    std::array<OpenElement, DeepestNesting> openElements_;
    std::size_t depth_ = 0;
    std::vector<DOM::Attribute> attributes_;
    /// The values of the current start tag's attributes.
    Arena values_;
    std::u16string pendingText_;
    std::basic_string<SaxUnit> lastUri_;
    NamespaceId lastNamespace_ = UnknownNamespace;
};

} // namespace Orvane::Import::Parsers
