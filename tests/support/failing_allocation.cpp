#include "support/failing_allocation.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <utility>

namespace {

/// Counts down to the allocation that fails; 0 when none is to.
std::size_t countdown = 0;

} // namespace

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (countdown > 0 && --countdown == 0) return nullptr;
    return std::malloc(std::max<std::size_t>(size, 1));
}

void* operator new(std::size_t size) {
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace Orvane::Testing {

bool RunOutOfMemoryAfter(std::size_t granted, const std::function<void()>& work) {
    countdown = granted + 1;
    work();
    return std::exchange(countdown, 0) == 0;
}

} // namespace Orvane::Testing
