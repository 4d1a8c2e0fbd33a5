#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace Orvane {

using FileHandle = void*;

/// A file that the host opened and will close.
class HostFile {
public:
    /// None for the null handle and INVALID_HANDLE_VALUE.
    static std::optional<HostFile> Of(FileHandle handle) {
        const auto value = reinterpret_cast<std::intptr_t>(handle);
        if (value == 0 || value == -1) return std::nullopt;
        return HostFile(handle);
    }

    std::optional<std::uint64_t> Size() const;
    std::optional<std::uint64_t> Position() const;
    bool Seek(std::uint64_t position) const;

    /// False unless all bytes were read or written.
    bool Read(std::span<std::byte> bytes) const;
    bool Write(std::span<const std::byte> bytes) const;

    /// Ends the file at its position.
    bool Truncate() const;

private:
    explicit HostFile(FileHandle handle) : handle_(handle) {}

    FileHandle handle_;
};

} // namespace Orvane
