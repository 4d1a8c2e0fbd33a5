#pragma once

#include <cstddef>

namespace Orvane::Import {

/// The elements that a parser passes over together with all that they hold.
class SkippedElements {
public:
    /// Whether to pass over a start tag: one that `skip` chooses, or any inside one.
    bool Start(bool skip) {
        if (depth_ == 0 && !skip) return false;
        ++depth_;
        return true;
    }

    /// Whether to pass over an end tag.
    bool End() {
        if (depth_ == 0) return false;
        --depth_;
        return true;
    }

private:
    std::size_t depth_ = 0;
};

} // namespace Orvane::Import
