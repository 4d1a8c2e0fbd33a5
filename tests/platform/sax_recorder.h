/*
 * Turns a document in memory into one string of events that tests can compare. Recorder::Read
 * hands the bytes to ReadXml through a WholeDocument, and the reader calls the handlers, which
 * append to events in document order. An element reads "<name uri|name=value>", its end "</>", and
 * text stands as it is. The string is not cleared between reads, so a second document needs a new
 * Recorder.
 */
#pragma once

#include "platform/com_apartment.h"
#include "platform/sax_reader.h"
#include "support/host.h"

#include <algorithm>
#include <span>
#include <string>

namespace Orvane {

/// The bytes of a text in UTF-16.
inline std::string Utf16(std::u16string_view text, bool bigEndian) {
    std::string bytes;
    // U+20AC becomes 20 AC in big-endian order and AC 20 otherwise. A byte order mark is written
    // only if the text contains one.
    for (const char16_t unit : text)
        bytes += {static_cast<char>(unit >> (bigEndian ? 8 : 0)), static_cast<char>(unit >> (bigEndian ? 0 : 8))};
    return bytes;
}

/// A document in memory, handed over in the pieces that the reader asks for.
class WholeDocument final : public XmlSource {
public:
    // Keeps a view and no copy, so the bytes must outlive this object.
    explicit WholeDocument(std::span<const std::byte> document) : rest_(document) {}

    std::uint64_t Left() const override { return rest_.size(); }

    std::size_t Read(std::span<std::byte> buffer) override {
        // The smaller of the two sizes keeps the piece within the rest. Once the rest is empty,
        // the result is 0.
        const auto piece = rest_.first(std::min(buffer.size(), rest_.size()));
        std::ranges::copy(piece, buffer.begin());
        rest_ = rest_.subspan(piece.size());
        return piece.size();
    }

private:
    std::span<const std::byte> rest_;
};

/// Writes the events down, and fails at an element named "fail".
class Recorder : public SaxHandler {
public:
    FilterStatus Read(const std::string& document) {
        const ComInitGuard apartment;
        // ReadXml reports no result here: a failure leaves the lambda early and StatusOf makes a
        // status of it, so Ok is reached only after a complete reading.
        return StatusOf([&] {
            WholeDocument source(std::as_bytes(std::span(document)));
            ReadXml(source, *this);
            return FilterStatus::Ok;
        });
    }

    std::u16string events;

private:
    void OnElementNamespace(SaxText uri) override { events.append(u"{").append(Decoded(uri)).append(u"}"); }
    void OnStartElement(SaxText name, SAXAttrList attributes) override {
        // Checked before anything is written, so the failing element leaves no trace in events.
        if (Decoded(name) == u"fail") Fail(FilterStatus::ReadFailed);
        events.append(u"<").append(Decoded(name));
        for (const auto& attribute : attributes)
            events.append(u" ")
                .append(Decoded(attribute.namespaceUri))
                .append(u"|")
                .append(Decoded(attribute.localName))
                .append(u"=")
                .append(Decoded(attribute.value));
        events += u'>';
    }
    void OnEndElement() override { events += u"</>"; }
    void OnCharacters(SaxText text) override { events += Decoded(text); }

    static std::u16string Decoded(SaxText text) {
        // Starts with one unit for each unit of the source, then cuts the string where
        // DecodeSaxText stopped writing. This relies on decoded text never being longer than its
        // source.
        std::u16string units(text.size(), u'\0');
        units.resize(static_cast<std::size_t>(DecodeSaxText(text, units.data()) - units.data()));
        return units;
    }
};

} // namespace Orvane
