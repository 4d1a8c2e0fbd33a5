#pragma once

#include "package/relationships.h"
#include "xml/xml_node_receiver.h"

#include <optional>
#include <string>

namespace Orvane::Import::Parsers {

/// Finds the workbook that an external-link part refers to. An externalBook element that names no relationship of the
/// part fails with FilterStatus::Failed.
class ExternalRefParser final : public XmlNodeReceiver {
public:
    explicit ExternalRefParser(const RelationshipList& relationships) : relationships_(relationships) {}

    /// Empty for a link to anything but a workbook.
    std::u16string WorkbookName() const;

private:
    void StartElement(const DOM::Element& element) override;
    void ProcessExternalBook(const DOM::Element& element);

    const RelationshipList& relationships_;
    std::optional<std::u16string_view> target_;
};

} // namespace Orvane::Import::Parsers
