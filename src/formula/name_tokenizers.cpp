/*
 * Reads defined names, range words, and the workbook and sheet names in front of a reference. Each
 * tokenizer moves forward through the text and gives nothing when the text does not fit, leaving
 * it to the caller to try something else. WorkSheetPrefixTokenizer combines the others: it takes
 * the opening apostrophe and bracket itself, lets the name tokenizers read between them, and then
 * checks that the quoting fits what they found.
 */
#include "formula/name_tokenizers.h"

#include <algorithm>

namespace Orvane::ExcelFormulas {
namespace {

/// One sheet's name, up to the "!", "'" or ":" that ends it.
class SheetNameTokenizer : public Tokenizer {
public:
    struct Sheet {
        std::u16string_view name;
        bool needsQuotes = false;
        bool hasSlash = false;
    };

    using Tokenizer::Tokenizer;

    // Reports whether the name needs quotes instead of judging it, since only the caller knows
    // whether an apostrophe was opened.
    std::optional<Sheet> Read() {
        const auto start = Position();
        if (IsOneOf<u'\'', u':'>(PeekChar())) return std::nullopt;

        Sheet sheet;
        do {
            const auto unit = PeekChar();
            sheet.needsQuotes |= IsOperatorChar(unit);
            sheet.hasSlash |= unit == u'/';
            if (AtEnd() || IsOneOf<u'*', u'?', u'[', u'\\', u']'>(unit)) return std::nullopt;
            Advance();
            // Only the part behind an operator character may hold apostrophes.
            while (sheet.needsQuotes && Rest().starts_with(u"''")) {
                // A doubled apostrophe is stepped over as a pair, or its first half would be taken
                // for the end of the name.
                Advance(2);
                if (PeekChar() == u':') return std::nullopt;
            }
        } while (!IsOneOf<u'!', u'\'', u':'>(PeekChar()));

        if (sheet.needsQuotes && sheet.hasSlash) return std::nullopt;
        sheet.name = TextSince(start);
        return sheet;
    }
};

} // namespace

std::optional<std::u16string_view> NameTokenizer::Read() {
    if (!IsNameStart(PeekChar())) return std::nullopt;
    const auto name = ConsumeWhile([](char16_t unit) { return IsNameStart(unit) || IsDigit(unit); });
    // A name that runs into anything but a delimiter is refused whole, not cut short.
    if (!AtDelimiter()) return std::nullopt;
    return name;
}

std::optional<RangeCellRefDirection> CellRangeDirectionTokenizer::Read() {
    using enum RangeCellRefDirection;
    // Expects the direction words in capitals; the unit from the text may be either case.
    const auto sameLetter = [](char16_t unit, char16_t upper) { return unit == upper || unit == upper - u'A' + u'a'; };

    const auto word = ConsumeWhile(IsLetter);
    if (!AtDelimiter()) return std::nullopt;
    for (const auto direction : {Above, Below, Left, Right}) {
        if (std::ranges::equal(word, DirectionWord(direction), sameLetter)) return direction;
    }
    return std::nullopt;
}

std::optional<std::u16string_view> WorkbookNameTokenizer::Read(bool quoted) {
    const auto start = Position();
    if (PeekChar() == u']') return std::nullopt;

    // From an operator character on, a "!" is part of the name, and so is a doubled apostrophe.
    bool needsQuotes = false;
    do {
        const auto unit = PeekChar();
        needsQuotes |= IsOperatorChar(unit);
        // Without quotes the search ends at the first operator character. OperandFinder uses the
        // position reached here even after a rejection.
        if (AtEnd() || IsOneOf<u'*', u':', u'?', u'['>(unit) || (needsQuotes && !quoted)) return std::nullopt;
        // A lone apostrophe would close the quotes before the workbook's name is complete.
        if (unit == u'\'' && !(needsQuotes && Rest().starts_with(u"''"))) return std::nullopt;
        Advance(unit == u'\'' ? 2 : 1);
    } while (PeekChar() != u']' && (PeekChar() != u'!' || needsQuotes));
    return TextSince(start);
}

std::optional<SheetPrefix> WorkSheetPrefixTokenizer::Read() {
    SheetPrefix prefix;
    // One pair of apostrophes encloses the workbook and both sheets, as in `'[1]a:b'!`.
    const bool quoted = Consume(u'\'');
    if (Consume(u'[')) {
        const auto workbook = ReadWith<WorkbookNameTokenizer>(quoted);
        if (!workbook || !Consume(u']')) return std::nullopt;
        prefix.workbook = *workbook;
    }

    const auto first = ReadWith<SheetNameTokenizer>();
    if (!first || (first->needsQuotes && !quoted)) return std::nullopt;
    prefix.sheet = first->name;

    // Stays the first sheet unless a second follows, so that the check before the closing
    // apostrophe looks at whichever name stands there.
    auto last = first;
    if (Consume(u':')) {
        last = ReadWith<SheetNameTokenizer>();
        if (!last || (first->needsQuotes && !last->needsQuotes)) return std::nullopt;
        prefix.secondSheet = last->name;
    }

    if (quoted && (last->hasSlash || !Consume(u'\''))) return std::nullopt;
    if (!Consume(u'!')) return std::nullopt;
    // The position is now behind the "!", where the address has to begin.
    return prefix;
}

} // namespace Orvane::ExcelFormulas
