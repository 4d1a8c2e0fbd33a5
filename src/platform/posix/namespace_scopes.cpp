#include "platform/posix/namespace_scopes.h"

#include "base/status.h"
#include "base/utf8.h"

#include <expat.h>

#include <algorithm>
#include <memory>
#include <new>

namespace Orvane {
namespace {

constexpr std::string_view XmlPrefix = "xml";
constexpr std::string_view XmlUri = "http://www.w3.org/XML/1998/namespace";
constexpr std::string_view XmlnsUri = "http://www.w3.org/2000/xmlns/";

[[noreturn]] void Refuse() {
    Fail(FilterStatus::Failed);
}

bool IsAsciiLetter(char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
}

/// Asks expat whether an element name may start with the character, which it read as part of a name.
bool ExpatStartsNameWith(std::string_view character) {
    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate("UTF-8"),
                                                                              XML_ParserFree);
    if (!parser) throw std::bad_alloc();
    std::string document = "<";
    document.append(character).append("/>");
    if (XML_Parse(parser.get(), document.data(), static_cast<int>(document.size()), XML_TRUE) == XML_STATUS_OK)
        return true;
    if (XML_GetErrorCode(parser.get()) == XML_ERROR_NO_MEMORY) throw std::bad_alloc();
    return false;
}

} // namespace

NamespaceScopes::NamespaceScopes() {
    defaults_ = &bindings_[std::string()];
    bindings_[std::string(XmlPrefix)].emplace_back(XmlUri);
}

NamespaceScopes::Element NamespaceScopes::EnterQualified(const char* name, const char* const* attributes,
                                                         std::vector<SAXAttr>& out) {
    out.clear();
    // The declarations of a start tag hold for all its names, wherever they stand in it.
    bool anyPrefixed = false;
    for (const char* const* pair = attributes; *pair; pair += 2) {
        const auto [prefix, localName] = Split(pair[0]);
        const auto value = Measured(pair[1]);
        if (prefix.empty() ? localName == XmlnsPrefix : prefix == XmlnsPrefix) {
            Declare(prefix.empty() ? prefix : localName, value);
        } else {
            // The prefix stands in for the URI until all declarations are known.
            out.push_back({prefix, localName, value});
            anyPrefixed = anyPrefixed || !prefix.empty();
        }
    }
    if (anyPrefixed) {
        std::size_t prefixed = 0;
        for (auto& attribute : out) {
            if (attribute.namespaceUri.empty()) continue;
            attribute.namespaceUri = Resolve(attribute.namespaceUri);
            ++prefixed;
        }
        if (prefixed > 1) RequireDistinctExpandedNames(out);
    }

    const auto [prefix, localName] = Split(name);
    return InNamespace(prefix.empty() ? DefaultUri() : &Resolve(prefix), localName);
}

void NamespaceScopes::EndDeclarations() {
    while (!declarations_.empty() && declarations_.back().depth == depth_) {
        declarations_.back().uris->pop_back();
        declarations_.pop_back();
    }
    ++generation_;
}

void NamespaceScopes::NoteNamespace(const std::string* uri, Element& element) {
    element.namespaceChanged = element.namespaceUri != lastUriText_;
    if (element.namespaceChanged) lastUriText_ = element.namespaceUri;
    lastUri_ = uri;
    lastGeneration_ = generation_;
}

// Expat reads a colon at the start, a second colon, or one before a character that cannot start a name as a broken
// token; and the first part of the name, which it read as a name, can start one. Names are short, so one pass without
// calls finds both the colon and the end.
NamespaceScopes::QualifiedName NamespaceScopes::Split(const char* name) {
    const char* colon = nullptr;
    const char* end = name;
    for (; *end; ++end) {
        if (*end != ':') continue;
        if (colon) Refuse();
        colon = end;
    }
    if (!colon) return {{}, {name, end}};
    if (colon == name || !StartsName({colon + 1, end})) Refuse();
    return {{name, colon}, {colon + 1, end}};
}

bool NamespaceScopes::StartsName(std::string_view text) {
    if (text.empty()) return false;
    if (static_cast<unsigned char>(text.front()) < 0x80) return IsAsciiLetter(text.front()) || text.front() == '_';

    // Expat has given the name whole, so it is well-formed UTF-8. Such names are rare, their characters rarer. Its
    // tables for UTF-8 answer, whatever the document's encoding.
    const auto sequence = ReadUtf8Sequence(text);
    if (!sequence) Refuse();
    const auto character = text.substr(0, sequence->length);
    if (const auto known = nameStarts_.find(character); known != nameStarts_.end()) return known->second;
    const bool startsName = ExpatStartsNameWith(character);
    nameStarts_.emplace(character, startsName);
    return startsName;
}

void NamespaceScopes::Declare(std::string_view prefix, std::string_view uri) {
    const bool isXmlUri = uri == XmlUri;
    if (prefix == XmlnsPrefix) Refuse();
    if (prefix == XmlPrefix ? !isXmlUri : isXmlUri || uri == XmlnsUri || (!prefix.empty() && uri.empty())) Refuse();
    if (ToUtf16(uri).size() > LongestNamespaceUri) Refuse();

    auto found = bindings_.find(prefix);
    if (found == bindings_.end()) found = bindings_.emplace(prefix, Uris()).first;
    found->second.emplace_back(uri);
    declarations_.push_back({depth_, &found->second});
    ++generation_;
}

const std::string& NamespaceScopes::Resolve(std::string_view prefix) const {
    const auto found = bindings_.find(prefix);
    if (found == bindings_.end() || found->second.empty()) Refuse();
    return found->second.back();
}

void NamespaceScopes::RequireDistinctExpandedNames(std::span<const SAXAttr> attributes) {
    expandedNames_.clear();
    for (const auto& attribute : attributes) {
        if (!attribute.namespaceUri.empty()) expandedNames_.emplace_back(attribute.namespaceUri, attribute.localName);
    }
    std::ranges::sort(expandedNames_);
    if (std::ranges::adjacent_find(expandedNames_) != expandedNames_.end()) Refuse();
}

} // namespace Orvane
