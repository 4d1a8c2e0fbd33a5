#pragma once

#include "base/non_copyable.h"

#include <atomic>

namespace Orvane {

/// Where the thread goes on after a processor fault. The points of a thread form a stack.
template <typename ProcessorState>
class RecoveryPoint : NonCopyable {
public:
    RecoveryPoint() : outer_(innermost_) {}
    ~RecoveryPoint() { innermost_ = outer_; }

    /// Call once the state is captured: a fault before that belongs to the outer point.
    void Arm() { innermost_ = this; }

    /// Disarms the innermost point, so that a fault during the recovery cannot loop. Null when there is none.
    static RecoveryPoint* TakeInnermost() {
        RecoveryPoint* const point = innermost_;
        if (point) innermost_ = point->outer_;
        return point;
    }

    ProcessorState state{};

private:
    static inline std::atomic<RecoveryPoint*> innermost_;

    RecoveryPoint* const outer_;
};

} // namespace Orvane
