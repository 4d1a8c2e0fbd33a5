#pragma once

#include "formula/parse_tree.h"

#include <string_view>

namespace Orvane::ExcelFormulas {

/// Reads array constants like `{1,2;3,4}`.
class ArrayTokenizer {
public:
    /// Unless it is NoPosition, `earlierPosition` is blamed for every fault but a misspelt word and a row of another
    /// length.
    ArrayTokenizer(std::u16string_view text, ParseTree& tree, TextPosition earlierPosition)
        : text_(text), tree_(tree), earlierPosition_(earlierPosition) {}

    /// The array between these braces. Throws a FormulaSyntaxError.
    Operand& Tokenize(TextPosition open, TextPosition close);

private:
    struct Element {
        const Operand* node;
        /// Its last unit, percent signs included.
        TextPosition last;
    };

    Element ReadElement(TextPosition start, TextPosition end, TextPosition open);
    [[noreturn]] void Reject(TextPosition position) const;

    std::u16string_view text_;
    ParseTree& tree_;
    TextPosition earlierPosition_;
};

} // namespace Orvane::ExcelFormulas
