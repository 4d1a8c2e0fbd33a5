#pragma once

#include "base/non_copyable.h"

#include <orvane/xlsx.h>

#include <cstdint>
#include <cstdio>
#include <string>

// What a host gets from its operating system.

namespace Orvane::Testing {

/// An open file without a name.
class TemporaryFile : NonCopyable {
public:
    TemporaryFile(const std::string& content, std::int64_t position);
    ~TemporaryFile() { std::fclose(file_); }

    HANDLE Handle() const;
    std::int64_t Position() const;
    void Seek(std::int64_t position) const;
    std::string Content() const;

    /// Puts `content` at the end of a hole of `size` bytes that takes no disk, which is all the file then holds, and
    /// seeks to 0. False where the file system cannot make a hole.
    bool PlaceAfterHole(std::int64_t size, const std::string& content) const;

private:
    /// Makes the file `size` zero bytes long, without taking disk for them.
    bool MakeHole(std::int64_t size) const;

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
