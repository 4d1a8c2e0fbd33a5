// A small host: lists the sheets of a workbook, imports one and prints its table.

#include "block_reader.h"

#include <orvane/xlsx.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace {

using Path = std::filesystem::path;
using GlobalBlock = std::unique_ptr<void, decltype(&GlobalFree)>;

constexpr const char* Usage = R"(usage: xlsx-host WORKBOOK [--sheet NAME] [--raw FILE]

Lists the sheets of the workbook, imports one and prints its table.

  --sheet NAME  the sheet to import; the first one without this option
  --raw FILE    import without a device context, and write the output block to FILE
  --help        this text
)";

// An empty path means that the argument was not given: without a workbook Main prints the usage,
// and without a raw file Run prints the table.
struct Options {
    Path workbook;
    std::u16string sheet;
    Path rawFile;
};

// The path converts from UTF-16 to UTF-8; its char8_t units are then copied into a plain string
// for the output streams.
std::string Utf8(const std::u16string& text) {
    const auto bytes = Path(text).u8string();
    return {bytes.begin(), bytes.end()};
}

// The library's texts are UTF-16 on both platforms, whatever their type is called.
const OrvaneChar* Pass(const std::u16string& text) {
    // The pointer is valid only while the string lives unchanged, so callers pass strings that
    // outlast the library call.
    return reinterpret_cast<const OrvaneChar*>(text.c_str());
}

const char* Meaning(OrvaneStatus status) {
    switch (status) {
    case ORVANE_NO_WORKBOOK: return "no usable workbook";
    case ORVANE_OUT_OF_MEMORY: return "out of memory, or the sheet is too large";
    case ORVANE_READ_FAILED: return "a part of the package is damaged";
    default: return "no such sheet, malformed content or another failure";
    }
}

std::vector<std::uint8_t> ReadWorkbook(const Path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot open " + path.string());
    return {std::istreambuf_iterator<char>(file), {}};
}

void PrintSheetNames(const std::vector<std::uint8_t>& workbook) {
    const auto size = static_cast<std::uint32_t>(workbook.size());
    const GlobalBlock list(GetDocumentPartNames(nullptr, nullptr, workbook.data(), size), GlobalFree);
    // The names stand one behind the other, each with its NUL, and an empty name ends the list.
    // For "A" and "Bc" the pointer moves by 2 and then by 3 units. A null list prints nothing.
    for (const auto* name = static_cast<const char16_t*>(list.get()); name && *name;) {
        const std::u16string text(name);
        std::cout << "Sheet: " << Utf8(text) << '\n';
        name += text.size() + 1;
    }
    // Kept even where the import then ends the process.
    std::cout.flush();
}

std::vector<std::byte> Import(const std::vector<std::uint8_t>& workbook, const std::u16string& sheet, HDC referenceDC) {
    FilterParameters params{};
    params.DataSize = static_cast<std::uint32_t>(workbook.size());
    params.ReferenceDC = referenceDC;
    params.SheetName = Pass(sheet);

    HGLOBAL out = nullptr;
    if (const auto status = QB_Import(nullptr, nullptr, workbook.data(), &out, &params); status != ORVANE_OK)
        throw std::runtime_error("status " + std::to_string(status) + ": " + Meaning(status));

    // From here on the block is freed even if making the copy throws.
    const GlobalBlock block(out, GlobalFree);
    const auto* bytes = static_cast<const std::byte*>(GlobalLock(out));
    std::vector<std::byte> copy(bytes, bytes + GlobalSize(out));
    GlobalUnlock(out);
    return copy;
}

// The index numbers the table's cells row by row from 1: with 10 columns, the third cell of the
// second row is 13. A formula in R1C1 notation needs this place, because its relative references
// start from the cell itself.
std::u16string ShowCell(const Example::Cell& cell, std::size_t index, std::size_t columnCount) {
    auto text = cell.text;
    // A line feed or tab within a cell would break the printed row; replacing it by one space
    // keeps the length.
    std::ranges::replace_if(text, [](char16_t unit) { return unit < u' '; }, u' ');
    if (!cell.runs.empty() && !cell.runs.front().hyperlink.empty()) text += u" <" + cell.runs.front().hyperlink + u">";
    if (cell.formula.empty()) return text;

    BSTR a1 = nullptr;
    ConvertFormula(Pass(cell.formula), static_cast<std::uint32_t>(index), static_cast<std::uint32_t>(columnCount),
                   ORVANE_R1C1_TO_A1, &a1);
    // Frees the converted formula on return; if there is none, the R1C1 text is shown instead.
    const std::unique_ptr<OrvaneChar, decltype(&SysFreeString)> owner(a1, SysFreeString);
    return text + u" [=" + (a1 ? reinterpret_cast<const char16_t*>(a1) : cell.formula) + u"]";
}

