/*
 * Finds the operators that belong to a token by reading outwards from its own text: to the left up
 * to a comma or an operand, to the right over percent signs.
 */
#include "formula/token.h"

#include "formula/tokenizer.h"

namespace Orvane::ExcelFormulas {

void Token::CollectPrefixOperators(std::u16string_view text, bool mayIntersect) {
    bool onlyBlanks = true;
    for (first = start; first > 0; --first) {
        const auto unit = text[first - 1];
        if (unit == u',') {
            followsComma = true;
            --first;
            return;
        }
        // In "5%+A1" the percent sign belongs to the 5, so A1 takes only "+".
        if (!IsDelimiter(unit) || unit == u'%') {
            intersects = mayIntersect && onlyBlanks && first < start;
            return;
        }
        onlyBlanks &= unit == u' ';
    }
}

void Token::CollectPostfixOperators(std::u16string_view text, TextPosition ownEnd) {
    end = ownEnd;
    while (end < text.size() && text[end] == u'%')
        ++end;
    percentCount = end - ownEnd;
}

} // namespace Orvane::ExcelFormulas
