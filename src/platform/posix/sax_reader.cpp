#include "platform/sax_reader.h"

#include "base/arena.h"
#include "base/non_copyable.h"
#include "base/status.h"
#include "base/utf8.h"
#include "platform/deferred_failure.h"
#include "platform/large_pages.h"

#include <expat.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace Orvane {
namespace {

/// Expat puts it between a namespace URI and a local name. No XML text can hold it.
constexpr char NamespaceSeparator = '\x1F';

/// Expat counts in an int. Smaller pieces would cost time: it counts the lines of each but the last, and scans a token
/// that spans several again for each.
constexpr std::size_t LargestPiece = std::size_t{256} << 20;

/// Expat reports some failed allocations as faults of the document, so its allocator is watched.
struct WatchedAllocator {
    static void* Reallocate(void* memory, std::size_t size) {
        void* const resized = std::realloc(memory, size);
        if (!resized) failed = true;
        PreferLargePages(resized, size); // expat copies the document
        return resized;
    }
    static void* Allocate(std::size_t size) { return Reallocate(nullptr, size); }

    static constexpr XML_Memory_Handling_Suite Suite{Allocate, Reallocate, std::free};
    static inline bool failed = false;
};

class XMLParser : NonCopyable {
public:
    explicit XMLParser(SaxHandler& handler)
        : handler_(handler),
          parser_(XML_ParserCreate_MM(nullptr, &WatchedAllocator::Suite, &NamespaceSeparator), XML_ParserFree) {
        if (!parser_) throw std::bad_alloc();
        XML_SetUserData(parser_.get(), this);
        XML_SetElementHandler(parser_.get(), Forward<&XMLParser::StartElement>, Forward<&XMLParser::EndElement>);
        XML_SetCharacterDataHandler(parser_.get(), Forward<&XMLParser::Characters>);
        XML_SetStartNamespaceDeclHandler(parser_.get(), Forward<&XMLParser::StartNamespace>);
        XML_SetStartDoctypeDeclHandler(parser_.get(), Forward<&XMLParser::StartDocumentType>);
    }

    void Parse(std::span<const std::byte> document) {
        WatchedAllocator::failed = false;
        do {
            const auto piece = document.first(std::min(document.size(), LargestPiece));
            document = document.subspan(piece.size());
            const auto status = XML_Parse(parser_.get(), reinterpret_cast<const char*>(piece.data()),
                                          static_cast<int>(piece.size()), document.empty());
            failure_.Rethrow();
            if (WatchedAllocator::failed || XML_GetErrorCode(parser_.get()) == XML_ERROR_NO_MEMORY)
                throw std::bad_alloc();
            if (status != XML_STATUS_OK) Fail(FilterStatus::Failed);
        } while (!document.empty());
    }

private:
    struct Name {
        std::string_view namespaceUri;
        std::string_view localName;
    };

    template <auto Event, typename... Arguments>
    static void Forward(void* userData, Arguments... arguments) {
        auto& self = *static_cast<XMLParser*>(userData);
        if (!self.failure_.Attempt([&] { (self.*Event)(arguments...); })) XML_StopParser(self.parser_.get(), XML_FALSE);
    }

    static Name SplitName(std::string_view name) {
        const auto separator = name.rfind(NamespaceSeparator);
        if (separator == name.npos) return {{}, name};
        return {name.substr(0, separator), name.substr(separator + 1)};
    }

    void StartElement(const char* name, const char** attributes) {
        texts_.Reset();
        attributes_.clear();
        for (; *attributes; attributes += 2) {
            const auto [namespaceUri, localName] = SplitName(attributes[0]);
            attributes_.push_back({Decode(namespaceUri), Decode(localName), Decode(attributes[1])});
        }

        const auto [namespaceUri, localName] = SplitName(name);
        // Nearly every element is in the namespace of the one before it.
        if (namespaceUri != lastUriBytes_) {
            lastUriBytes_ = namespaceUri;
            lastUri_ = ToUtf16(namespaceUri);
        }
        handler_.OnStartElement(lastUri_, Decode(localName), attributes_);
    }

    void EndElement(const char* /*name*/) { handler_.OnEndElement(); }

    void Characters(const char* text, int length) {
        texts_.Reset();
        handler_.OnCharacters(Decode({text, static_cast<std::size_t>(length)}));
    }

    void StartNamespace(const char* /*prefix*/, const char* uri) {
        if (uri && Decode(uri).size() > LongestNamespaceUri) Fail(FilterStatus::Failed);
    }

    void StartDocumentType(const char* /*name*/, const char* /*systemId*/, const char* /*publicId*/,
                           int /*hasSubset*/) {
        Fail(FilterStatus::Failed);
    }

    std::u16string_view Decode(std::string_view bytes) {
        char16_t* const text = texts_.Allocate<char16_t>(bytes.size());
        return {text, DecodeUtf8(bytes, text)};
    }

    SaxHandler& handler_;
    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser_;
    DeferredFailure failure_;
    /// The texts of the current event.
    Arena texts_;
    std::vector<SAXAttr> attributes_;
    std::string lastUriBytes_;
    std::u16string lastUri_;
};

} // namespace

void ReadXml(std::span<const std::byte> document, SaxHandler& handler) {
    XMLParser(handler).Parse(document);
}

} // namespace Orvane
