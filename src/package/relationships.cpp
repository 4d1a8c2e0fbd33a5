/*
 * Turns the XML of a relationships part into a list that is searched by Id or by type. The parser
 * collects the attributes of a child element, has SetTarget resolve the target, then moves the
 * record into a list that it only refers to. Records keep their file order in a vector, and a map
 * leads from an Id to an index, which stays right when the vector grows.
 */
#include "package/relationships.h"

#include "base/status.h"
#include "package/part_names.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace Orvane::Import {

// targetMode must be set before the call, since it decides whether the base directory counts.
// Behind "/xl/worksheets/", an internal "../media/a.png" becomes "/xl/media/a.png".
void Relationship::SetTarget(std::u16string_view written, std::u16string_view baseDirectory) {
    if (written == u"NULL" || written == u"null")
        target.clear();
    else if (targetMode == TargetMode::Internal)
        target = ResolveRelativePartName(baseDirectory, written);
    else
        target = written;
}

void RelationshipList::Add(std::u16string_view id, Relationship relationship) {
    relationships_.push_back(std::move(relationship));
    // emplace keeps the first index of a repeated Id; the later record can still be found by type.
    indexById_.emplace(id, relationships_.size() - 1);
}

// The pointer leads into the vector, so it holds only until the next Add.
const Relationship* RelationshipList::FindRelationshipById(std::u16string_view id) const {
    const auto entry = indexById_.find(id);
    return entry == indexById_.end() ? nullptr : &relationships_[entry->second];
}

const Relationship* RelationshipList::FindRelationshipByType(Spellings<RelationshipTypeId> type) const {
    const auto found = std::ranges::find_if(relationships_, [type](const auto& each) { return type.Has(each.type); });
    return found == relationships_.end() ? nullptr : &*found;
}

std::u16string_view RelationshipList::GetRelationshipTarget(std::u16string_view id) const {
    const auto* const relationship = FindRelationshipById(id);
    if (!relationship) Fail(FilterStatus::Failed);
    return relationship->target;
}

namespace Parsers {

void RelationParser::StartOuterElement(const DOM::Element& element) {
    if (element.name == Root) BeginFragment(element);
}

void RelationParser::ProcessFragment(LocalNameId /*name*/, const DOM::Element& root) {
    for (const auto& element : root.GetChildElementsByName(LocalName(u"Relationship"))) {
        // Visited in order: an attribute that comes again in a prefixed spelling of the namespace overrides.
        std::u16string_view id;
        std::u16string_view target;
        std::optional<RelationshipTypeId> type;
        auto targetMode = TargetMode::Internal;
        for (const auto& attribute : element.GetAttributes(PackageRelationships)) {
            switch (attribute.name) {
            case AttributeName(u"Id"): id = attribute.value; break;
            case AttributeName(u"Target"): target = attribute.value; break;
            case AttributeName(u"TargetMode"): targetMode = FindTargetMode(attribute.value).value_or(targetMode); break;
            case AttributeName(u"Type"):
                if (const auto found = FindRelationshipType(attribute.value)) type = found;
                break;
            default: break;
            }
        }
        // A missing Target is no reason to skip: the record stays, with an empty target.
        if (id.empty() || !type) continue;

        Relationship relationship{*type, targetMode, {}};
        // A relative target repeats the whole directory: 1,000 short ones behind 500 units make
        // over 500,000. The charge comes before the copy.
        directoryBudget_.Charge(baseDirectory_.size());
        relationship.SetTarget(target, baseDirectory_);
        relationships_.Add(id, std::move(relationship));
    }
}

} // namespace Parsers
} // namespace Orvane::Import
