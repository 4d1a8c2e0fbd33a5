#include "package/content_type_parser.h"

namespace Orvane::Import::Parsers {

void ContentTypeParser::StartOuterElement(const DOM::Element& element) {
    if (element.name == LocalName(u"Types")) BeginFragment(element);
}

void ContentTypeParser::ProcessFragment(LocalNameId /*name*/, const DOM::Element& root) {
    for (const auto& child : root.GetChildElements()) {
        if (child.name == LocalName(u"Default")) AddEntry(child, AttributeName(u"Extension"));
        if (child.name == LocalName(u"Override")) AddEntry(child, AttributeName(u"PartName"));
    }
}

void ContentTypeParser::AddEntry(const DOM::Element& element, AttributeNameId nameAttribute) {
    const auto name = element.AttributeText(PackageContentTypes, nameAttribute);
    const auto type = FindContentType(element.AttributeText(PackageContentTypes, AttributeName(u"ContentType")));
    if (type && !name.empty()) entries_.push_back({std::u16string(name), NormalizeContentType(*type)});
}

} // namespace Orvane::Import::Parsers
