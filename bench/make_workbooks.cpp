// Writes the workbooks whose output blocks must not change: the ledger at several sizes, and a package for each seed
// of the part fuzzer.

#include "support/part_packages.h"
#include "workloads.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

namespace {

using namespace Orvane::Testing;
namespace fs = std::filesystem;

void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace

int main(int count, char** arguments) try {
    if (count != 3) {
        std::cerr << "usage: orvane-workbooks OUT PART_SEEDS\n";
        return 2;
    }
    const fs::path out = arguments[1];
    fs::create_directories(out);
    for (const unsigned rows : {1U, 100U, 10'000U, 100'000U})
        Write(out / ("bench-ledger-" + std::to_string(rows) + ".xlsx"), Zip(MakeParts(Ledger(rows))));

    for (const auto& seed : fs::directory_iterator(arguments[2])) {
        std::ifstream in(seed.path(), std::ios::binary);
        const std::string input{std::istreambuf_iterator<char>(in), {}};
        Write(out / ("part-" + seed.path().filename().string() + ".xlsx"), PartPackage(input));
    }
} catch (const std::exception& error) {
    std::cerr << "failed: " << error.what() << '\n';
    return 1;
}
