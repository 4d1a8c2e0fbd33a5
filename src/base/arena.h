#pragma once

#include "base/non_copyable.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Orvane {

/// Holds many small objects that die together. They never move, and no destructor runs for them.
class Arena : NonCopyable {
public:
    template <typename T, typename... Arguments>
    T& Make(Arguments&&... arguments) {
        return *std::construct_at(Allocate<T>(1), std::forward<Arguments>(arguments)...);
    }

    template <typename T>
    std::span<T> MakeArray(std::size_t count) {
        T* items = Allocate<T>(count);
        std::uninitialized_value_construct_n(items, count);
        return {items, count};
    }

    template <typename T>
    std::span<T> Copy(std::span<const T> items) {
        T* copy = Allocate<T>(items.size());
        std::uninitialized_copy(items.begin(), items.end(), copy);
        return {copy, items.size()};
    }

    std::u16string_view Copy(std::u16string_view text) { return {Copy(std::span(text)).data(), text.size()}; }

    /// Room for `count` objects, which the caller initialises.
    template <typename T>
    T* Allocate(std::size_t count) {
        static_assert(std::is_trivially_destructible_v<T> && alignof(T) <= alignof(std::max_align_t));
        const auto size = count * sizeof(T[1]); // Of an element, also where that is a pointer.
        auto start = (used_ + alignof(T) - 1) / alignof(T) * alignof(T);
        if (start + size > chunk_.size()) [[unlikely]] {
            AddChunk(size);
            start = 0;
        }
        used_ = start + size;
        return reinterpret_cast<T*>(chunk_.data() + start);
    }

    /// Ends the life of all objects, and keeps the newest chunk of memory for the next ones.
    void Reset() {
        if (chunks_.size() > 1) chunks_.erase(chunks_.begin(), chunks_.end() - 1);
        used_ = 0;
    }

private:
    void AddChunk(std::size_t minimumSize);

    std::vector<std::unique_ptr<std::byte[]>> chunks_;
    std::span<std::byte> chunk_;
    std::size_t used_ = 0;
};

} // namespace Orvane
