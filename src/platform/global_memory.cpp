/*
 * Wraps the global memory and string functions of the platform so that a failure becomes
 * std::bad_alloc and a block has a clear owner. The free functions build finished blocks for the
 * host, LockedGlobal reads a block of the host, and MovableGlobal grows one of its own. In
 * MovableGlobal a null data_ means unlocked: Reallocate unlocks first, and Extend locks again when
 * it next needs the address.
 */
#include "platform/global_memory.h"

#include "platform/large_pages.h"

#include <orvane/xlsx.h>

#include <algorithm>
#include <new>
#include <utility>

namespace Orvane {
namespace {

template <typename T>
T* Allocated(T* memory) {
    if (!memory) throw std::bad_alloc();
    return memory;
}

} // namespace

GlobalHandle AllocateFixedGlobal(std::size_t size) {
    return Allocated(GlobalAlloc(GMEM_FIXED, size));
}

GlobalHandle AllocateStringList(std::span<const std::u16string_view> strings) {
    // Starts at 1 for the closing NUL: "ab" and "c" take 1 + 3 + 2 = 6 units, or 12 bytes. An
    // empty list is a single NUL.
    std::size_t units = 1;
    for (const auto string : strings)
        units += string.size() + 1;

    GlobalHandle list = AllocateFixedGlobal(units * sizeof(char16_t));
    auto* next = static_cast<char16_t*>(list);
    for (const auto string : strings) {
        next = std::ranges::copy(string, next).out;
        *next++ = u'\0';
    }
    *next = u'\0';
    return list;
}

// The text is passed without its length, so the copy ends at the first NUL inside it.
char16_t* AllocateSystemString(const std::u16string& text) {
    return reinterpret_cast<char16_t*>(Allocated(SysAllocString(reinterpret_cast<const OrvaneChar*>(text.c_str()))));
}

std::uint32_t GlobalBlockSize(GlobalHandle handle) {
    return static_cast<std::uint32_t>(GlobalSize(handle));
}

LockedGlobal::LockedGlobal(GlobalHandle handle, Ownership ownership)
    : handle_(handle), ownership_(ownership), data_(static_cast<const std::byte*>(GlobalLock(handle))) {
    if (data_) return;
    // The destructor does not run after a constructor throws, so a consumed handle has to be freed
    // here.
    FreeIfConsumed();
    throw std::bad_alloc();
}

LockedGlobal::~LockedGlobal() {
    GlobalUnlock(handle_);
    FreeIfConsumed();
}

void LockedGlobal::FreeIfConsumed() {
    if (ownership_ == Ownership::Consumed) GlobalFree(handle_);
}

MovableGlobal::MovableGlobal(std::size_t capacity) {
    if (!Reallocate(capacity)) throw std::bad_alloc();
}

MovableGlobal::~MovableGlobal() {
    Unlock();
    if (handle_) GlobalFree(handle_);
}

std::span<std::byte> MovableGlobal::Extend(std::size_t count) {
    // size_ never exceeds capacity_, so this difference cannot wrap, as the sum size_ + count
    // could.
    if (count > capacity_ - size_) Grow(size_ + count);
    if (!data_) {
        data_ = static_cast<std::byte*>(Allocated(GlobalLock(handle_)));
        PreferLargePages(data_, capacity_);
    }
    // With 10 bytes in use, a count of 4 gives the bytes from 10 to 13 and leaves size_ at 14.
    return {data_ + std::exchange(size_, size_ + count), count};
}

GlobalHandle MovableGlobal::Release() {
    if (!Reallocate(size_)) throw std::bad_alloc();
    // The null handle keeps the destructor from freeing what the caller now owns.
    return std::exchange(handle_, nullptr);
}

void MovableGlobal::Unlock() {
    if (std::exchange(data_, nullptr)) GlobalUnlock(handle_);
}

// A reallocation may copy the block, so it gets room to spare where there is any.
void MovableGlobal::Grow(std::size_t size) {
    // For 1000 bytes this asks for 1500 first, and for exactly 1000 only when that fails.
    if (!Reallocate(size + size / 2) && !Reallocate(size)) throw std::bad_alloc();
}

// Not zero-filled: every byte gets written, and spare room that is never touched takes no memory.
bool MovableGlobal::Reallocate(std::size_t capacity) {
    Unlock();
    GlobalHandle handle =
        handle_ ? GlobalReAlloc(handle_, capacity, GMEM_MOVEABLE) : GlobalAlloc(GMEM_MOVEABLE, capacity);
    // The old block and its capacity stay valid after a failure, which is what lets Grow try
    // again.
    if (!handle) return false;
    handle_ = handle;
    capacity_ = capacity;
    return true;
}

} // namespace Orvane
