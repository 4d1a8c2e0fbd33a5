/*
 * Wraps a Windows file handle in calls that share its one file pointer: Seek sets it, Read and
 * Write advance it, and Truncate ends the file where it stands. Failures come back as false or an
 * empty optional.
 */
#include "platform/file.h"

#include <windows.h>

namespace Orvane {

std::optional<std::uint64_t> HostFile::Size() const {
    LARGE_INTEGER size;
    if (!GetFileSizeEx(handle_, &size) || size.QuadPart < 0) return std::nullopt;
    return static_cast<std::uint64_t>(size.QuadPart);
}

// A move by zero from the current place leaves the pointer alone and reports it.
std::optional<std::uint64_t> HostFile::Position() const {
    LARGE_INTEGER position;
    if (!SetFilePointerEx(handle_, LARGE_INTEGER{}, &position, FILE_CURRENT) || position.QuadPart < 0)
        return std::nullopt;
    return static_cast<std::uint64_t>(position.QuadPart);
}

bool HostFile::Seek(std::uint64_t position) const {
    LARGE_INTEGER target;
    target.QuadPart = static_cast<LONGLONG>(position);
    return SetFilePointerEx(handle_, target, nullptr, FILE_BEGIN);
}

// A short read, as at the end of the file, counts as failure, though the pointer has moved.
bool HostFile::Read(std::span<std::byte> bytes) const {
    DWORD count = 0;
    return ReadFile(handle_, bytes.data(), static_cast<DWORD>(bytes.size()), &count, nullptr) && count == bytes.size();
}

bool HostFile::Write(std::span<const std::byte> bytes) const {
    DWORD count = 0;
    return WriteFile(handle_, bytes.data(), static_cast<DWORD>(bytes.size()), &count, nullptr) && count == bytes.size();
}

bool HostFile::Truncate() const {
    return SetEndOfFile(handle_);
}

} // namespace Orvane
