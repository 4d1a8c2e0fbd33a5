#pragma once

#include "base/byte_reader.h"
#include "package/zip_records.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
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

/// The uncompressed bytes of a part. Those of a stored part stay in the package.
struct PartContent {
    struct Free {
        void operator()(std::byte* memory) const { std::free(memory); }
    };

    std::span<const std::byte> bytes;
    std::unique_ptr<std::byte, Free> inflated;
};

/// One entry of a ZIP package. It points into the package's bytes.
class Part {
public:
    /// None when the local header or the name lies outside the package.
    static std::optional<Part> ReadHeaders(ByteReader package, const CentralFileHeader& central);

    /// As the local header has it.
    std::string_view GetName() const { return name_; }

    /// Inflates the entry if need be, and checks its CRC-32.
    PartError GetContent(PartContent& content) const;

private:
    PartError Inflate(PartContent& content) const;
    PartError Locate(PartContent& content) const;

    ByteReader package_;
    std::string_view name_;
    std::uint64_t dataOffset_ = 0;
    EntryDescription central_{};
    /// Whichever header holds the CRC-32 and the number of bytes under it.
    EntryDescription checked_{};
};

} // namespace Orvane
