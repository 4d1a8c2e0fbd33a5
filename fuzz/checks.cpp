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

const std::uint8_t* Bytes(std::string_view package) {
    return reinterpret_cast<const std::uint8_t*>(package.data());
}

std::uint32_t Size(std::string_view package) {
    return static_cast<std::uint32_t>(package.size());
}

/// Imports the named sheet, or the first one for null. Whether there was a block.
bool CheckSheetImport(std::string_view package, const char16_t* sheet) {
    // The host's bytes of the parameters must come back as they went, and the page size only from a success.
    FilterParameters params;
    std::memset(&params, 0xA5, sizeof params);
    params.DataSize = Size(package);
    params.ReferenceDC = OrvaneCreateReferenceDC(Measure, nullptr);
    params.SheetName = reinterpret_cast<const OrvaneChar*>(sheet);
    auto expected = params;
    HGLOBAL block = nullptr;
    const auto status = QB_Import(nullptr, nullptr, Bytes(package), &block, &params);
    RequireOneOf(status, {ORVANE_OK, ORVANE_NO_WORKBOOK, ORVANE_OUT_OF_MEMORY, ORVANE_READ_FAILED, ORVANE_FAILED});
    Require((status == ORVANE_OK) == (block != nullptr), "there is a block exactly on success");

    if (block) {
        const auto table =
            Example::ReadOutputBlock({static_cast<const std::byte*>(GlobalLock(block)), GlobalSize(block)});
        Require(table.pageWidth == params.PageWidth && table.pageHeight == params.PageHeight,
                "the parameters have the block's page size");
        expected.PageWidth = params.PageWidth;
        expected.PageHeight = params.PageHeight;
    }
    Require(std::memcmp(&params, &expected, sizeof params) == 0, "the parameters keep the host's bytes");
    GlobalFree(block);
    OrvaneDeleteReferenceDC(params.ReferenceDC);
    return status == ORVANE_OK;
}

/// The unit of a surrogate that the bytes begin with, encoded on its own as three bytes of UTF-8.
std::optional<char16_t> LeadingSurrogate(std::string_view bytes) {
    if (bytes.size() < 3) return std::nullopt;
    const auto lead = static_cast<unsigned char>(bytes[0]);
    const auto second = static_cast<unsigned char>(bytes[1]);
    const auto third = static_cast<unsigned char>(bytes[2]);
    if (lead != 0xED || (second & 0xE0) != 0xA0 || (third & 0xC0) != 0x80) return std::nullopt;
    return static_cast<char16_t>(0xD000 | (second & 0x3F) << 6 | (third & 0x3F));
}

/// As UTF-8, except that a surrogate encoded on its own stands for itself: a host may pass any UTF-16 units.
std::u16string HostUnits(std::string_view bytes) {
    std::u16string units;
    std::size_t start = 0;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const auto surrogate = LeadingSurrogate(bytes.substr(at));
        if (!surrogate) continue;
        units += ToUtf16(bytes.substr(start, at - start));
        units += *surrogate;
        start = at + 3;
        at += 2;
    }
    return units + ToUtf16(bytes.substr(start));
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
    Import::ProcessDefaults::Instance() = {};
    HGLOBAL list = GetDocumentPartNames(nullptr, nullptr, Bytes(package), Size(package));
    const std::u16string_view names(static_cast<const char16_t*>(list), GlobalSize(list) / 2);
    if (list)
        Require(GlobalSize(list) % 2 == 0 && names.ends_with(names.size() == 1 ? u"\0"sv : u"\0\0"sv),
                "a list is its names, each with a NUL, and one more NUL");

    const bool imported = CheckSheetImport(package, nullptr);
    Require(!imported || names.size() > 1, "the sheets of a workbook that imports can be listed");
    if (names.size() > 1) {
        const auto end = names.size() - 2;
        const auto start = end == 0 ? 0 : names.rfind(u'\0', end - 1) + 1;
        CheckSheetImport(package, std::u16string(names.substr(start, end - start)).c_str());
    }
    GlobalFree(list);
}

std::vector<std::u16string> Lines(const std::uint8_t* data, std::size_t size, std::size_t least) {
    std::vector<std::u16string> lines(1);
    for (const char16_t unit : HostUnits({reinterpret_cast<const char*>(data), size})) {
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
