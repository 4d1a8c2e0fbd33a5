/*
 * Replaces the C allocation functions with ones that first ask whether to fail, then count, and
 * then hand on to the real allocator under another symbol name.
 */
#include "support/failing_allocation.h"

#include <malloc.h>

using namespace Orvane::Testing;

#pragma GCC visibility push(default)
extern "C" {

#ifdef ORVANE_UNDER_ASAN
// ASan's allocator, which goes on checking every block.
void* SystemCalloc(std::size_t count, std::size_t size) __asm__("__interceptor_calloc");
// The label sets the symbol to link to; a call of plain realloc would come back to the replacement
// below.
void* SystemRealloc(void* memory, std::size_t size) __asm__("__interceptor_realloc");
void SystemFree(void* memory) __asm__("__interceptor_free");
#else
// The C library's own allocator, under the names that it keeps for this purpose.
void* SystemCalloc(std::size_t count, std::size_t size) __asm__("__libc_calloc");
void* SystemRealloc(void* memory, std::size_t size) __asm__("__libc_realloc");
void SystemFree(void* memory) __asm__("__libc_free");
#endif

void* realloc(void* memory, std::size_t size) noexcept {
    // As with a real failure, the old block stays valid and the balance unchanged.
    if (NextAllocationFails()) return nullptr;
    // Only a null pointer makes a new block; resizing one leaves the balance alone and may only
    // raise the largest grown size.
    if (memory)
        CountReallocation(malloc_usable_size(memory), size);
    else
        CountAllocations(+1);
    return SystemRealloc(memory, size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    if (NextAllocationFails()) return nullptr;
    CountAllocations(+1);
    return SystemCalloc(count, size);
}

void* malloc(std::size_t size) noexcept {
    // Going through calloc asks and counts once, and also zeroes the memory.
    return calloc(1, size);
}

void free(void* memory) noexcept {
    if (memory) CountAllocations(-1);
    SystemFree(memory);
}
}
#pragma GCC visibility pop
