#include "checks.h"

#include "base/utf8.h"
#include "workbook/process_defaults.h"

#include <block_reader.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// A few bytes can rightly ask for gigabytes of output, which would take longer than an input may. So this host refuses
// large blocks, and the call answers 3. The linker puts this function in the place of GlobalAlloc.
extern "C" HGLOBAL UnlimitedAlloc(unsigned flags, size_t size) __asm__("__real_GlobalAlloc");
extern "C" HGLOBAL LimitedAlloc(unsigned flags, size_t size) __asm__("__wrap_GlobalAlloc");

HGLOBAL LimitedAlloc(unsigned flags, size_t size) {
    constexpr size_t LargestBlock = size_t{2} << 20;
    return size <= LargestBlock ? UnlimitedAlloc(flags, size) : nullptr;
}

using namespace std::literals;

namespace Orvane::Fuzzing {
namespace {

std::int32_t Measure(void*, const OrvaneChar*, std::int32_t height, const OrvaneChar*, std::uint32_t length) {
    return static_cast<std::int32_t>(length) * height / 2;
}

} // namespace

void Require(bool condition, const char* promise) {
    if (condition) return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

void RequireOneOf(OrvaneStatus status, std::initializer_list<int> documented) {
    Require(std::ranges::count(documented, status) != 0, "the status is a documented one");
}

void CheckImport(std::string_view package) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(package.data());
    const auto size = static_cast<std::uint32_t>(package.size());
    Import::ProcessDefaults::Instance() = {};

    HGLOBAL list = GetDocumentPartNames(nullptr, nullptr, bytes, size);
    const std::u16string_view names(static_cast<const char16_t*>(list), GlobalSize(list) / 2);
    if (list)
        Require(GlobalSize(list) % 2 == 0 && names.ends_with(names.size() == 1 ? u"\0"sv : u"\0\0"sv),
                "a list is its names, each with a NUL, and one more NUL");

    // The host's bytes of the parameters must come back as they went, and the page size only from a success.
    FilterParameters params;
    std::memset(&params, 0xA5, sizeof params);
    params.DataSize = size;
    params.ReferenceDC = OrvaneCreateReferenceDC(Measure, nullptr);
    params.SheetName = nullptr;
    auto expected = params;
    HGLOBAL block = nullptr;
    const auto status = QB_Import(nullptr, nullptr, bytes, &block, &params);
    RequireOneOf(status, {ORVANE_OK, ORVANE_NO_WORKBOOK, ORVANE_OUT_OF_MEMORY, ORVANE_READ_FAILED, ORVANE_FAILED});
    Require((status == ORVANE_OK) == (block != nullptr), "there is a block exactly on success");

    if (block) {
        Require(names.size() > 1, "the sheets of a workbook that imports can be listed");
        const auto table =
            Example::ReadOutputBlock({static_cast<const std::byte*>(GlobalLock(block)), GlobalSize(block)});
        Require(table.pageWidth == params.PageWidth && table.pageHeight == params.PageHeight,
                "the parameters have the block's page size");
        expected.PageWidth = params.PageWidth;
        expected.PageHeight = params.PageHeight;
    }
    Require(std::memcmp(&params, &expected, sizeof params) == 0, "the parameters keep the host's bytes");
    GlobalFree(block);
    GlobalFree(list);
    OrvaneDeleteReferenceDC(params.ReferenceDC);
}

std::vector<std::u16string> Lines(const std::uint8_t* data, std::size_t size, std::size_t least) {
    std::vector<std::u16string> lines(1);
    for (const char16_t unit : ToUtf16({reinterpret_cast<const char*>(data), size})) {
        if (unit == u'\n' || unit == u'\0')
            lines.emplace_back();
        else
            lines.back() += unit;
    }
    lines.resize(std::max(lines.size(), least));
    return lines;
}

std::u16string ValueList(const std::vector<std::u16string>& lines, std::size_t first) {
    std::u16string list;
    for (auto line = first; line < lines.size(); ++line)
        list.append(lines[line]).push_back(u'\0');
    return list;
}

std::optional<std::u16string> Take(BSTR text) {
    if (!text) return std::nullopt;
    std::u16string copy(text);
    SysFreeString(text);
    return copy;
}

} // namespace Orvane::Fuzzing
