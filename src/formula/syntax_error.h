#pragma once

#include "base/status.h"
#include "formula/parse_tree.h"

namespace Orvane::ExcelFormulas {

/// A text that is no formula.
class FormulaSyntaxError : public StatusError {
public:
    FormulaSyntaxError(const char* message, TextPosition position)
        : StatusError(FilterStatus::SyntaxError), message_(message), position_(position) {}

    const char* what() const noexcept override { return message_; }

    /// NoPosition when no unit is to blame.
    TextPosition Position() const { return position_; }

private:
    const char* message_;
    TextPosition position_;
};

} // namespace Orvane::ExcelFormulas
