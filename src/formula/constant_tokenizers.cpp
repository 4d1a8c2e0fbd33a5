/*
 * Recognizes number, logical and error constants at the current position. A reader succeeds only
 * if a delimiter follows the constant; otherwise it returns nothing, and where it stopped shows
 * the unit at fault.
 */
#include "formula/constant_tokenizers.h"

#include <algorithm>

namespace Orvane::ExcelFormulas {

std::optional<std::u16string_view> NumericalConstantTokenizer::Read() {
    // Where the text ends too early, its last unit takes the blame.
    const auto consumeBeforeEnd = [this](bool matches) {
        // In 1E the E is the last unit and stays unread, so the delimiter check fails on it. In
        // 1E+ the E is consumed and the plus sign is where reading stops.
        if (!matches || Rest().size() < 2) return false;
        Advance();
        return true;
    };

    const auto start = Position();
    if (Rest() == u".") return std::nullopt;
    ConsumeWhile(IsDigit);
    if (Consume(u'.')) ConsumeWhile(IsDigit);
    if (consumeBeforeEnd(IsOneOf<u'E', u'e'>(PeekChar()))) {
        consumeBeforeEnd(IsOneOf<u'+', u'-'>(PeekChar()));
        if (ConsumeWhile(IsDigit).empty()) return std::nullopt;
    }
    if (!AtDelimiter()) return std::nullopt;
    return TextSince(start);
}

std::optional<bool> LogicalConstantTokenizer::Read() {
    // Any first unit but T is tried as the word for false.
    const bool value = PeekChar() == u'T';
    const auto word = LogicalText(value);
    if (!Rest().starts_with(word)) return std::nullopt;
    Advance(word.size());
    if (!AtDelimiter()) return std::nullopt;
    return value;
}

std::optional<ErrorConstantID> ErrorConstantTokenizer::Read() {
    const auto beginning = Rest().substr(0, 2);
    const auto beginsAlike = [&](std::u16string_view text) { return text.substr(0, 2) == beginning; };
    if (std::ranges::none_of(ErrorConstantTable, beginsAlike)) {
        // No error starts with these two units, so the blame moves past the "#".
        Advance();
        return std::nullopt;
    }

    const auto found = std::ranges::find_if(ErrorConstantTable, [this](auto text) { return word_.starts_with(text); });
    if (found == ErrorConstantTable.end() || Rest().size() == beginning.size()) return std::nullopt;
    Advance(found->size());
    if (!AtDelimiter()) return std::nullopt;
    // The table position is the ID, so enum and table must keep the same order.
    return static_cast<ErrorConstantID>(found - ErrorConstantTable.begin());
}

} // namespace Orvane::ExcelFormulas
