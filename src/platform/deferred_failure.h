#pragma once

#include <exception>

namespace Orvane {

/// Carries an exception around the frames of a foreign library, which it must not pass through.
class DeferredFailure {
public:
    /// Runs `work` unless earlier work failed. False when there is a failure to rethrow.
    template <typename Work>
    bool Attempt(const Work& work) noexcept {
        if (failure_) return false;
        try {
            work();
            return true;
        } catch (...) {
            failure_ = std::current_exception();
            return false;
        }
    }

    void Rethrow() const {
        if (failure_) std::rethrow_exception(failure_);
    }

private:
    std::exception_ptr failure_;
};

} // namespace Orvane
