#pragma once

#include <functional>

namespace Orvane::Testing {

/// Runs `work` to its end on a thread with a stack of 1 MB, the usual size of a host's thread.
void RunOnSmallStack(std::function<void()> work);

} // namespace Orvane::Testing
