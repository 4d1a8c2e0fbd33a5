#include "platform/file.h"

#include <windows.h>

namespace Orvane {

std::optional<std::uint32_t> HostFile::Size() const {
    const DWORD size = GetFileSize(handle_, nullptr);
    if (size == INVALID_FILE_SIZE) return std::nullopt;
    return size;
}

std::optional<std::uint32_t> HostFile::Position() const {
    const DWORD position = SetFilePointer(handle_, 0, nullptr, FILE_CURRENT);
    if (position == INVALID_SET_FILE_POINTER) return std::nullopt;
    return position;
}

bool HostFile::Seek(std::uint32_t position) const {
    // Without a high part, a position from 2 GB on would count as negative.
    LONG high = 0;
    return SetFilePointer(handle_, static_cast<LONG>(position), &high, FILE_BEGIN) != INVALID_SET_FILE_POINTER;
}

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
