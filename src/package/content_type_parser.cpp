/*
 * Collects the content types that a package declares, by extension from Default elements and by
 * part name from Override elements. StartOuterElement begins a fragment at the root, and
 * ProcessFragment then goes through the children of its tree.
 */
#include "package/content_type_parser.h"

#include <optional>

namespace Orvane::Import::Parsers {

void ContentTypeParser::StartOuterElement(const DOM::Element& element) {
    if (element.name == Root) BeginFragment(element);
}

void ContentTypeParser::ProcessFragment(LocalNameId /*name*/, const DOM::Element& root) {
    for (const auto& child : root.GetChildElements()) {
        if (child.name == LocalName(u"Default")) AddEntry(child, AttributeName(u"Extension"));
        if (child.name == LocalName(u"Override")) AddEntry(child, AttributeName(u"PartName"));
    }
}

void ContentTypeParser::AddEntry(const DOM::Element& element, AttributeNameId nameAttribute) {
    // Visited in order: an attribute that comes again in a prefixed spelling of the namespace overrides.
    std::u16string_view name;
    std::optional<ContentTypeId> type;
    for (const auto& attribute : element.GetAttributes(PackageContentTypes)) {
        if (attribute.name == nameAttribute) name = attribute.value;
        if (attribute.name == AttributeName(u"ContentType")) {
            // A type that is not known leaves an earlier known one in place.
            if (const auto found = FindContentType(attribute.value)) type = found;
        }
    }
    // The name is copied, since the view points into the element's attribute.
    if (type && !name.empty()) entries_.push_back({std::u16string(name), NormalizeContentType(*type)});
}

} // namespace Orvane::Import::Parsers
