#pragma once

#include "base/non_copyable.h"
#include "base/status.h"
#include "platform/fault_translator.h"

#include <orvane/xlsx.h>

#include <cstddef>
#include <cstdint>
#include <span>

namespace Orvane {

using Bytes = std::span<const std::byte>;

enum class DocumentPartKind : std::int32_t { Sheets = 1 };

/// What the host asks of a filter. One lives on the stack of each filter call, and processor faults can be translated
/// while it does.
class QbFilter : NonCopyable {
public:
    virtual ~QbFilter() = default;

    /// `out` is written only on success.
    virtual FilterStatus Import(Bytes input, HGLOBAL& out) = 0;
    virtual FilterStatus Export(Bytes source, HGLOBAL& out, std::uint32_t& outSize) = 0;
    /// A string list.
    virtual HGLOBAL GetDocumentPartNames(Bytes input, DocumentPartKind kind) = 0;
    /// All but the size.
    virtual FilterInfo GetFilterValues() const = 0;

    /// A copy of the caller's, or all zeros.
    FilterParameters params{};

private:
    FaultTranslator translator_;
};

} // namespace Orvane
