#pragma once

#include "formula/parse_tree.h"

#include <cstdint>
#include <string_view>

// The form of a formula between its text and its parse tree. Each token takes the operators in front of it and the
// percent signs behind it, so that the tokens of a valid text cover all of it.

namespace Orvane::ExcelFormulas {

enum class TokenType : std::uint8_t {
    /// The whole text, or an argument whose extent was certain at its comma or closing parenthesis.
    ExpressionConcatenation,
    ParenthesisPair,
    FunctionExpression,
    /// A reference, a name or a constant.
    Leaf,
};

struct Token {
    TokenType type = TokenType::Leaf;
    /// A comma stands at `first`.
    bool followsComma = false;
    /// Blanks, and nothing else, part it from what stands before it, and it may be a reference.
    bool intersects = false;

    /// From here to `start` stand its comma, its operators and blanks.
    TextPosition first = 0;
    TextPosition start = 0;
    /// Behind its percent signs.
    TextPosition end = 0;
    std::size_t percentCount = 0;

    /// The node of a Leaf or a FunctionExpression.
    Operand* node = nullptr;
    Token* firstChild = nullptr;
    Token* next = nullptr;

    /// Sets `first` and the two flags from what stands before `start`.
    void CollectPrefixOperators(std::u16string_view text, bool mayIntersect);
    /// Sets `end` and `percentCount` from what stands behind the token's own text.
    void CollectPostfixOperators(std::u16string_view text, TextPosition ownEnd);
};

} // namespace Orvane::ExcelFormulas
