#pragma once

#include "xml/xml_node_receiver.h"

namespace Orvane::Import::Parsers {

/// A part parser that collects chosen subtrees and reads each when it is complete, so that a part of any size needs
/// only the memory of its largest fragment.
///
/// It sees the tags of one schema. Other tags are transparent: what they enclose belongs to their parent.
class DomFragmentParser : public XmlNodeReceiver {
protected:
    explicit DomFragmentParser(Schema schema) : schema_(schema) {}
    ~DomFragmentParser() = default;

    void StartElement(const DOM::Element& element) override;
    void EndElement(LocalNameId name, NamespaceId namespaceId) override;

    /// The tags outside fragments.
    virtual void StartOuterElement(const DOM::Element& element) = 0;
    virtual void EndOuterElement(LocalNameId /*name*/) {}

    /// Collects everything up to the next end tag whose name is that of a fragment root.
    void BeginFragment(const DOM::Element& root) { AppendToFragment(root); }
    bool IsInFragment() const { return fragment_.Root() != nullptr; }

    /// Whether a start tag inside the open fragment drops it, to be handled as a tag outside fragments.
    virtual bool RestartsFragment(const DOM::Element& /*element*/) const { return false; }
    /// Unless it is overridden, only the name of the open fragment's own root.
    virtual bool IsFragmentRoot(LocalNameId name) const { return name == fragment_.Root()->name; }
    /// `name` is that of the end tag. It is not the root's if the root has an unexpected descendant.
    virtual void ProcessFragment(LocalNameId name, const DOM::Element& root) = 0;

    /// Whether the parser reads the text below elements of that name. Other text in fragments is not kept.
    virtual bool IsTextElement(LocalNameId /*name*/) const { return false; }

    void Text(std::u16string_view text) override;
    bool TakesText() const override { return openTextElements_ > 0; }

private:
    void AppendToFragment(const DOM::Element& element);
    void ClearFragment();

    Schema schema_;
    DOM::Fragment fragment_;
    /// Those of the open fragment's elements that are now open.
    std::size_t openTextElements_ = 0;
};

} // namespace Orvane::Import::Parsers
