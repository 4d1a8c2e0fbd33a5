#pragma once

#include "base/utf8.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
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

#ifdef _WIN32
using SaxValue = SaxText;
#else
/// Expat ends a value with a NUL. It is measured only where it is read, as a SaxText.
using SaxValue = const char*;
#endif

/// An attribute of a start tag. Namespace declarations are not reported as attributes.
struct SAXAttr {
    SaxText namespaceUri;
    SaxText localName;
    SaxValue value;
};

#ifdef _WIN32
using SAXAttrList = std::span<const SAXAttr>;
#else
/// Expat puts it between a namespace URI and a local name. No XML text can hold it.
inline constexpr char NamespaceSeparator = '\x1F';

/// The attributes as expat gives them, names and values in turn up to a null name. Each is split as it is read.
class SAXAttrList {
public:
    class Iterator {
    public:
        explicit Iterator(const char* const* pair) : pair_(pair) {}

        SAXAttr operator*() const;
        Iterator& operator++() {
            pair_ += 2;
            return *this;
        }
        bool operator==(std::default_sentinel_t /*end*/) const { return *pair_ == nullptr; }

    private:
        const char* const* pair_;
    };

    explicit SAXAttrList(const char* const* pairs) : pairs_(pairs) {}

    Iterator begin() const { return Iterator(pairs_); }
    static std::default_sentinel_t end() { return {}; }

private:
    const char* const* pairs_;
};

// One pass finds the end and the separator: names are short, and their URIs hold neither a NUL nor the separator.
inline SAXAttr SAXAttrList::Iterator::operator*() const {
    const char* const name = pair_[0];
    const char* separator = nullptr;
    const char* end = name;
    for (; *end; ++end) {
        if (*end == NamespaceSeparator) separator = end;
    }
    if (!separator) return {{}, {name, end}, pair_[1]};
    return {{name, separator}, {separator + 1, end}, pair_[1]};
}
#endif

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
