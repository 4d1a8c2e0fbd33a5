/*
 * Copies elements and text into an arena as a tree and looks things up in it. AppendChild makes
 * the new element current, AppendText adds to it, and EndElement goes back up. Clear ends the life
 * of all nodes and of the views into them.
 */
#include "xml/dom.h"

namespace Orvane::Import::DOM {
namespace {

// The receiver limits the depth of a tree, and with it this recursion.
void CollectText(const Element& element, std::u16string& out) {
    for (const Node* child = element.firstChild; child; child = child->nextSibling) {
        if (child->type == NodeType::Text)
            out += static_cast<const TextNode*>(child)->text;
        else
            CollectText(*static_cast<const Element*>(child), out);
    }
}

} // namespace

const Element* Element::FindChild(LocalNameId childName) const {
    const auto children = GetChildElementsByName(childName);
    return children == children.end() ? nullptr : &*children;
}

std::optional<std::u16string_view> Element::FindAttribute(Schema schema, AttributeNameId attributeName) const {
    for (const auto& attribute : attributes) {
        if (attribute.name == attributeName && schema.Has(attribute.namespaceId)) return attribute.value;
    }
    return std::nullopt;
}

std::u16string_view Element::GetTextContent(std::u16string& buffer) const {
    // The result points into the tree for a sole text node and otherwise into the buffer, as when
    // "ab" and "c" are joined to "abc". Use it only while both are unchanged.
    if (firstChild && firstChild == lastChild && firstChild->type == NodeType::Text)
        return static_cast<const TextNode*>(firstChild)->text;

    buffer.clear();
    CollectText(*this, buffer);
    return buffer;
}

void Fragment::AppendChild(const Element& element) {
    const auto attributes = nodes_.Copy(element.attributes);
    // Copying the span still leaves each value pointing at the caller's characters, so those are
    // copied too.
    for (auto& attribute : attributes)
        attribute.value = nodes_.Copy(attribute.value);

    auto& copy = nodes_.Make<Element>(element.name, element.namespaceId, attributes);
    copy.parent = current_;
    if (current_)
        PushChild(copy);
    else
        root_ = &copy;
    current_ = &copy;
}

// Needs an open element, since PushChild dereferences current_.
void Fragment::AppendText(std::u16string_view text) {
    PushChild(nodes_.Make<TextNode>(nodes_.Copy(text)));
}

void Fragment::Clear() {
    nodes_.Reset();
    root_ = current_ = nullptr;
}

void Fragment::PushChild(Node& child) {
    (current_->lastChild ? current_->lastChild->nextSibling : current_->firstChild) = &child;
    current_->lastChild = &child;
}

} // namespace Orvane::Import::DOM
