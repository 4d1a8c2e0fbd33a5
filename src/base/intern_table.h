#pragma once

#include "base/hashing.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Orvane {

/// Holds each distinct value once, numbered from 0 in the order of first use.
template <typename Value, typename Keys = ByBytes>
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
        auto slot = Keys::Hash(value, multiplier_) & mask;
        while (slots_[slot] != FreeSlot && !Keys::Equal(values_[slots_[slot]], value))
            slot = (slot + 1) & mask;
        return slot;
    }

    void Grow() {
        slots_.assign(slots_.empty() ? FewestSlots : 2 * slots_.size(), FreeSlot);
        for (std::size_t number = 0; number < values_.size(); ++number)
            slots_[SlotOf(values_[number])] = number;
    }

    std::uint64_t multiplier_ = SecretMultiplier();
    std::vector<Value> values_;
    std::vector<std::size_t> slots_;
};

} // namespace Orvane
