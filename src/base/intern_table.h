#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

namespace Orvane {

/// Hashes and compares records without padding by their bytes.
struct ByBytes {
    template <typename Record>
    std::size_t operator()(const Record& record) const {
        static_assert(std::has_unique_object_representations_v<Record>);
        std::array<std::uint64_t, (sizeof record + 7) / 8> words{};
        std::memcpy(words.data(), &record, sizeof record);

        constexpr std::uint64_t Multiplier = 0x9E3779B97F4A7C15;
        std::uint64_t hash = 0;
        for (const auto word : words)
            hash = std::rotl(hash, 23) + word * Multiplier; // no product waits for another
        // A table takes the low bits, which each product's high bits must reach.
        hash = (hash ^ hash >> 32) * Multiplier;
        return hash ^ hash >> 32;
    }

    template <typename Record>
    bool operator()(const Record& left, const Record& right) const {
        return std::memcmp(&left, &right, sizeof left) == 0;
    }
};

/// Holds each distinct value once, numbered from 0 in the order of first use.
template <typename Value, typename Hash = ByBytes, typename Equal = ByBytes>
class InternTable {
public:
    std::optional<std::size_t> Find(const Value& value) const {
        if (values_.empty()) return std::nullopt;
        const auto number = slots_[SlotOf(value)];
        if (number == FreeSlot) return std::nullopt;
        return number;
    }

    /// The number of the value, which is added if it is new.
    std::size_t Add(const Value& value) {
        if (2 * values_.size() >= slots_.size()) Grow();
        auto& number = slots_[SlotOf(value)];
        if (number == FreeSlot) {
            values_.push_back(value);
            number = values_.size() - 1;
        }
        return number;
    }

    void Clear() {
        values_.clear();
        slots_.clear();
    }

    std::span<const Value> Values() const { return values_; }

private:
    static constexpr std::size_t FreeSlot = ~std::size_t{0};
    static constexpr std::size_t FewestSlots = 16;

    /// The slot that holds the value, or the free one where it belongs.
    std::size_t SlotOf(const Value& value) const {
        const auto mask = slots_.size() - 1;
        auto slot = Hash{}(value)&mask;
        while (slots_[slot] != FreeSlot && !Equal{}(values_[slots_[slot]], value))
            slot = (slot + 1) & mask;
        return slot;
    }

    void Grow() {
        slots_.assign(slots_.empty() ? FewestSlots : 2 * slots_.size(), FreeSlot);
        for (std::size_t number = 0; number < values_.size(); ++number)
            slots_[SlotOf(values_[number])] = number;
    }

    std::vector<Value> values_;
    std::vector<std::size_t> slots_;
};

} // namespace Orvane