// Works in two passes, since a column's width is known only after its last cell: the first
// collects the texts and the greatest widths, the second pads and prints them in the same order.
void PrintTable(const Example::Table& table) {
    const auto columnCount = table.rows.empty() ? 0 : table.rows.front().size();
    std::vector<std::u16string> texts;
    std::vector<std::size_t> widths(columnCount);
    for (const auto& row : table.rows) {
        for (std::size_t column = 0; column < columnCount; ++column) {
            // Before the text is added, the size plus 1 is the number of this cell.
            texts.push_back(ShowCell(row[column], texts.size() + 1, columnCount));
            widths[column] = std::max(widths[column], texts.back().size());
        }
    }

    // Two bits of the paragraph flags hold the alignment and are compared together; each value
    // other than AlignRight is printed flush left.
    constexpr unsigned AlignmentBits = 0xC000, AlignRight = 0x4000, CoveredFromLeft = 1;
    auto text = texts.begin();
    for (const auto& row : table.rows) {
        for (std::size_t column = 0; column < columnCount; ++column, ++text) {
            const bool alignRight = (row[column].paragraphFlags & AlignmentBits) == AlignRight;
            // A text of 5 units in a column of 8 gets 3 spaces, in front if it is aligned right
            // and behind it otherwise.
            text->insert(alignRight ? 0 : text->size(), widths[column] - text->size(), u' ');
            // A cell covered from the left gets no bar, so a merged range appears as one wide
            // cell.
            std::cout << ((row[column].mergeFlags & CoveredFromLeft) != 0 ? "  " : "| ") << Utf8(*text) << ' ';
        }
        std::cout << "|\n";
    }
}

void Run(const Options& options, HDC referenceDC) {
    const auto workbook = ReadWorkbook(options.workbook);
    // Comes before the import, so that the names are listed even if the import fails.
    PrintSheetNames(workbook);
    if (options.rawFile.empty()) {
        PrintTable(Example::ReadOutputBlock(Import(workbook, options.sheet, referenceDC)));
        return;
    }

    const auto block = Import(workbook, options.sheet, nullptr);
    std::ofstream file(options.rawFile, std::ios::binary);
    // Flushing inside the condition also reports an error that shows only when the buffered bytes
    // are written out, such as a full disk.
    if (!file.write(reinterpret_cast<const char*>(block.data()), std::ssize(block)).flush())
        throw std::runtime_error("cannot write " + options.rawFile.string());
}

// Returns 0 on success, 1 for an exception and 2 for arguments it does not understand.
int Main(const std::vector<Path>& arguments, HDC referenceDC) try {
    Options options;
    bool understood = true;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        // An option that comes last has no value. It then matches no branch, as a workbook may not
        // start with "--", and leads to the usage text. A second workbook ends there too.
        const bool hasValue = argument + 1 != arguments.end();
        if (*argument == "--help") {
            std::cout << Usage;
            return 0;
        }
        if (*argument == "--sheet" && hasValue)
            options.sheet = (++argument)->u16string();
        else if (*argument == "--raw" && hasValue)
            options.rawFile = *++argument;
        else if (options.workbook.empty() && !argument->string().starts_with("--"))
            options.workbook = *argument;
        else
            understood = false;
    }
    if (!understood || options.workbook.empty()) {
        std::cerr << Usage;
        return 2;
    }
    Run(options, referenceDC);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "xlsx-host: " << error.what() << '\n';
    return 1;
}

} // namespace

#ifdef _WIN32

int wmain(int count, wchar_t** arguments) {
    const std::unique_ptr<HDC__, decltype(&DeleteDC)> context(CreateCompatibleDC(nullptr), DeleteDC);
    // Makes one logical unit a twip, 1440 to the inch; this has to happen before the context is
    // passed on.
    SetMapMode(context.get(), MM_TWIPS);
    return Main({arguments + 1, arguments + count}, context.get());
}

#else

int main(int count, char** arguments) {
    // A real host asks its text engine. Here every character is half as wide as it is high.
    const OrvaneMeasureText measure = [](void*, const OrvaneChar*, int32_t height, const OrvaneChar*, uint32_t length) {
        // Multiplying first keeps the half units: 3 characters of height 15 give 45 / 2 = 22, not
        // 3 * 7 = 21.
        return static_cast<int32_t>(length) * height / 2;
    };
    // The context is deleted only after Main has returned, so it outlasts the import that uses it.
    const std::unique_ptr<OrvaneReferenceDC, decltype(&OrvaneDeleteReferenceDC)> context(
        OrvaneCreateReferenceDC(measure, nullptr), OrvaneDeleteReferenceDC);
    return Main({arguments + 1, arguments + count}, context.get());
}

#endif
