#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <type_traits>

namespace Orvane {

static_assert(std::endian::native == std::endian::little, "Records are read and written as they lie in memory.");

/// Reads untrusted bytes. Whatever does not lie wholly inside them is none. Offsets have 64 bits, so that no sum of
/// 32-bit fields wraps.
class ByteReader {
public:
    ByteReader() = default;
    explicit ByteReader(std::span<const std::byte> bytes) : bytes_(bytes) {}

    std::optional<std::span<const std::byte>> BytesAt(std::uint64_t offset, std::uint64_t count) const {
        if (offset > bytes_.size() || count > bytes_.size() - offset) return std::nullopt;
        return bytes_.subspan(offset, count);
    }

    template <typename Record>
    std::optional<Record> ReadAt(std::uint64_t offset) const {
        static_assert(std::is_trivially_copyable_v<Record>);
        const auto bytes = BytesAt(offset, sizeof(Record));
        if (!bytes) return std::nullopt;
        Record record;
        std::memcpy(&record, bytes->data(), sizeof record);
        return record;
    }

    std::size_t Size() const { return bytes_.size(); }

private:
    std::span<const std::byte> bytes_;
};

} // namespace Orvane
