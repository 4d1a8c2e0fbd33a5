#pragma once

#include "base/arena.h"
#include "platform/large_pages.h"
#include "xml/names.h"
#include "xml/namespaces.h"

#include <cstdint>
#include <iterator>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <string_view>

// The small document tree that part parsers read. Its nodes own nothing: they live in a Fragment.

namespace Orvane::Import::DOM {

struct Attribute {
    AttributeNameId name;
    /// That of its element, unless the attribute has a known namespace of its own.
    NamespaceId namespaceId;
    std::u16string_view value;
};

enum class NodeType : std::uint8_t { Element = 1, Text };

struct Node {
    explicit Node(NodeType nodeType) : type(nodeType) {}

    const Node* nextSibling = nullptr;
    NodeType type;
};

struct TextNode : Node {
    explicit TextNode(std::u16string_view characters) : Node(NodeType::Text), text(characters) {}

    std::u16string_view text;
};

class ElementRange;

struct Element : Node {
    Element(LocalNameId localName, NamespaceId space, std::span<const Attribute> knownAttributes)
        : Node(NodeType::Element), name(localName), namespaceId(space), attributes(knownAttributes) {}

    ElementRange GetChildElements() const;
    ElementRange GetChildElementsByName(LocalNameId childName) const;
    /// The first child element of that name, or null.
    const Element* FindChild(LocalNameId childName) const;

    /// The attributes in the schema's namespaces, in document order.
    auto GetAttributes(Schema schema) const {
        return attributes |
               std::views::filter([schema](const Attribute& each) { return schema.Has(each.namespaceId); });
    }
    /// The value of the first of them that has this name.
    std::optional<std::u16string_view> FindAttribute(Schema schema, AttributeNameId attributeName) const;
    /// The same, with the empty text for an absent attribute.
    std::u16string_view AttributeText(Schema schema, AttributeNameId attributeName) const {
        return FindAttribute(schema, attributeName).value_or(u"");
    }

    /// All text below the element, in document order. Text in several nodes is joined in `buffer`.
    std::u16string_view GetTextContent(std::u16string& buffer) const;

    LocalNameId name;
    NamespaceId namespaceId;
    /// Only those whose names are in the vocabulary.
    std::span<const Attribute> attributes;
    Element* parent = nullptr;
    const Node* firstChild = nullptr;
    Node* lastChild = nullptr;
};

/// The elements among a node and its later siblings: all, or those of one name. It is its own iterator.
class ElementRange {
public:
    ElementRange(const Node* first, std::optional<LocalNameId> name) : node_(first), name_(name) { SkipOthers(); }

    ElementRange begin() const { return *this; }
    std::default_sentinel_t end() const { return {}; }
    bool operator==(std::default_sentinel_t) const { return node_ == nullptr; }

    const Element& operator*() const { return static_cast<const Element&>(*node_); }
    void operator++() {
        node_ = node_->nextSibling;
        SkipOthers();
    }

private:
    void SkipOthers() {
        while (node_ && (node_->type != NodeType::Element || (name_ && (**this).name != name_)))
            node_ = node_->nextSibling;
    }

    const Node* node_;
    std::optional<LocalNameId> name_;
};

inline ElementRange Element::GetChildElements() const {
    return {firstChild, std::nullopt};
}

inline ElementRange Element::GetChildElementsByName(LocalNameId childName) const {
    return {firstChild, childName};
}

/// Builds one tree after the other from copies of what it is given, in memory that it reuses.
class Fragment {
public:
    /// Starts a tree, or adds a child to the current element. The new element becomes the current one.
    void AppendChild(const Element& element);
    void AppendText(std::u16string_view text);
    /// Makes the parent of the current element the current one.
    void EndElement() { current_ = current_->parent; }
    void Clear();

    /// Null between trees.
    const Element* Root() const { return root_; }
    const Element* Current() const { return current_; }

private:
    void PushChild(Node& child);

    Arena nodes_{PreferLargePages};
    const Element* root_ = nullptr;
    Element* current_ = nullptr;
};

} // namespace Orvane::Import::DOM
