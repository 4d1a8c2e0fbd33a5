#include "platform/sax_reader.h"

#include "base/non_copyable.h"
#include "base/status.h"
#include "platform/deferred_failure.h"
#include "platform/large_pages.h"
#include "platform/posix/namespace_scopes.h"

#include <expat.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace Orvane {
namespace {

/// What the reader asks of the source at a time: large enough that a call costs little against its bytes, small enough
/// to stay in the cache between inflating and parsing.
constexpr int PieceSize = 128 << 10;
/// Expat counts in an int, and keeps what is left of a token besides.
constexpr int LargestPiece = 1 << 30;
/// Expat counts the lines and columns of every piece but the final one, which costs a tenth of its parsing, so a
/// document up to this size is read whole and parsed as one final piece. It is held only while it is parsed, and the
/// table that so large a sheet makes takes more.
constexpr std::uint64_t LargestWholeDocument = 64 << 20;

/// Expat reports some failed allocations as faults of the document, so its allocator is watched.
struct WatchedAllocator {
    static void* Reallocate(void* memory, std::size_t size) {
        void* const resized = std::realloc(memory, size);
        if (!resized) failed = true;
        return resized;
    }
    static void* Allocate(std::size_t size) { return Reallocate(nullptr, size); }

    static constexpr XML_Memory_Handling_Suite Suite{Allocate, Reallocate, std::free};
    static inline bool failed = false;
};

class XMLParser : NonCopyable {
public:
    explicit XMLParser(SaxHandler& handler)
        : handler_(handler), parser_(XML_ParserCreate_MM(nullptr, &WatchedAllocator::Suite, nullptr), XML_ParserFree) {
        if (!parser_) throw std::bad_alloc();
        XML_SetUserData(parser_.get(), this);
        XML_SetElementHandler(parser_.get(), Forward<&XMLParser::StartElement>, Forward<&XMLParser::EndElement>);
        XML_SetCharacterDataHandler(parser_.get(), Forward<&XMLParser::Characters>);
        XML_SetProcessingInstructionHandler(parser_.get(), Forward<&XMLParser::ProcessingInstruction>);
        XML_SetStartDoctypeDeclHandler(parser_.get(), Forward<&XMLParser::StartDocumentType>);
    }

    /// Returns false, having read nothing, where there is no room for the whole document.
    bool ParseWhole(XmlSource& document, int size) {
        WatchedAllocator::failed = false;
        // The source fills the parser's own buffer, so nothing is copied.
        auto* const buffer = static_cast<std::byte*>(XML_GetBuffer(parser_.get(), size));
        if (!buffer) return false;
        PreferLargePages(buffer, static_cast<std::size_t>(size));
        std::size_t filled = 0;
        while (filled < static_cast<std::size_t>(size)) {
            const auto read = document.Read({buffer + filled, static_cast<std::size_t>(size) - filled});
            if (read == 0) break;
            filled += read;
        }
        Check(XML_ParseBuffer(parser_.get(), static_cast<int>(filled), XML_TRUE));
        return true;
    }

    void ParseInPieces(XmlSource& document) {
        WatchedAllocator::failed = false;
        int pieceSize = PieceSize;
        for (;;) {
            auto* const buffer = static_cast<std::byte*>(XML_GetBuffer(parser_.get(), pieceSize));
            if (!buffer) ThrowFailure();
            const auto eventsBefore = events_;
            const auto size = document.Read({buffer, static_cast<std::size_t>(pieceSize)});
            Check(XML_ParseBuffer(parser_.get(), static_cast<int>(size), size == 0));
            if (size == 0) return;
            // Expat scans a token that outlasts a piece again from its start with the next one. Doubling the pieces
            // for as long as it lasts keeps that linear, as for an attribute value of many megabytes.
            pieceSize = events_ == eventsBefore ? std::min(2 * pieceSize, LargestPiece) : PieceSize;
        }
    }

private:
    template <auto Event, typename... Arguments>
    static void Forward(void* userData, Arguments... arguments) {
        auto& self = *static_cast<XMLParser*>(userData);
        ++self.events_;
        if (!self.failure_.Attempt([&] { (self.*Event)(arguments...); })) XML_StopParser(self.parser_.get(), XML_FALSE);
    }

    void Check(XML_Status status) const {
        failure_.Rethrow();
        if (status != XML_STATUS_OK || WatchedAllocator::failed) ThrowFailure();
    }

    [[noreturn]] void ThrowFailure() const {
        if (WatchedAllocator::failed || XML_GetErrorCode(parser_.get()) == XML_ERROR_NO_MEMORY) throw std::bad_alloc();
        Fail(FilterStatus::Failed);
    }

    void StartElement(const char* name, const char** attributes) {
        const auto element = namespaces_.Enter(name, attributes, attributes_);
        if (element.namespaceChanged) handler_.OnElementNamespace(element.namespaceUri);
        handler_.OnStartElement(element.localName, attributes_);
    }

    void EndElement(const char* /*name*/) {
        namespaces_.Leave();
        handler_.OnEndElement();
    }

    void Characters(const char* text, int length) { handler_.OnCharacters({text, static_cast<std::size_t>(length)}); }

    // Expat's namespace processing takes a colon in a target for a broken token.
    void ProcessingInstruction(const char* target, const char* /*data*/) {
        if (std::strchr(target, ':')) Fail(FilterStatus::Failed);
    }

    void StartDocumentType(const char* /*name*/, const char* /*systemId*/, const char* /*publicId*/,
                           int /*hasSubset*/) {
        Fail(FilterStatus::Failed);
    }

    SaxHandler& handler_;
    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser_;
    DeferredFailure failure_;
    NamespaceScopes namespaces_;
    std::vector<SAXAttr> attributes_;
    /// Counts the handler calls, which show whether a piece completed any token.
    std::size_t events_ = 0;
};

} // namespace

void ReadXml(XmlSource& document, SaxHandler& handler) {
    if (const auto size = document.Left(); size > 0 && size <= LargestWholeDocument) {
        if (XMLParser(handler).ParseWhole(document, static_cast<int>(size))) return;
    }
    // Pieces need little room.
    XMLParser(handler).ParseInPieces(document);
}

} // namespace Orvane
