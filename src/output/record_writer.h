#pragma once

#include "base/narrowing.h"
#include "platform/global_memory.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>

namespace Orvane::Import {

/// Appends records to the output block, which fails with FilterStatus::OutOfMemory beyond its 32-bit size.
class RecordWriter {
public:
    explicit RecordWriter(MovableGlobal& block) : block_(&block) {}

    /// A writer that goes on from here, but only counts.
    RecordWriter Counter() const {
        auto counter = *this;
        counter.block_ = nullptr;
        return counter;
    }

    /// Returns the record's offset.
    template <typename Record>
    std::size_t Write(const Record& record) {
        const auto offset = size_;
        WriteAll(std::span(&record, 1));
        return offset;
    }

    template <typename Records>
    void WriteAll(const Records& records) {
        static_assert(std::has_unique_object_representations_v<typename Records::value_type>);
        const auto bytes = std::as_bytes(std::span(records));
        // The data of an empty text may be null, which memcpy must not be given.
        if (bytes.empty()) return;
        // Not std::ranges::copy, which copies the bytes of a span one at a time.
        if (auto* const target = Extend(bytes.size())) std::memcpy(target, bytes.data(), bytes.size());
    }

    template <typename Record>
    void WriteDefaults(std::size_t count) {
        // Many at a time, since every cell has a run and a paragraph with a tail of defaults.
        static constexpr std::array<Record, 64> Defaults{};
        auto* const target = Extend(count * sizeof(Record));
        for (std::size_t written = 0; target && written < count; written += Defaults.size()) {
            const auto part = std::min(count - written, Defaults.size());
            std::memcpy(target + written * sizeof(Record), Defaults.data(), part * sizeof(Record));
        }
    }

    /// With a NUL behind it.
    void WriteText(std::u16string_view text) {
        WriteAll(text);
        Write(u'\0');
    }

    /// Replaces the record that was written at that offset.
    template <typename Record>
    void Rewrite(std::size_t offset, const Record& record) {
        if (block_) std::memcpy(block_->Bytes().subspan(offset, sizeof record).data(), &record, sizeof record);
    }

    std::size_t Size() const { return size_; }

    static std::uint32_t CheckedSize(std::uint64_t size) {
        return CheckedCast<std::uint32_t>(size, FilterStatus::OutOfMemory);
    }

private:
    /// Null when only counting.
    std::byte* Extend(std::size_t count) {
        size_ = CheckedSize(size_ + count);
        return block_ ? block_->Extend(count).data() : nullptr;
    }

    MovableGlobal* block_;
    std::size_t size_ = 0;
};

} // namespace Orvane::Import
