#pragma once

#include <orvane/xlsx.h>

#include <cstdint>

// What is behind the handles that liborvane_platform gives the host and the filter takes from it.

struct OrvaneReferenceDC {
    OrvaneMeasureText measure;
    void* context;
};

namespace Orvane {

// One is added because descriptor 0 is a file, while the null handle is none.
inline HANDLE HandleOfDescriptor(int descriptor) {
    return reinterpret_cast<HANDLE>(std::intptr_t{descriptor} + 1);
}

inline int DescriptorOfHandle(HANDLE file) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(file) - 1);
}

} // namespace Orvane
