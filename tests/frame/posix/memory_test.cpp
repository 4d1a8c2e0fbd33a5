// What an import costs in memory, measured in a child process under a limit of address space.

#include "support/import.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <ranges>

namespace Orvane {
namespace {

using namespace Testing;

constexpr std::size_t Gigabyte = std::size_t{1} << 30;

/// Of the whole process, in bytes.
std::size_t AddressSpace() {
    std::ifstream status("/proc/self/status");
    std::size_t kibibytes = 0;
    for (std::string word; status >> word;) {
        if (word == "VmSize:") status >> kibibytes;
    }
    return kibibytes << 10;
}

/// The import's status, or its exit code, when it may add at most `limit` bytes of address space.
int StatusWithin(const std::string& package, std::size_t limit) {
    const pid_t child = fork();
    if (child == 0) {
        const rlimit bound{.rlim_cur = AddressSpace() + limit, .rlim_max = RLIM_INFINITY};
        if (setrlimit(RLIMIT_AS, &bound) != 0) _exit(100);
        const auto [status, block] = ImportPackage(package);
        // The cell before the blanks, and nothing else.
        const bool oneCell = status != FilterStatus::Ok || TextsOf(Example::ReadOutputBlock(block)) == Texts{{u"1"}};
        _exit(oneCell ? static_cast<int>(status) : 101);
    }
    int result = 0;
    waitpid(child, &result, 0);
    return WIFEXITED(result) ? WEXITSTATUS(result) : -1;
}

/// A sheet of one cell in a part that inflates to more than a gigabyte, nearly all of it blanks where no element
/// takes text.
std::string BlankSheet(std::string_view beforeBlanks, std::string_view afterBlanks) {
    auto entries = MakeEntries(MakeParts({}));
    auto& sheet = *std::ranges::find(entries, SheetPart, &ZipEntry::name);
    const std::string head = "<worksheet xmlns='http://schemas.openxmlformats.org/spreadsheetml/2006/main'>";
    sheet = DeflatedRun(SheetPart, head + std::string(beforeBlanks), ' ', Gigabyte,
                        std::string(afterBlanks) + "</worksheet>");
    return ZipEntries(entries);
}

TEST(Memory, FollowsWhatTheModelKeepsAndNotWhatThePartInflatesTo) {
    const std::pair<std::string_view, std::string_view> sheets[] = {
        {"<sheetData><row><c><v>1</v></c></row>", "</sheetData>"},
        {"<sheetData><row><c><v>1</v>", "</c></row></sheetData>"},
    };
    for (const auto& [before, after] : sheets)
        EXPECT_EQ(StatusWithin(BlankSheet(before, after), Gigabyte), 0) << before;
}

} // namespace
} // namespace Orvane
