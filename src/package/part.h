#pragma once

#include "base/byte_reader.h"
#include "base/non_copyable.h"
#include "package/zip_records.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace Orvane {

/// The most bytes that one byte of deflated data can stand for.
inline constexpr std::uint64_t HighestDeflateRatio = 1032;

/// Why an entry has no content.
enum class PartError : std::uint8_t {
    Ok,
    NoByteArray,
    DecompressionFailed,
    UnsupportedMethod,
    CrcMismatch,
    DecompressorInitFailed,
};

/// One entry of a ZIP package. It points into the package's bytes.
class Part {
public:
    /// None when the local header or the name lies outside the package.
    static std::optional<Part> ReadHeaders(ByteReader package, const CentralFileHeader& central);

    /// As the local header has it.
    std::string_view GetName() const { return name_; }

private:
    friend class PartReader;

    ByteReader package_;
    std::string_view name_;
    std::uint64_t dataOffset_ = 0;
    EntryDescription central_{};
    /// Whichever header holds the CRC-32 and the number of bytes under it.
    EntryDescription checked_{};
};

/// Gives the uncompressed bytes of a part piece by piece, so that a part of any size needs little memory, and checks
/// its CRC-32 once it has given them all.
class PartReader : NonCopyable {
public:
    /// An error that shows before the first byte.
    PartError Open(const Part& part);

    /// The bytes that the directory promises; a stream that ends early is padded with zeros, which the CRC-32 judges.
    std::uint64_t Size() const { return size_; }
    /// Those of them that are still to come.
    std::uint64_t Left() const { return left_; }

    /// Fills the start of `buffer` with the next bytes and returns how many; 0 at the end and after an error.
    std::size_t Read(std::span<std::byte> buffer);

    /// Ok once all bytes were read and the CRC-32 holds, and until an error.
    PartError Error() const { return error_; }

private:
    std::size_t Inflate(std::span<std::byte> buffer);
    void Finish();

    /// The inflate stream, which only a deflated part has.
    struct Stream;
    struct EndStream {
        void operator()(Stream* stream) const;
    };
    std::unique_ptr<Stream, EndStream> stream_;
    std::span<const std::byte> data_;
    std::uint64_t size_ = 0;
    std::uint64_t left_ = 0;
    /// The bytes under the CRC-32, and those of them still to come.
    std::uint64_t checkedLeft_ = 0;
    std::uint32_t expectedCrc_ = 0;
    std::uint32_t crc_ = 0;
    bool streamEnded_ = false;
    bool finished_ = false;
    PartError error_ = PartError::Ok;
};

} // namespace Orvane
