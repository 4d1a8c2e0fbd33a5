#pragma once

#include "base/non_copyable.h"

// The calculation tests link their own random source, which draws from the system's until it is told to fail.

namespace Orvane::Testing {

/// While it lives, every draw from the random source throws a standard exception.
class FailingRandomSource : NonCopyable {
public:
    FailingRandomSource();
    ~FailingRandomSource();
};

} // namespace Orvane::Testing
