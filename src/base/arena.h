#pragma once

#include "base/non_copyable.h"

#include <cstddef>
#include <memory>
#include <memory_resource>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Orvane {

/// Holds many small objects that die together. They never move, and no destructor runs for them.
class Arena final : NonCopyable, public std::pmr::memory_resource {
public:
    using PrepareChunk = void (*)(void* memory, std::size_t size);

    Arena() = default;
    /// `prepare` sees each new chunk of memory before it is used.
    explicit Arena(PrepareChunk prepare) : prepare_(prepare) {}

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
        return static_cast<T*>(do_allocate(count * sizeof(T[1]), alignof(T)));
    }

    /// Ends the life of all objects, and keeps the newest chunk of memory for the next ones.
    void Reset() {
        if (chunks_.size() > 1) chunks_.erase(chunks_.begin(), chunks_.end() - 1);
        used_ = 0;
    }

private:
    void* do_allocate(std::size_t size, std::size_t alignment) override {
        auto start = (used_ + alignment - 1) & ~(alignment - 1);
        if (start + size > chunk_.size()) [[unlikely]] {
            AddChunk(size);
            start = 0;
        }
        used_ = start + size;
        return chunk_.data() + start;
    }
    void do_deallocate(void* /*memory*/, std::size_t /*size*/, std::size_t /*alignment*/) override {}
    bool do_is_equal(const memory_resource& other) const noexcept override { return this == &other; }

    void AddChunk(std::size_t minimumSize);

    PrepareChunk prepare_ = nullptr;
    std::vector<std::unique_ptr<std::byte[]>> chunks_;
    std::span<std::byte> chunk_;
    std::size_t used_ = 0;
};

} // namespace Orvane
