#pragma once

#include "base/expansion_budget.h"
#include "xml/dom_fragment_parser.h"
#include "xml/relationship_types.h"
#include "xml/value_words.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Import {

struct Relationship {
    RelationshipTypeId type;
    TargetMode targetMode = TargetMode::Internal;
    /// A resolved part name, or an external target as written. Empty when there is none.
    std::u16string target;

    void SetTarget(std::u16string_view written, std::u16string_view baseDirectory);
};

/// The relationships of one part. Of several that match, each lookup finds the first.
class RelationshipList {
public:
    void Add(std::u16string_view id, Relationship relationship);

    const Relationship* FindRelationshipById(std::u16string_view id) const;
    const Relationship* FindRelationshipByType(Spellings<RelationshipTypeId> type) const;

    /// Fails with FilterStatus::Failed when there is no relationship with that Id.
    std::u16string_view GetRelationshipTarget(std::u16string_view id) const;

private:
    std::vector<Relationship> relationships_;
    std::map<std::u16string, std::size_t, std::less<>> indexById_;
};

namespace Parsers {

/// Adds the relationships of a relationships part that have an Id and a known type.
class RelationParser final : public DomFragmentParser {
public:
    /// `baseDirectory` is the folder of the part whose relationships they are.
    RelationParser(RelationshipList& relationships, std::u16string_view baseDirectory)
        : DomFragmentParser(PackageRelationships), relationships_(relationships), baseDirectory_(baseDirectory) {}

private:
    static constexpr LocalNameId Root = LocalName(u"Relationships");

    void StartOuterElement(const DOM::Element& element) override;
    /// A nested root takes the place of the tree around it.
    bool RestartsFragment(const DOM::Element& element) const override { return element.name == Root; }
    void ProcessFragment(LocalNameId name, const DOM::Element& root) override;

    RelationshipList& relationships_;
    std::u16string_view baseDirectory_;
    ExpansionBudget directoryBudget_;
};

} // namespace Parsers
} // namespace Orvane::Import
