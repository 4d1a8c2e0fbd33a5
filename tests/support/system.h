#pragma once

#include "base/non_copyable.h"

#include <orvane/xlsx.h>

#include <cstdio>
#include <string>

// What a host gets from its operating system.

namespace Orvane::Testing {

/// An open file without a name.
class TemporaryFile : NonCopyable {
public:
    TemporaryFile(const std::string& content, long position);
    ~TemporaryFile() { std::fclose(file_); }

    HANDLE Handle() const;
    long Position() const;
    std::string Content() const;

private:
    std::FILE* file_;
};

/// A reference device context on which a digit of 11-point Carlito is 105 twips wide.
class ReferenceDC : NonCopyable {
public:
    ReferenceDC();
    ~ReferenceDC();

    FilterParameters Parameters() const {
        FilterParameters params{};
        params.ReferenceDC = context_;
        return params;
    }

private:
    HDC context_;
};

/// An address that is never mapped.
template <typename T>
T* Unreadable() {
    return reinterpret_cast<T*>(std::uintptr_t{0x1000});
}

} // namespace Orvane::Testing
