#pragma once

#include "base/status.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>

namespace Orvane::Import {

/// The text of a text block, in room for all the units that 16-bit positions can count, so that appending needs no
/// reallocation and no string's bookkeeping. Appending beyond that room fails with FilterStatus::Failed.
class BlockText {
public:
    /// The position behind the last unit, counted from 1, must fit 16 bits too.
    static constexpr std::size_t Capacity = 0xFFFE;
    static_assert(Capacity + 1 <= std::numeric_limits<std::uint16_t>::max());

    void Append(std::u16string_view units) {
        if (units.size() > Capacity - length_) Fail(FilterStatus::Failed);
        std::copy(units.begin(), units.end(), &units_[length_]);
        length_ += units.size();
    }

    /// With a line feed behind them.
    void AppendLine(std::u16string_view units) {
        if (units.size() >= Capacity - length_) Fail(FilterStatus::Failed);
        std::copy(units.begin(), units.end(), &units_[length_]);
        length_ += units.size();
        units_[length_++] = u'\n';
    }

    void Append(char16_t unit) {
        if (length_ == Capacity) Fail(FilterStatus::Failed);
        units_[length_++] = unit;
    }

    void Clear() { length_ = 0; }

    // Both fit 16 bits, since the text never outgrows its room.
    std::uint16_t Length() const { return static_cast<std::uint16_t>(length_); }
    /// The position of the next unit.
    std::uint16_t Position() const { return static_cast<std::uint16_t>(length_ + 1); }

    std::u16string_view View() const { return {units_.get(), length_}; }

private:
    std::unique_ptr<char16_t[]> units_ = std::make_unique_for_overwrite<char16_t[]>(Capacity);
    std::size_t length_ = 0;
};

} // namespace Orvane::Import
