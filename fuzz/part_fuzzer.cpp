// The input is a part as PartsWith reads it. The package around it is valid, so that no CRC-32 stands between the
// fuzzer and the parsers.

#include "checks.h"
#include "support/part_packages.h"

using namespace Orvane::Testing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(data, data + size);
    if (!input.empty()) Orvane::Fuzzing::CheckImport(PartPackage(input));
    return 0;
}
