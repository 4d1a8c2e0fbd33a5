#pragma once

#include "base/golden_ratio_slot.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <type_traits>

namespace Orvane {

/// A constant table of names in strictly ascending order, in which a name's id is its position. A row is the name
/// itself or a record with a member `name`. A table that is out of order does not compile.
///
/// Millions of names are looked up in an import, so the compiler also builds a hash index over the rows.
template <typename Row, std::size_t Count>
class SortedTable {
public:
    consteval explicit SortedTable(const std::array<Row, Count>& rows) : rows_(rows) {
        slots_.fill(FreeSlot);
        singles_.fill(FreeSlot);
        for (std::size_t id = 0; id < Count; ++id) {
            if (id > 0 && Name(id - 1) >= Name(id)) throw std::logic_error("The table is not sorted.");
            if (Name(id).size() == 1 && Name(id)[0] < singles_.size()) {
                singles_[Name(id)[0]] = static_cast<std::uint16_t>(id);
                continue;
            }
            auto slot = FirstSlot(Name(id));
            while (slots_[slot] != FreeSlot)
                slot = NextSlot(slot);
            slots_[slot] = static_cast<std::uint16_t>(id);
        }
    }

    /// The id of exactly this name, as an integer or an enumeration.
    template <typename Id = std::size_t>
    constexpr std::optional<Id> Find(std::u16string_view name) const {
        return FindUnits<Id>(name);
    }
    /// The same for a name in UTF-8, which spares decoding it: the table's names are ASCII.
    template <typename Id = std::size_t>
    constexpr std::optional<Id> Find(std::string_view name) const {
        return FindUnits<Id>(name);
    }

    constexpr const Row* FindRow(std::u16string_view name) const {
        const auto id = Find(name);
        return id ? &rows_[*id] : nullptr;
    }

    /// Whether every name is ASCII, as a lookup in UTF-8 needs.
    consteval bool IsAscii() const {
        for (std::size_t id = 0; id < Count; ++id) {
            if (std::ranges::any_of(Name(id), [](char16_t unit) { return unit >= 0x80; })) return false;
        }
        return true;
    }

    /// The id of a name that is written in the code: a misspelt one does not compile.
    template <typename Id = std::size_t>
    consteval Id IdOf(std::u16string_view name) const {
        if (const auto id = Find<Id>(name)) return *id;
        throw std::logic_error("The name is not in the table.");
    }

    template <typename Id>
    constexpr const Row& operator[](Id id) const {
        return rows_[static_cast<std::size_t>(id)];
    }

    constexpr auto begin() const { return rows_.begin(); }
    constexpr auto end() const { return rows_.end(); }
    static constexpr std::size_t size() { return Count; }

private:
    template <typename Id, typename Unit>
    constexpr std::optional<Id> FindUnits(std::basic_string_view<Unit> name) const {
        if (name.size() == 1) {
            const auto code = Code(name[0]);
            if (code >= singles_.size() || singles_[code] == FreeSlot) return std::nullopt;
            return static_cast<Id>(singles_[code]);
        }
        for (auto slot = FirstSlot(name); slots_[slot] != FreeSlot; slot = NextSlot(slot)) {
            if (Equal(name, Name(slots_[slot]))) return static_cast<Id>(slots_[slot]);
        }
        return std::nullopt;
    }

    static constexpr std::size_t SlotCount = std::bit_ceil(4 * Count);
    static constexpr std::uint16_t FreeSlot = 0xFFFF;
    static_assert(Count < FreeSlot);

    constexpr std::u16string_view Name(std::size_t id) const {
        if constexpr (std::is_same_v<Row, std::u16string_view>)
            return rows_[id];
        else
            return rows_[id].name;
    }

    template <typename Unit>
    static constexpr bool Equal(std::basic_string_view<Unit> left, std::u16string_view right) {
        if (left.size() != right.size()) return false;
        const auto same = [](Unit unit, char16_t tableUnit) { return Code(unit) == tableUnit; };
        return std::equal(left.begin(), left.end(), right.begin(), same);
    }

    /// A byte of UTF-8 above 127 is never one of the table's units, and a unit of UTF-16 stands for itself.
    template <typename Unit>
    static constexpr std::uint32_t Code(Unit unit) {
        if constexpr (std::is_same_v<Unit, char>)
            return static_cast<unsigned char>(unit) < 0x80 ? static_cast<std::uint32_t>(unit) : 0x10000;
        else
            return unit;
    }

    // The length and the end units, since long names are URIs, which differ at their ends. The top bits of their
    // product with 2^64 over the golden ratio spread them over the slots.
    template <typename Unit>
    static constexpr std::size_t FirstSlot(std::basic_string_view<Unit> name) {
        if (name.empty()) return 0;
        const std::uint64_t key = (std::uint64_t{name.size()} << 32) | (std::uint64_t{Code(name.front())} << 16) |
                                  std::uint64_t{Code(name.back())};
        return GoldenRatioSlot(key, std::countr_zero(SlotCount));
    }

    static constexpr std::size_t NextSlot(std::size_t slot) { return (slot + 1) % SlotCount; }

    std::array<Row, Count> rows_;
    std::array<std::uint16_t, SlotCount> slots_{};
    /// The commonest names are a single ASCII letter, which indexes this directly.
    std::array<std::uint16_t, 0x80> singles_{};
};

template <typename Row, std::size_t Count>
consteval auto MakeSortedTable(const Row (&rows)[Count]) {
    return SortedTable<Row, Count>(std::to_array(rows));
}

template <std::size_t Count>
consteval auto MakeNameTable(const std::u16string_view (&names)[Count]) {
    return SortedTable<std::u16string_view, Count>(std::to_array(names));
}

} // namespace Orvane
