#pragma once

#include "base/status.h"
#include "formula/cell_address.h"

#include <cstddef>

namespace Orvane::ExcelFormulas::Calculation {

/// What the function calls of one evaluation share.
class EvaluationContext {
public:
    explicit EvaluationContext(BaseCell cell) : cell_(cell) {}

    /// The formula's own cell.
    BaseCell Cell() const { return cell_; }

    /// Accounts for a text that is copied into an array, and fails with OutOfMemory once there is too much of it.
    /// Such copies are the only way for a value to outgrow its formula: nested, they would double it at every level.
    void CountCopiedText(std::size_t length) {
        copiedText_ += length;
        if (copiedText_ > MostCopiedText) Fail(FilterStatus::OutOfMemory);
    }

private:
    static constexpr std::size_t MostCopiedText = std::size_t{1} << 22;

    BaseCell cell_;
    std::size_t copiedText_ = 0;
};

} // namespace Orvane::ExcelFormulas::Calculation
