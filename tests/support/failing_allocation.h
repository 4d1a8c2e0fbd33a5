#pragma once

#include <cstddef>
#include <functional>

// For programs that link test_failing_allocation. On Linux it replaces malloc, and so reaches expat, zlib and the
// platform library too; under ASan the replacement hands on to ASan's allocator. Windows gets only operator new.

namespace Orvane::Testing {

/// Runs `work`, and lets the allocation after its first `granted` ones fail. False when it needed no more than those.
bool RunOutOfMemoryAfter(std::size_t granted, const std::function<void()>& work);

/// How many more blocks were allocated than freed.
std::ptrdiff_t LiveAllocations();

/// The size of the largest block that a reallocation has enlarged since the last call. Linux only, where realloc is
/// replaced.
std::size_t TakeLargestGrownBlock();

// For the replacements.
bool NextAllocationFails();
void CountAllocations(std::ptrdiff_t change);
void CountReallocation(std::size_t oldSize, std::size_t newSize);

} // namespace Orvane::Testing
