#pragma once

#include "base/non_copyable.h"

namespace Orvane {

/// Keeps the thread in a single-threaded COM apartment while it lives. A thread that cannot enter one, and any thread
/// on Linux, goes on without.
class ComInitGuard : NonCopyable {
public:
    ComInitGuard() : entered_(Enter()) {}

    ~ComInitGuard() {
        if (entered_) Leave();
    }

private:
    static bool Enter();
    static void Leave();

    bool entered_;
};

} // namespace Orvane
