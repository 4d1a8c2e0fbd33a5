/*
 * Carries out the exported calls on a QbFilter: it gathers the input from a memory handle, a file
 * or a pointer, runs the filter and hands the result back. Work that touches the caller's memory
 * or enters the filter goes through TranslateFaults, and the outer StatusOf or ListOrNull turns
 * failures into an answer. Parameters travel as a copy in the filter, which must be filled before
 * the work reads it.
 */
#include "frame/filter_workers.h"

#include "base/narrowing.h"
#include "frame/boundary.h"
#include "platform/file.h"
#include "platform/global_memory.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace Orvane {
namespace {

// The host fills these records by byte offset, so a changed layout has to stop the build.
static_assert(sizeof(FilterParameters) == 514 && sizeof(FilterInfo) == 56);
static_assert(offsetof(FilterParameters, PageWidth) == 0x14 && offsetof(FilterParameters, DataSize) == 0xEA &&
              offsetof(FilterParameters, ReferenceDC) == 0xEE && offsetof(FilterParameters, SheetName) == 0x176);

enum class FilePosition : std::uint8_t { Advance, Restore };

std::uint32_t RequireSize(HGLOBAL block) {
    const auto size = GlobalBlockSize(block);
    if (size == 0) Fail(FilterStatus::ReadFailed);
    return size;
}

// Reads from the file's current position to its end: at position 200 of 1000 bytes it gives 800.
// With nothing left to read the answer is NoWorkbook.
std::vector<std::byte> ReadFileFromCurrentPosition(HostFile file, FilePosition afterwards) {
    const auto size = file.Size();
    const auto position = file.Position();
    if (!size || !position || *position >= *size) Fail(FilterStatus::NoWorkbook);

    // An input counts its bytes in 32 bits.
    std::vector<std::byte> bytes(CheckedCast<std::uint32_t>(*size - *position, FilterStatus::OutOfMemory));
    if (!file.Read(bytes)) Fail(FilterStatus::ReadFailed);
    if (afterwards == FilePosition::Restore && !file.Seek(*position)) Fail(FilterStatus::Failed);
    return bytes;
}

/// The bytes of whichever form of input the host gave. A memory handle is freed with it.
class Input {
public:
    /// `globalLimit` bounds the bytes of a memory handle unless it is 0.
    Input(HGLOBAL hData, std::uint32_t globalLimit, HANDLE hFile, FilePosition afterwards, const std::uint8_t* pData,
          std::uint32_t dataSize) {
        // The first form present wins, in the order handle, file, pointer, and the others are
        // ignored.
        if (hData) {
            const auto size = RequireSize(hData);
            global_.emplace(hData, LockedGlobal::Ownership::Consumed);
            // A global block can be larger than the size it was allocated with, so a stated size
            // cuts off the surplus. A block of 4096 with a limit of 4000 gives 4000 bytes; a limit
            // of 5000 gives 4096.
            bytes_ = {global_->Data(), globalLimit != 0 ? std::min(size, globalLimit) : size};
        } else if (const auto file = HostFile::Of(hFile)) {
            fileBytes_ = ReadFileFromCurrentPosition(*file, afterwards);
            bytes_ = fileBytes_;
        } else if (pData) {
            bytes_ = std::as_bytes(std::span(pData, dataSize));
        } else {
            Fail(FilterStatus::Failed);
        }
    }

