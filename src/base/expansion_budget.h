#pragma once

#include <cstddef>
#include <new>

namespace Orvane {

/// Bounds the copies of a text that a file states once and uses any number of times, such as the literal text of a
/// number format. Texts of a sane length cost nothing; huge ones would take quadratic time and memory.
class ExpansionBudget {
public:
    /// Accounts for one copy. Throws std::bad_alloc when the budget is spent.
    void Charge(std::size_t length) {
        if (length > SaneLength) spent_ += length;
        if (spent_ > Limit) throw std::bad_alloc();
    }

private:
    static constexpr std::size_t SaneLength = 1024;
    static constexpr std::size_t Limit = std::size_t{1} << 24;

    std::size_t spent_ = 0;
};

} // namespace Orvane
