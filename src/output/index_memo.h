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
        if (!slot.index || slot.key != key) slot = {key, make()};
        return slot.index;
    }

    void Clear() { slots_.fill({}); }

private:
    struct Slot {
        Key key{};
        std::uint16_t index = 0;
    };
    std::array<Slot, 64> slots_{};
    static_assert(std::has_single_bit(std::tuple_size_v<decltype(slots_)>));
};

} // namespace Orvane::Import
