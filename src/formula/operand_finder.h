#pragma once

#include "formula/parse_tree.h"

#include <optional>
#include <string_view>

namespace Orvane::ExcelFormulas {

/// An operand's node, still without its unary operators.
struct FoundOperand {
    /// Null when there is no operand.
    Operand* node = nullptr;
    /// Behind the operand.
    TextPosition end = NoPosition;

    explicit operator bool() const { return node != nullptr; }
};

/// Recognises references, names and the constants that need no quotes or braces. One finder is asked for ascending
/// positions only.
class OperandFinder {
public:
    OperandFinder(std::u16string_view text, ParseTree& tree, ReferenceStyle style)
        : text_(text), tree_(tree), style_(style) {}

    /// The operand that starts at `start` and is followed by a delimiter, or by the gap's end.
    FoundOperand FindOperand(TextPosition start, TextPosition gapEnd);

private:
    /// The outcome of looking for `workbook!name`.
    struct QualifiedName {
        /// Where the search for the "!" ended.
        TextPosition searchEnd = 0;
        bool hasWorkbook = false;
        std::optional<std::u16string_view> name;
    };

    FoundOperand TryCellReference(std::u16string_view gap, TextPosition start);
    FoundOperand TrySheetReference(std::u16string_view gap, TextPosition start);
    FoundOperand TryName(std::u16string_view gap, TextPosition start);
    FoundOperand MakeName(std::u16string_view workbook, std::u16string_view name, TextPosition nameStart);
    const QualifiedName& FindQualifiedName(std::u16string_view gap, TextPosition start);

    std::u16string_view text_;
    ParseTree& tree_;
    ReferenceStyle style_;
    QualifiedName qualifiedName_;
};

/// Reads a number, a logical or an error constant that ends by `end`. Without a node, `end` of the result is the unit
/// to blame: `start` for a misspelt word and a lone point, NoPosition when no such constant starts with that unit.
FoundOperand FindConstant(std::u16string_view text, TextPosition start, TextPosition end, ParseTree& tree);

/// `content` is what stands between the quotes.
Operand& MakeStringConstant(std::u16string_view content, ParseTree& tree);

} // namespace Orvane::ExcelFormulas
