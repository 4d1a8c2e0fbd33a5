#include "frame/excel_filter.h"

#include "frame/workbook_import.h"
#include "platform/com_apartment.h"
#include "records/block.h"

#include <array>

namespace Orvane {
namespace {

/// Touches as much stack as a usual import needs. A thread that has less overflows here, and not inside the allocator,
/// whose lock the recovery would then wait for in vain.
[[gnu::noinline]] void ProbeStack() {
    constexpr std::size_t PageSize = 4096;
    std::array<volatile char, 8 * PageSize> stack;
    for (auto end = stack.size(); end > 0; end -= PageSize)
        stack[end - 1] = 0;
}

/// Runs `read` on the opened package, in an apartment. False when the input is no ZIP package.
template <typename Read>
bool ReadPackage(Bytes input, const Read& read) {
    if (input.empty()) Fail(FilterStatus::Failed);
    ProbeStack();

    // The state and the apartment are held outside the translated work, so that a fault releases them too.
    WorkbookImport import;
    if (!TranslateFaults([&] { return import.Open(input); })) return false;

    const ComInitGuard apartment;
    TranslateFaults([&] { read(import); });
    return true;
}

} // namespace

FilterStatus ExcelFilter::Import(Bytes input, HGLOBAL& out) {
    const bool isPackage = ReadPackage(input, [&](WorkbookImport& import) { out = import.ImportWorksheet(params); });
    return isPackage ? FilterStatus::Ok : FilterStatus::NoWorkbook;
}

FilterStatus ExcelFilter::Export(Bytes /*source*/, HGLOBAL& /*out*/, std::uint32_t& /*outSize*/) {
    return FilterStatus::ExportNotSupported;
}

HGLOBAL ExcelFilter::GetDocumentPartNames(Bytes input, DocumentPartKind kind) {
    if (kind != DocumentPartKind::Sheets) Fail(FilterStatus::Failed);
    HGLOBAL list = nullptr;
    const bool isPackage =
        ReadPackage(input, [&](WorkbookImport& import) { list = AllocateStringList(import.GetSheetNames()); });
    return isPackage ? list : AllocateStringList({});
}

FilterInfo ExcelFilter::GetFilterValues() const {
    return {
        .Size = 0,
        .Value04 = Orvane::Import::HostFormatVersion,
        .Value08 = Orvane::Import::HostFormatVersion,
        .Value0C = 1,
        .Value10 = 4,
        .Value12 = 0,
        .Value14 = 127,
        .Value16 = 928,
        .Value18 = 96,
        .Reserved = {},
    };
}

} // namespace Orvane
