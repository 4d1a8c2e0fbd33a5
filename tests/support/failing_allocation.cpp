/*
 * Keeps the counters behind the replaced allocation functions: a countdown that makes one chosen
 * allocation fail, the balance of live blocks, and the largest block that had to grow.
 */
#include "support/failing_allocation.h"

#include <atomic>
#include <utility>

namespace Orvane::Testing {
namespace {

/// Counts down to the allocation that fails; 0 when none is to.
std::size_t countdown = 0;
std::atomic<std::ptrdiff_t> liveAllocations = 0;
std::atomic<std::size_t> largestGrownBlock = 0;

} // namespace

bool RunOutOfMemoryAfter(std::size_t granted, const std::function<void()>& work) {
    // With 2 granted the countdown starts at 3, so the third allocation brings it to 0 and fails;
    // later ones succeed again.
    countdown = granted + 1;
    work();
    // A rest above 0 means that the failure never came; the exchange also disarms it for whatever
    // runs next.
    return std::exchange(countdown, 0) == 0;
}

std::ptrdiff_t LiveAllocations() {
    return liveAllocations;
}

std::size_t TakeLargestGrownBlock() {
    return largestGrownBlock.exchange(0);
}

bool NextAllocationFails() {
    return countdown > 0 && --countdown == 0;
}

void CountAllocations(std::ptrdiff_t change) {
    liveAllocations += change;
}

void CountReallocation(std::size_t oldSize, std::size_t newSize) {
    if (newSize <= oldSize) return;
    // A failed exchange reloads `largest`, so the loop ends once another thread has stored a size
    // at least as large.
    for (auto largest = largestGrownBlock.load(); oldSize > largest;)
        if (largestGrownBlock.compare_exchange_weak(largest, oldSize)) break;
}

} // namespace Orvane::Testing
