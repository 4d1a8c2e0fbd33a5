#pragma once

#include "base/non_copyable.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Memory that crosses the boundary to the host. Whatever cannot be allocated or locked throws std::bad_alloc.

namespace Orvane {

using GlobalHandle = void*;

/// A block that the host frees with GlobalFree. Its handle is the address of its bytes.
GlobalHandle AllocateFixedGlobal(std::size_t size);

/// A fixed block that holds each string with its NUL, then one more NUL.
GlobalHandle AllocateStringList(std::span<const std::u16string_view> strings);

/// A BSTR that the host frees with SysFreeString.
char16_t* AllocateSystemString(const std::u16string& text);

/// The low 32 bits of the block's size; 0 for an unusable handle.
std::uint32_t GlobalBlockSize(GlobalHandle handle);

/// Keeps a block of the host locked while it lives.
class LockedGlobal : NonCopyable {
public:
    enum class Ownership : std::uint8_t { Borrowed, Consumed };

    /// A consumed handle is freed in the end, also when it cannot be locked.
    LockedGlobal(GlobalHandle handle, Ownership ownership);
    ~LockedGlobal();

    const std::byte* Data() const { return data_; }

private:
    void FreeIfConsumed();

    GlobalHandle handle_;
    Ownership ownership_;
    const std::byte* data_;
};

/// A movable block that is filled from its start, and freed unless it is handed over.
class MovableGlobal : NonCopyable {
public:
    /// Reserves `capacity` bytes, which is not 0. Those that are never added are never touched.
    explicit MovableGlobal(std::size_t capacity);
    ~MovableGlobal();

    /// Adds `count` bytes for the caller to write. They stay in place until the next call.
    std::span<std::byte> Extend(std::size_t count);

    /// Hands over the unlocked block, cut to the bytes that were added.
    GlobalHandle Release();

    /// Those that were added.
    std::span<std::byte> Bytes() { return {data_, size_}; }

private:
    void Unlock();
    void Grow(std::size_t size);
    bool Reallocate(std::size_t capacity);

    GlobalHandle handle_ = nullptr;
    std::byte* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

} // namespace Orvane
