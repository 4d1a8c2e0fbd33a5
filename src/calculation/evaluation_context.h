#pragma once

#include "base/status.h"
#include "formula/cell_address.h"

#include <cstddef>
#include <optional>
#include <random>

namespace Orvane::ExcelFormulas::Calculation {

/// What the function calls of one evaluation share.
class EvaluationContext {
public:
    explicit EvaluationContext(BaseCell cell) : cell_(cell) {}

    /// The formula's own cell.
    BaseCell Cell() const { return cell_; }

    /// The system's random source, opened on first use. It throws a standard exception when it fails.
    std::random_device& RandomSource() { return randomSource_ ? *randomSource_ : randomSource_.emplace(); }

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
    std::optional<std::random_device> randomSource_;
};

} // namespace Orvane::ExcelFormulas::Calculation
