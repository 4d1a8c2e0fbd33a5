#pragma once

#include "frame/qb_filter.h"

namespace Orvane {

/// The filter for spreadsheet packages.
class ExcelFilter : public QbFilter {
public:
    /// Returns NoWorkbook for an input that is no ZIP package, and throws every other failure.
    FilterStatus Import(Bytes input, HGLOBAL& out) override;
    FilterStatus Export(Bytes source, HGLOBAL& out, std::uint32_t& outSize) override;
    /// The list is empty for an input that is no ZIP package.
    HGLOBAL GetDocumentPartNames(Bytes input, DocumentPartKind kind) override;
    FilterInfo GetFilterValues() const override;
};

} // namespace Orvane
