// The input is a whole package.

#include "checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Orvane::Fuzzing::CheckImport({reinterpret_cast<const char*>(data), size});
    return 0;
}
