#pragma once

#include "base/utf8.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace Orvane {

/// Text in the reader's own encoding, so that names are looked up and values decoded only where they are used.
#ifdef _WIN32
using SaxUnit = char16_t; // MSXML's UTF-16
#else
using SaxUnit = char; // expat's UTF-8
#endif
using SaxText = std::basic_string_view<SaxUnit>;

/// Writes the UTF-16 of `text` to `out`, which has room for `text.size()` units, and returns the end of what it wrote.
inline char16_t* DecodeSaxText(SaxText text, char16_t* out) {
#ifdef _WIN32
    return std::ranges::copy(text, out).out;
#else
    return DecodeUtf8(text, out);
#endif
}

/// An attribute of a start tag. Namespace declarations are not reported as attributes.
struct SAXAttr {
    SaxText namespaceUri;
    SaxText localName;
    SaxText value;
};

using SAXAttrList = std::span<const SAXAttr>;

/// Takes the events of one XML document in order. The texts are valid only during the call.
class SaxHandler {
public:
    /// The namespace URI of the start tags that follow. It is empty until the first call, which comes, like every
    /// other, only before a start tag whose URI differs from that of the start tag before it.
    virtual void OnElementNamespace(SaxText namespaceUri) = 0;
    virtual void OnStartElement(SaxText localName, SAXAttrList attributes) = 0;
    virtual void OnEndElement() = 0;
    /// The text between two tags may come in any number of pieces.
    virtual void OnCharacters(SaxText text) = 0;

protected:
    ~SaxHandler() = default;
};

/// A reader handles the whole URI again for every name in its namespace, so a huge one would take quadratic time.
inline constexpr std::size_t LongestNamespaceUri = 2048;

/// A document that arrives in pieces, such as a part that is inflated while it is read.
class XmlSource {
public:
    /// How many bytes are still to come: exactly as many as the reads will give.
    virtual std::uint64_t Left() const = 0;
    /// Fills the start of `buffer` with the next bytes of the document, and returns how many; 0 at its end.
    virtual std::size_t Read(std::span<std::byte> buffer) = 0;

protected:
    ~XmlSource() = default;
};

/// Reads a document with the platform's XML reader: MSXML on Windows, expat elsewhere.
///
/// Fails with FilterStatus::Failed for a document that is not well-formed, has a document type declaration or declares
/// a longer namespace URI, and when the reader cannot be set up. What the handler or the source throws ends the reading
/// and reaches the caller. Without any version of MSXML there are no events.
void ReadXml(XmlSource& document, SaxHandler& handler);

} // namespace Orvane
