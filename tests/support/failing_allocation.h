#pragma once

#include <cstddef>
#include <functional>

// For programs that link test_failing_allocation, which replaces operator new.

namespace Orvane::Testing {

/// Runs `work`, and lets the allocation after its first `granted` ones throw. False when it needed no more than those.
bool RunOutOfMemoryAfter(std::size_t granted, const std::function<void()>& work);

} // namespace Orvane::Testing