    // Points into the locked block, the file's bytes or the caller's memory, so it must not be
    // used after the Input is gone.
    Bytes View() const { return bytes_; }

private:
    std::optional<LockedGlobal> global_;
    std::vector<std::byte> fileBytes_;
    Bytes bytes_;
};

/// Runs `work` on the filter's copy of the parameters, which goes back to the caller unless `work` throws.
template <typename Work>
FilterStatus WithParameters(QbFilter& filter, FilterParameters* params, const Work& work) {
    if (params) TranslateFaults([&] { filter.params = *params; });
    const auto status = work();
    // Reached for every status that `work` returns, failures included; only an exception skips it.
    if (params) TranslateFaults([&] { *params = filter.params; });
    return status;
}

FilterStatus ExportFromGlobal(QbFilter& filter, HGLOBAL hSource, HGLOBAL& out, std::uint32_t& outSize) {
    const auto size = RequireSize(hSource);
    // The source stays the caller's and is not freed here.
    const LockedGlobal source(hSource, LockedGlobal::Ownership::Borrowed);
    return TranslateFaults([&] { return filter.Export({source.Data(), size}, out, outSize); });
}

FilterStatus ExportToFile(QbFilter& filter, HGLOBAL hSource, HostFile file, std::uint32_t& outSize) {
    HGLOBAL out = nullptr;
    const auto status = ExportFromGlobal(filter, hSource, out, outSize);
    // Without an output block the file is not touched, so a refused export keeps its old content.
    if (!out) return status;

    // The block was only a carrier for the file's bytes, so it is freed here even when writing
    // fails.
    const LockedGlobal output(out, LockedGlobal::Ownership::Consumed);
    if (outSize != 0) {
        file.Truncate();
        if (!file.Write({output.Data(), outSize})) Fail(FilterStatus::WriteFailed);
    }
    return status;
}

} // namespace

FilterStatus ImportWorker(QbFilter& filter, HGLOBAL hData, HANDLE hFile, const std::uint8_t* pData, HGLOBAL* phOut,
                          FilterParameters* params) {
    if (!phOut) return FilterStatus::Failed;

    // Held here until the end, because copying the parameters back comes after the import and can
    // still fail. The list has not reached the caller then, and is freed below.
    HGLOBAL out = nullptr;
    const auto status = StatusOf([&] {
        const auto returned = WithParameters(filter, params, [&] {
            // Taken from the filter's copy, since `params` may be null. A DataSize of 0 means the
            // whole block for a memory handle, but no bytes for a pointer.
            const std::uint32_t dataSize = filter.params.DataSize;
            const Input input(hData, dataSize, hFile, FilePosition::Advance, pData, dataSize);
            return TranslateFaults([&] { return filter.Import(input.View(), out); });
        });
        if (out) TranslateFaults([&] { *phOut = out; });
        return returned;
    });
    if (out && status != FilterStatus::Ok) GlobalFree(out); // the caller's memory could not be written
    return status;
}

FilterStatus ExportWorker(QbFilter& filter, HGLOBAL hSource, HANDLE hFile, HGLOBAL* phOut, FilterParameters* params,
                          std::uint32_t* pcbOut) {
    if (!phOut || !pcbOut || !hSource) return FilterStatus::Failed;
    return StatusOf([&] {
        return WithParameters(filter, params, [&] {
            const auto file = HostFile::Of(hFile);
            // With a file the result goes there and *phOut is not written, though it must not be
            // null.
            return file ? ExportToFile(filter, hSource, *file, *pcbOut)
                        : ExportFromGlobal(filter, hSource, *phOut, *pcbOut);
        });
    });
}

void FillFilterInfo(const QbFilter& filter, FilterInfo* info) {
    if (!info) return;
    // There is no status to answer a fault with; the record is left as far as it was filled.
    StatusOf([&] {
        return TranslateFaults([&] {
            auto record = filter.GetFilterValues();
            // Size tells the caller how much of the record is filled. A caller that states 20 gets
            // the first 20 bytes and a Size of 20; one that states 100 gets 56. Too small a value
            // to cover Size itself leaves the record alone.
            record.Size = std::min(std::uint32_t{info->Size}, std::uint32_t{sizeof record});
            if (record.Size >= sizeof record.Size) std::memcpy(info, &record, record.Size);
            return FilterStatus::Ok;
        });
    });
}

HGLOBAL GetDocumentPartNamesWorker(QbFilter& filter, HGLOBAL hData, HANDLE hFile, const std::uint8_t* pData,
                                   std::uint32_t cbData) {
    return ListOrNull([&] {
        // The file position is put back so that the host can import from the same handle
        // afterwards. The limit of 0 takes a memory block whole; `cbData` counts for the pointer
        // only.
        const Input input(hData, 0, hFile, FilePosition::Restore, pData, cbData);
        return TranslateFaults([&] { return filter.GetDocumentPartNames(input.View(), DocumentPartKind::Sheets); });
    });
}

} // namespace Orvane
