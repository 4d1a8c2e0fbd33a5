// liborvane_platform: the memory, strings and handles that a Linux host shares with the filter.

#include "platform/posix/host_handles.h"

#include <orvane/xlsx.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <string_view>

namespace {

struct FreeBytes {
    void operator()(std::byte* bytes) const { std::free(bytes); }
};

// For a movable block, size 0 also means that it cannot be locked, though its bytes exist.
struct Block {
    std::unique_ptr<std::byte, FreeBytes> bytes;
    std::size_t size = 0;
    bool movable = false;
    unsigned locks = 0;

    bool Resize(std::size_t newSize, unsigned flags) {
        // Never 0 bytes, so that an empty block has an address of its own.
        auto* const old = bytes.release();
        auto* const resized = static_cast<std::byte*>(std::realloc(old, std::max<std::size_t>(newSize, 1)));
        // realloc leaves the old memory alone when it fails, so the block takes it back and stays
        // usable.
        bytes.reset(resized ? resized : old);
        if (!resized) return false;

        // Only the added part is cleared: growing from 10 to 16 bytes clears 10 to 15.
        if ((flags & GMEM_ZEROINIT) != 0 && newSize > size) std::memset(resized + size, 0, newSize - size);
        size = newSize;
        return true;
    }
};

/// Every live block by its handle, so that an unusable handle is recognised without being followed. A host may use
/// its blocks on any thread.
class BlockRegistry {
public:
    HGLOBAL Allocate(unsigned flags, std::size_t size) try {
        Block block;
        block.movable = (flags & GMEM_MOVEABLE) != 0;
        // Done before the lock is taken, so that clearing a large block does not hold up other
        // threads.
        if (!block.Resize(size, flags)) return nullptr;

        const std::scoped_lock lock(mutex_);
        HGLOBAL handle = block.movable ? NextMovableHandle() : block.bytes.get();
        blocks_.emplace(handle, std::move(block));
        return handle;
    } catch (const std::bad_alloc&) {
        // Adding to the map can run out of memory too; the Block then frees its bytes on the way
        // out.
        return nullptr;
    }

    HGLOBAL Reallocate(HGLOBAL handle, std::size_t size, unsigned flags) {
        return With(handle, HGLOBAL{}, [&](Block& block) -> HGLOBAL {
            // The handle of a fixed block is its address, so it moves only when the caller allows
            // that by flag. A movable one may also move whenever nobody holds it locked.
            const bool mayMove = (flags & GMEM_MOVEABLE) != 0 || (block.movable && block.locks == 0);
            if (!mayMove) {
                if (size > block.size) return nullptr;
                // Shrinks in place by lowering the recorded size alone; the memory behind it is
                // kept.
                block.size = size;
                return handle;
            }
            if (!block.Resize(size, flags)) return nullptr;
            if (block.movable) return handle;

            // The address, and with it the key, may have changed. Moving the map node needs no
            // allocation that could fail halfway. Another thread may already have been given the
            // old address by malloc, but it cannot register it until the mutex is released.
            auto entry = blocks_.extract(handle);
            entry.key() = entry.mapped().bytes.get();
            return blocks_.insert(std::move(entry)).position->first;
        });
    }

    bool Free(HGLOBAL handle) {
        const std::scoped_lock lock(mutex_);
        return blocks_.erase(handle) != 0;
    }

    // `use` runs under the mutex, so the block cannot be freed meanwhile. It must not call a
    // locking method of the registry, since the mutex is not recursive.
    template <typename Result, typename Use>
    Result With(HGLOBAL handle, Result unusable, const Use& use) {
        const std::scoped_lock lock(mutex_);
        const auto entry = blocks_.find(handle);
        return entry == blocks_.end() ? unusable : use(entry->second);
    }

private:
    // Odd, so never the address of a fixed block; and never used twice, so a stale one stays unusable.
    HGLOBAL NextMovableHandle() { return reinterpret_cast<HGLOBAL>(2 * ++movableCount_ + 1); }

    std::mutex mutex_;
    std::map<HGLOBAL, Block> blocks_;
    std::uintptr_t movableCount_ = 0;
};

BlockRegistry registry;

using StringSize = std::uint32_t;

} // namespace

HGLOBAL GlobalAlloc(unsigned flags, size_t size) {
    return registry.Allocate(flags, size);
}

HGLOBAL GlobalReAlloc(HGLOBAL block, size_t size, unsigned flags) {
    return registry.Reallocate(block, size, flags);
}

void* GlobalLock(HGLOBAL block) {
    return registry.With<void*>(block, nullptr, [](Block& found) -> void* {
        if (found.movable && found.size == 0) return nullptr;
        // Locks are counted for movable blocks only; a fixed one simply gives its address.
        if (found.movable) ++found.locks;
        return found.bytes.get();
    });
}

int GlobalUnlock(HGLOBAL block) {
    return registry.With(block, false, [](Block& found) {
        // An unlock too many stays at 0 and does not wrap. The result tells whether locks remain:
        // going from 2 to 1 gives 1, from 1 to 0 gives 0.
        if (found.locks > 0) --found.locks;
        return found.locks > 0;
    });
}

size_t GlobalSize(HGLOBAL block) {
    return registry.With(block, size_t{0}, [](const Block& found) { return found.size; });
}

HGLOBAL GlobalFree(HGLOBAL block) {
    // Null means success; a handle that is not registered comes back to the caller.
    return registry.Free(block) ? nullptr : block;
}

BSTR SysAllocString(const OrvaneChar* text) {
    if (!text) return nullptr;
    const auto size = std::u16string_view(text).size() * sizeof(OrvaneChar);
    // The byte count has to fit the 32-bit prefix.
    if (size > std::numeric_limits<StringSize>::max()) return nullptr;

    // Holds the size, the text and its NUL: "ab" takes 4 + 4 + 2 = 10 bytes, and the prefix says
    // 4. The caller gets the address of the text, behind the prefix.
    auto* const prefix = static_cast<StringSize*>(std::malloc(sizeof(StringSize) + size + sizeof(OrvaneChar)));
    if (!prefix) return nullptr;
    *prefix = static_cast<StringSize>(size);
    return static_cast<BSTR>(std::memcpy(prefix + 1, text, size + sizeof(OrvaneChar)));
}

void SysFreeString(BSTR text) {
    // Steps back over the prefix to the address that malloc gave, so only strings from
    // SysAllocString may come here.
    if (text) std::free(reinterpret_cast<std::byte*>(text) - sizeof(StringSize));
}

HANDLE OrvaneFileHandle(int descriptor) {
    return descriptor < 0 ? INVALID_HANDLE_VALUE : Orvane::HandleOfDescriptor(descriptor);
}

HDC OrvaneCreateReferenceDC(OrvaneMeasureText measure, void* context) {
    // The context is kept as a bare pointer and is not freed with the reference DC. Null comes
    // back without a measure function or without memory.
    return measure ? new (std::nothrow) OrvaneReferenceDC{measure, context} : nullptr;
}

void OrvaneDeleteReferenceDC(HDC deviceContext) {
    delete deviceContext;
}
