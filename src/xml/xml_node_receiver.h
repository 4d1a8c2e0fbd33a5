#pragma once

#include "base/arena.h"
#include "base/non_copyable.h"
#include "platform/sax_reader.h"
#include "xml/dom.h"
#include "xml/text_buffer.h"

#include <array>
#include <cstddef>
#include <vector>

namespace Orvane::Import::Parsers {

/// The base of every part parser. It turns the reader's events into elements with vocabulary ids, and into one text
/// for each stretch between two tags. What it hands on is valid only during the call.
class XmlNodeReceiver : NonCopyable, public SaxHandler {
public:
    void OnElementNamespace(SaxText namespaceUri) final;
    /// Fails with FilterStatus::Failed beyond the deepest nesting.
    void OnStartElement(SaxText localName, SAXAttrList attributes) final;
    void OnEndElement() final;
    /// Fails with FilterStatus::OutOfMemory for a text too long to keep.
    void OnCharacters(SaxText text) final;

protected:
    ~XmlNodeReceiver() = default;

    /// An element whose name is not in the vocabulary has an unknown namespace too, and no attributes.
    virtual void StartElement(const DOM::Element& element) = 0;
    /// Offers a start tag whose name is in the vocabulary before its attributes are decoded, and says whether it took
    /// it, which StartElement then does not see. For the commonest tags, which can be read from the reader's text.
    virtual bool StartElementInPlace(LocalNameId /*name*/, NamespaceId /*namespaceId*/, SAXAttrList /*attributes*/) {
        return false;
    }
    virtual void EndElement(LocalNameId /*name*/, NamespaceId /*namespaceId*/) {}
    virtual void Text(std::u16string_view /*text*/) {}
    /// Whether text at this point goes anywhere. What none takes is not kept, however long.
    virtual bool TakesText() const { return false; }

    /// Decodes the text up to the next tag straight into `sink`, in place of handing it to Text. For a parser that
    /// would only append it there.
    void SendTextTo(TextBuffer& sink) {
        textSink_ = &sink;
        sinkStart_ = sink.Size();
    }

    /// Calls `visit(name, namespaceId, value)` for each attribute that StartElement would see, in the same order and
    /// with the same ids, but with the value in the reader's text.
    template <typename Visit>
    static void VisitAttributes(SAXAttrList attributes, NamespaceId elementNamespace, Visit&& visit) {
        for (const auto& attribute : attributes) {
            const auto name = FindAttributeName(attribute.localName);
            if (!name) continue;
            const auto ownNamespace =
                attribute.namespaceUri.empty() ? std::nullopt : FindNamespace(attribute.namespaceUri);
            visit(*name, ownNamespace.value_or(elementNamespace), attribute.value);
        }
    }

private:
    static constexpr std::size_t DeepestNesting = 256;

    struct OpenElement {
        LocalNameId name = UnknownLocalName;
        NamespaceId namespaceId = UnknownNamespace;
    };

    std::u16string_view Decode(SaxText text);
    /// Ends the text since the last tag.
    void FlushText();

    std::array<OpenElement, DeepestNesting> openElements_;
    std::size_t depth_ = 0;
    std::vector<DOM::Attribute> attributes_;
    /// The values of the current start tag's attributes.
    Arena values_;
    /// The text of the character events since the last tag, unless it goes to a sink.
    TextBuffer pendingText_;
    TextBuffer* textSink_ = nullptr;
    /// Where the sink's text since the last tag starts.
    std::size_t sinkStart_ = 0;
    NamespaceId namespace_ = UnknownNamespace;
};

} // namespace Orvane::Import::Parsers
