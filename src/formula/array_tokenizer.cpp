/*
 * Parses an array constant into a tree node with its elements in row order. Tokenize cuts the text
 * at separators, and ReadElement turns each piece into a string or another constant with its signs
 * and percents. The first row sets the column count for the rest. Faults leave as syntax errors
 * carrying the position to blame.
 */
#include "formula/array_tokenizer.h"

#include "formula/operand_finder.h"
#include "formula/syntax_error.h"
#include "formula/tokenizer.h"

#include <algorithm>

namespace Orvane::ExcelFormulas {
namespace {

constexpr auto InvalidArray = "Array is not valid";

// Also between quotes: a string in an array cannot hold these.
constexpr bool IsSeparator(char16_t unit) {
    return IsOneOf<u',', u';', u'}'>(unit);
}

bool IsString(std::u16string_view element) {
    if (!element.starts_with(u'"') || !element.ends_with(u'"')) return false;
    // Quotes inside must come in pairs, so the search resumes two units on: "a""b" passes and
    // "a"b" fails.
    for (auto quote = element.find(u'"', 1); quote < element.size() - 1; quote = element.find(u'"', quote + 2)) {
        if (element[quote + 1] != u'"') return false;
    }
    return true;
}

} // namespace

Operand& ArrayTokenizer::Tokenize(TextPosition open, TextPosition close) {
    // Each element ends in one separator, the closing brace included: {1,2;3,4} has four. The text
    // at `close` must therefore be a brace.
    const auto count = std::ranges::count_if(text_.substr(open, close + 1 - open), IsSeparator);
    const auto elements = tree_.arena.MakeArray<const Operand*>(static_cast<std::size_t>(count));
    auto& array = tree_.Make<ArrayConstant>();
    array.elements = elements;

    // An invalid element is told before a row of another length, wherever it stands.
    auto unevenRow = NoPosition;
    std::size_t rowLength = 0;
    auto start = open + 1;
    for (auto& slot : elements) {
        auto end = start;
        // No bounds check is needed, as there are exactly as many separators as slots.
        while (!IsSeparator(text_[end]))
            ++end;
        const auto element = ReadElement(start, end, open);
        slot = element.node;
        start = end + 1;

        ++rowLength;
        if (text_[end] == u',') continue;
        // Only a semicolon or the closing brace gets here, so a row is complete.
        if (array.columnCount == 0) array.columnCount = rowLength;
        if (rowLength != array.columnCount) unevenRow = std::min(unevenRow, element.last);
        rowLength = 0;
    }
    if (unevenRow != NoPosition) throw FormulaSyntaxError(InvalidArray, unevenRow);
    return array;
}

ArrayTokenizer::Element ArrayTokenizer::ReadElement(TextPosition start, TextPosition end, TextPosition open) {
    const auto element = text_.substr(start, end - start);
    if (IsString(element)) {
        // A lone quote both opens and closes.
        const auto content = element.substr(1, std::max<std::size_t>(element.size(), 2) - 2);
        return {&MakeStringConstant(content, tree_), end - 1};
    }

    // The separator behind the element stops this search, even when the element is empty or only
    // minus signs.
    const auto body = text_.find_first_not_of(u'-', start);
    const bool isWord = !IsDigit(text_[body]) && text_[body] != u'.';
    // Signs may stand before numbers only, so -TRUE is rejected without looking for a constant.
    const auto found = isWord && body != start ? FoundOperand{} : FindConstant(text_, body, end, tree_);
    if (!found) {
        if (isWord && found.end == body) throw FormulaSyntaxError(InvalidArray, body);
        Reject(found.end != NoPosition ? found.end : open - 1);
    }

    // Whatever follows behind a delimiter is passed over.
    const auto percentEnd = text_.find_first_not_of(u'%', found.end);
    found.node->signs = text_.substr(start, body - start);
    // For 5%% the constant ends behind the 5 and the count is 2.
    found.node->percentCount = percentEnd - found.end;
    return {found.node, percentEnd - 1};
}

void ArrayTokenizer::Reject(TextPosition position) const {
    throw FormulaSyntaxError(InvalidArray, earlierPosition_ != NoPosition ? earlierPosition_ : position);
}

} // namespace Orvane::ExcelFormulas
