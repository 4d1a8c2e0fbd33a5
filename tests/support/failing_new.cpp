#include "support/failing_allocation.h"

#include <algorithm>
#include <cstdlib>
#include <new>

using namespace Orvane::Testing;

namespace {

// Where malloc is replaced as well, it fails and counts for operator new too; ASan's operator new would bypass it.
#ifdef ORVANE_FAILING_MALLOC
constexpr bool FailsItself = false;
#else
constexpr bool FailsItself = true;
#endif

} // namespace

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (FailsItself) {
        if (NextAllocationFails()) return nullptr;
        CountAllocations(+1);
    }
    return std::malloc(std::max<std::size_t>(size, 1));
}

void* operator new(std::size_t size) {
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    if (FailsItself && memory) CountAllocations(-1);
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    operator delete(memory);
}
