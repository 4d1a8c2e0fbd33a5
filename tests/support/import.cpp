/*
 * Drives the library through its exported functions as a host would. The overloads narrow down
 * step by step: a workbook becomes parts, the parts a package, the package an output block, and
 * the block a table or just a status. ImportPackage resets the process state before it hands on to
 * ImportNext, so a test that is about state kept between imports calls ImportNext itself.
 */
#include "support/import.h"

#include "numfmt/engine.h"
#include "workbook/process_defaults.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Orvane::Testing {

void ResetProcessState() {
    Import::ProcessDefaults::Instance() = {};
    NumberFormatEngine::Instance().Reset(UserLocale{});
}

HGLOBAL GlobalCopy(const std::string& bytes) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    bytes.copy(static_cast<char*>(GlobalLock(block)), bytes.size());
    GlobalUnlock(block);
    return block;
}

std::vector<std::byte> TakeBlock(HGLOBAL block) {
    if (!block) return {};
    const auto* bytes = static_cast<const std::byte*>(GlobalLock(block));
    std::vector<std::byte> copy(bytes, bytes + GlobalSize(block));
    // GlobalUnlock returns nonzero while the block is still locked, so a lock that the library
    // forgot shows up here, where this function's own is the last to go.
    EXPECT_FALSE(GlobalUnlock(block)) << "the library left the block locked";
    GlobalFree(block);
    return copy;
}

ImportResult ImportNext(const std::string& package, FilterParameters params) {
    // Replaces any size that the caller has set; `params` is a copy, so the caller's own stays as
    // it was.
    params.DataSize = static_cast<std::uint32_t>(package.size());
    HGLOBAL block = nullptr;
    const FilterStatus status{QB_Import(nullptr, nullptr, HostBytes(package), &block, &params)};
    // A block must come with success and only with it: neither a failure that hands one out nor a
    // success without one passes.
    EXPECT_EQ(block != nullptr, status == FilterStatus::Ok);
    return {status, TakeBlock(block)};
}

ImportResult ImportPackage(const std::string& package, const FilterParameters& params) {
    ResetProcessState();
    return ImportNext(package, params);
}

FilterStatus ImportStatus(const Parts& parts) {
    return ImportPackage(Zip(parts)).status;
}

FilterStatus ImportStatus(const Workbook& workbook) {
    return ImportStatus(MakeParts(workbook));
}

Example::Table ImportTable(const Parts& parts, const FilterParameters& params) {
    const auto [status, block] = ImportPackage(Zip(parts), params);
    // An exception rather than an expectation, since without a block there is no table to return.
    if (status != FilterStatus::Ok) throw std::runtime_error("the import answered " + testing::PrintToString(status));
    return Example::ReadOutputBlock(block);
}

Example::Table ImportTable(const Workbook& workbook, const FilterParameters& params) {
    return ImportTable(MakeParts(workbook), params);
}

std::optional<std::vector<std::u16string>> SheetNames(const std::string& package) {
    return TakeStringList(
        GetDocumentPartNames(nullptr, nullptr, HostBytes(package), static_cast<std::uint32_t>(package.size())));
}

} // namespace Orvane::Testing
