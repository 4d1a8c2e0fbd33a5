/*
 * Implements HostFile with POSIX calls on the descriptor behind the host's handle. Reading,
 * writing and truncating start from the position that the descriptor itself keeps, so Seek decides
 * where they act, and other users of the same open file move it too.
 */
#include "platform/file.h"

#include "platform/posix/host_handles.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace Orvane {
namespace {

template <typename Byte, typename Transfer>
bool TransferAll(FileHandle file, std::span<Byte> bytes, Transfer transfer) {
    while (!bytes.empty()) {
        // One call may move fewer bytes than asked: after 60 of 100, the next asks for the other
        // 40. A count of 0, such as at the end of the file, fails, while an interrupted call is
        // repeated.
        const auto count = transfer(DescriptorOfHandle(file), bytes.data(), bytes.size());
        if (count > 0)
            bytes = bytes.subspan(static_cast<std::size_t>(count));
        else if (count == 0 || errno != EINTR)
            return false;
    }
    return true;
}

} // namespace

std::optional<std::uint64_t> HostFile::Size() const {
    struct stat status{};
    if (fstat(DescriptorOfHandle(handle_), &status) != 0 || status.st_size < 0) return std::nullopt;
    return static_cast<std::uint64_t>(status.st_size);
}

std::optional<std::uint64_t> HostFile::Position() const {
    const auto position = lseek(DescriptorOfHandle(handle_), 0, SEEK_CUR);
    if (position < 0) return std::nullopt;
    return static_cast<std::uint64_t>(position);
}

bool HostFile::Seek(std::uint64_t position) const {
    static_assert(sizeof(off_t) == sizeof position, "positions beyond 2 GB need a 64-bit off_t");
    return lseek(DescriptorOfHandle(handle_), static_cast<off_t>(position), SEEK_SET) >= 0;
}

bool HostFile::Read(std::span<std::byte> bytes) const {
    return TransferAll(handle_, bytes, read);
}

bool HostFile::Write(std::span<const std::byte> bytes) const {
    return TransferAll(handle_, bytes, write);
}

bool HostFile::Truncate() const {
    const int descriptor = DescriptorOfHandle(handle_);
    // If the position cannot be told, lseek gives -1, which ftruncate rejects as a length, so the
    // result is false.
    return ftruncate(descriptor, lseek(descriptor, 0, SEEK_CUR)) == 0;
}

} // namespace Orvane
