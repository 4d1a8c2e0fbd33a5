#pragma once

#include "base/hashing.h"
#include "base/non_copyable.h"
#include "platform/sax_reader.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Orvane {

/// The namespaces in scope while expat reads names as they are written. Resolving them here costs less than expat's own
/// namespace processing, which copies the URI into every name, though nearly every document uses one throughout.
///
/// Fails with FilterStatus::Failed for the names and declarations that expat refuses when it processes namespaces
/// itself: a name that is not a qualified name, an unbound prefix, a reserved prefix or URI bound otherwise, a prefix
/// declared empty, two attributes with one expanded name; and for a URI longer than LongestNamespaceUri. Expat's
/// tables for UTF-8 decide which characters may start a local name, in every encoding: those for UTF-16 and
/// ISO-8859-1 would also take ª, µ and º, which are not name characters.
class NamespaceScopes : NonCopyable {
public:
    struct Element {
        SaxText namespaceUri;
        SaxText localName;
        /// Whether the URI differs from that of the element entered before, or from the empty one for the first.
        bool namespaceChanged = false;
    };

    NamespaceScopes();

    /// Enters a start tag as expat gives it, with `attributes` as names and values in turn up to a null name. Puts the
    /// attributes that are not declarations into `out`, in their order, with their URIs.
    Element Enter(const char* name, const char* const* attributes, std::vector<SAXAttr>& out) {
        ++depth_;
        out.clear();
        // Most start tags have neither prefixes nor declarations, and are read here in one pass over their names.
        for (const char* const* pair = attributes; *pair; pair += 2) {
            const auto [localName, colon] = ScanUpTo(pair[0], ':');
            if (colon || localName == XmlnsPrefix) return EnterQualified(name, attributes, out);
            out.push_back({{}, localName, Measured(pair[1])});
        }
        const auto [localName, colon] = ScanUpTo(name, ':');
        if (colon) return EnterQualified(name, attributes, out);
        return InNamespace(DefaultUri(), localName);
    }

    /// Leaves the element entered last.
    void Leave() {
        if (!declarations_.empty() && declarations_.back().depth == depth_) EndDeclarations();
        --depth_;
    }

private:
    using Uris = std::vector<std::string>;

    struct Declaration {
        std::size_t depth;
        Uris* uris;
    };

    struct QualifiedName {
        /// Empty for a name without one.
        std::string_view prefix;
        std::string_view localName;
    };

    struct Scanned {
        std::string_view text;
        /// Whether the text ends at the stop rather than at its NUL.
        bool stopped;
    };

    static constexpr std::string_view XmlnsPrefix = "xmlns";

    // Names and values are short, so loops without calls measure them.
    static Scanned ScanUpTo(const char* text, char stop) {
        const char* end = text;
        while (*end != '\0' && *end != stop)
            ++end;
        return {{text, end}, *end != '\0'};
    }
    static std::string_view Measured(const char* text) {
        const char* end = text;
        while (*end != '\0')
            ++end;
        return {text, end};
    }

    /// For a start tag with a prefix or a declaration.
    Element EnterQualified(const char* name, const char* const* attributes, std::vector<SAXAttr>& out);
    void EndDeclarations();

    Element InNamespace(const std::string* uri, SaxText localName) {
        Element element{uri ? SaxText(*uri) : SaxText(), localName};
        // Nearly every element is in the namespace of the one before it, from the same declaration.
        if (uri != lastUri_ || generation_ != lastGeneration_) NoteNamespace(uri, element);
        return element;
    }
    void NoteNamespace(const std::string* uri, Element& element);
    QualifiedName Split(const char* name);
    void Declare(std::string_view prefix, std::string_view uri);
    /// Null where the default namespace is not declared.
    const std::string* DefaultUri() const { return defaults_->empty() ? nullptr : &defaults_->back(); }
    /// The URI bound to a prefix; fails for an unbound one.
    const std::string& Resolve(std::string_view prefix) const;
    bool StartsName(std::string_view text);
    void RequireDistinctExpandedNames(std::span<const SAXAttr> attributes);

    /// The URIs bound to each prefix, the latest last; the empty prefix stands for the default namespace.
    std::unordered_map<std::string, Uris, SecretTextHash, std::equal_to<>> bindings_;
    Uris* defaults_ = nullptr;
    std::vector<Declaration> declarations_;
    std::size_t depth_ = 0;
    /// Changes with every declaration made or ended, which may move the URIs.
    std::size_t generation_ = 0;
    const std::string* lastUri_ = nullptr;
    std::size_t lastGeneration_ = 0;
    std::string lastUriText_;
    /// Whether a character beyond ASCII may start a name, by its UTF-8.
    std::unordered_map<std::string, bool, SecretTextHash, std::equal_to<>> nameStarts_;
    std::vector<std::pair<SaxText, SaxText>> expandedNames_;
};

} // namespace Orvane
