#pragma once

#include "formula/tokenizer.h"

#include <optional>
#include <string_view>

// After a rejection these stand at the unit to blame, which an array constant reports. A misspelt word is blamed on its
// first unit.

namespace Orvane::ExcelFormulas {

/// Starts at a digit or a point.
class NumericalConstantTokenizer : public Tokenizer {
public:
    using Tokenizer::Tokenizer;

    std::optional<std::u16string_view> Read();
};

class LogicalConstantTokenizer : public Tokenizer {
public:
    using Tokenizer::Tokenizer;

    std::optional<bool> Read();
};

/// Starts at a "#".
class ErrorConstantTokenizer : public Tokenizer {
public:
    /// The attempt ends at `end`, but a word that begins before it may reach beyond.
    ErrorConstantTokenizer(std::u16string_view text, TextPosition position, TextPosition end)
        : Tokenizer(text.substr(0, end), position), word_(text.substr(position)) {}

    std::optional<ErrorConstantID> Read();

private:
    std::u16string_view word_;
};

} // namespace Orvane::ExcelFormulas
