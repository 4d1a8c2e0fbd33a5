#pragma once

#include "base/golden_ratio_slot.h"

#include <array>
#include <bit>
#include <cstdint>
#include <functional>

namespace Orvane::Import {

/// Remembers the index that a key was given last, in a few slots chosen by the key. Interning a font or a paragraph
/// format hashes the whole record, which a million cells that share a few formats need not pay for.
template <typename Key>
class IndexMemo {
public:
    template <typename Make>
    std::uint16_t Find(const Key& key, const Make& make) {
        // Keys that differ in any bits, such as those in the middle of pointers, reach other slots.
        auto& slot = slots_[GoldenRatioSlot(std::hash<Key>()(key), std::countr_zero(slots_.size()))];
        if (slot.generation != generation_ || slot.key != key) slot = {key, make(), generation_};
        return slot.index;
    }

    /// Forgets every key without touching the slots, which a text block of a few rows would pay for.
    void Clear() { ++generation_; }

private:
    struct Slot {
        Key key{};
        std::uint16_t index = 0;
        /// That of the memo when the slot was filled; 64 bits never wrap around.
        std::uint64_t generation = 0;
    };
    std::array<Slot, 64> slots_{};
    std::uint64_t generation_ = 1;
    static_assert(std::has_single_bit(std::tuple_size_v<decltype(slots_)>));
};

} // namespace Orvane::Import
