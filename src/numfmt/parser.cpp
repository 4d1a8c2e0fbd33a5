/*
 * Cuts a number format code into sections of fragments in one pass from left to right, then
 * settles in two passes over the finished list what depends on neighbours. The parser's state is
 * its position, the sections so far and one category for the whole code. That category decides how
 * a comma or an "e" is read and which symbols may still follow. Each syntax error leaves as an
 * exception with a position, so no partial result gets out. Some fragments hold views into the
 * code, which must outlive them.
 */
#include "numfmt/parser.h"

#include "base/text.h"

#include <algorithm>
#include <ranges>
#include <string>
#include <utility>

namespace Orvane {
namespace {

using namespace Import::Parsers;

[[noreturn]] void Reject(const char* message, std::size_t position) {
    throw NumberFormatSyntaxError(message, position);
}

[[noreturn]] void RejectEndOfInput(std::size_t position) {
    Reject("Unexpected end of input.", position);
}

/// Every "m" is a month until its neighbours are known. Only the common units have capitals too: an "E" is an exponent.
std::optional<TimeUnit> UnitOfLetter(char16_t letter) {
    switch (letter) {
    case u'y':
    case u'Y': return TimeUnit::Year;
    case u'm':
    case u'M': return TimeUnit::Month;
    case u'd':
    case u'D': return TimeUnit::Day;
    case u'h':
    case u'H': return TimeUnit::Hour;
    case u's':
    case u'S': return TimeUnit::Second;
    case u'r': return TimeUnit::R;
    case u'g': return TimeUnit::G;
    case u'e': return TimeUnit::E;
    default: return std::nullopt;
    }
}

// "[$USD-409]" gives the currency "USD" with "409", "[$USD]" the currency alone, and "[$-409]" a
// locale code, since nothing stands before its hyphen. Only the first hyphen divides.
std::optional<NumberFormatFragment> AsCurrencyOrLocale(std::u16string_view content) {
    constexpr std::size_t ShortestContent = 4;
    if (content.size() < ShortestContent || !content.starts_with(u'$')) return std::nullopt;

    content.remove_prefix(1);
    const auto hyphen = content.find(u'-');
    if (hyphen == content.npos) return CurrencyFormatFragment{content, {}};
    if (hyphen == 0) return LocaleCodeFragment{content.substr(1)};
    return CurrencyFormatFragment{content.substr(0, hyphen), content.substr(hyphen + 1)};
}

std::optional<NumberFormatFragment> AsCondition(std::u16string_view content) {
    // With a single unit, the substr behind a two-unit operator would start beyond the end and
    // throw.
    if (content.size() < 2) return std::nullopt;
    // The longer operator is tried first, or ">=5" would be read as ">" with the operand "=5".
    for (const std::size_t length : {2U, 1U})
        if (const auto* symbol = FindOperator(content.substr(0, length)))
            return ConditionFragment{symbol->id, content.substr(length)};
    return std::nullopt;
}

/// "[h]", "[mm]", "[SS]" and the like: the totals of hours, minutes or seconds.
std::optional<NumberFormatFragment> AsElapsedTime(std::u16string_view content) {
    // The content must not be empty, which ReadBracket has ruled out before front() is called.
    const auto unit = content.size() <= 2 ? UnitOfLetter(content.front()) : std::nullopt;
    // Units are compared, not letters, so "[Hh]" passes and "[hm]" does not.
    if (!unit || UnitOfLetter(content.back()) != unit) return std::nullopt;
    // Brackets settle the meaning at once: the fragment is already minutes, so
    // TurnMonthsIntoMinutes has nothing to change in it.
    if (unit == TimeUnit::Month) return TimeFormatFragment{TimeUnit::Minute, content.size(), true};
    if (unit == TimeUnit::Hour || unit == TimeUnit::Second) return TimeFormatFragment{*unit, content.size(), true};
    return std::nullopt;
}

/// Whether the text starts with the lower-case prefix, in either case.
bool StartsWithInEitherCase(std::u16string_view text, std::u16string_view prefix) {
    // Only the text is put in lower case, so a prefix with a capital would never match.
    return text.size() >= prefix.size() && std::ranges::equal(text.substr(0, prefix.size()), prefix, {}, ToLowerCase);
}

/// Cuts a code into its fragments. Each Read function starts on the first character of its element.
class NumberFormatParser {
public:
    // The first section exists from the start, so Section() has one to return before any ";" is
    // read.
    explicit NumberFormatParser(std::u16string_view code) : code_(code) { parsed_.sections.emplace_back(); }

    // Moves the result out, so a parser serves for one call. The loop reads before it tests for
    // the end, which is how an empty code comes to be rejected by PeekChar.
    ParsedNumberFormat Parse() && {
        do
            ReadElement();
        while (!AtEnd());

        // At most one section goes: "0;" leaves one, "0;;" leaves two, the second of them empty.
        if (Section().empty() && parsed_.sections.size() > 1) parsed_.sections.pop_back();
        return std::move(parsed_);
    }

private:
    void ReadElement() {
        const char16_t next = PeekChar();
        // Literals come before the switch, so that a comma in a date becomes text and is not
        // refused as a number symbol.
        if (next == u'\\' || IsLiteral(next)) return ReadLiteralText();

        switch (next) {
        case u'"': return ReadQuotedText();
        case u'[': return ReadBracket();
        case u'_': return Append(NextCharWidthFragment{ReadOperand()});
        case u'*': return Append(RepeatNextCharFragment{ReadOperand()});
        case u'@': return ReadSymbol<TextPlaceholderFragment>();
        case u';': return ReadSectionEnd();
        case u'0':
        case u'#':
        case u'?':
        case u'.':
        case u',':
        case u'%':
        case u'E': return ReadNumberSymbol();
        case u'e':
            // After a number symbol, as in "0e+0", this is an exponent; in a code that has no
            // category yet, it is a date unit.
            if (parsed_.category == NumberFormatCategory::Number) return ReadNumberSymbol();
            return ReadDateTimeSymbol();
        default:
            if (ToLowerCase(next) == u'a' || next == u'b' || UnitOfLetter(next)) return ReadDateTimeSymbol();
            Reject("Unexpected token in generic state.", position_);
        }
    }

    template <typename Fragment>
    void ReadSymbol() {
        ++position_;
        Append(Fragment{});
    }

    // The category is kept across sections, so "0;yyyy" is rejected at position 2.
    void ReadSectionEnd() {
        ++position_;
        parsed_.sections.emplace_back();
    }

    void ReadLiteralText() {
        std::u16string text;
        // The backslash is dropped and the unit behind it taken whatever it is, so "\d\m" gives
        // one fragment with the text "dm". A backslash at the very end makes ConsumeChar reject
        // the code.
        while (!AtEnd() && (ConsumeIf(u'\\') || IsLiteral(PeekChar())))
            text += ConsumeChar();
        Append(TextFragment{std::move(text)});
    }

    void ReadQuotedText() {
        ++position_;
        std::u16string text;
        // A quote behind a backslash does not close the text, and a missing quote ends in
        // ConsumeChar's rejection. Empty quotes still append a fragment, so the code 0;"" keeps
        // its second section.
        while (!ConsumeIf(u'"')) {
            ConsumeIf(u'\\');
            text += ConsumeChar();
        }
        Append(TextFragment{.text = std::move(text), .quoted = true});
    }

    void ReadBracket() {
        const auto start = position_ + 1;
        const auto end = code_.find(u']', start);
        if (end == code_.npos) RejectEndOfInput(code_.size());
        if (end == start) Reject("Empty square bracket content.", position_);
        // The position moves on before the content is interpreted, so a dropped bracket is skipped
        // too.
        position_ = end + 1;

        const auto content = code_.substr(start, end - start);
        if (const auto* named = FindNamedColor(content)) {
            // In "0[Red]" the error is at position 2, where the name starts. A dropped bracket
            // before the color does no harm, since it appends nothing.
            if (!Section().empty()) Reject("Color is not the first element in this section.", start);
            return Append(ColorFragment{named->color});
        }
        // A content that is none of these is dropped.
        for (const auto interpret : {AsCurrencyOrLocale, AsCondition, AsElapsedTime})
            if (auto fragment = interpret(content)) return Append(std::move(*fragment));
    }

    void ReadNumberSymbol() {
        const char16_t symbol = PeekChar();
        // A time needs these two for the fraction of a second.
        if (parsed_.category == NumberFormatCategory::DateTime && symbol != u'.' && symbol != u'0')
            Reject("Number formatting symbol encountered in date / time format.", position_);
        // Only a code without a category becomes a number here; the "0" in a time leaves it a
        // time.
        if (parsed_.category == NumberFormatCategory::General) parsed_.category = NumberFormatCategory::Number;

        switch (symbol) {
        case u'.': return ReadSymbol<DecimalPointFragment>();
        case u',': return ReadSymbol<ThousandsSeparatorFragment>();
        case u'%': return ReadSymbol<PercentFragment>();
        case u'E':
        case u'e': return ReadExponent();
        default: return ReadDigitPlaceholders();
        }
    }

    /// Reads all adjacent runs, so a time may have "#" and "?" behind a "0".
    void ReadDigitPlaceholders() {
        // The end is tested first because PeekChar throws there. Each fragment holds one kind of
        // placeholder, so "##0" becomes a run of two and a run of one.
        while (!AtEnd() && std::u16string_view(u"0#?").find(PeekChar()) != code_.npos) {
            const char16_t symbol = PeekChar();
            Append(DigitPlaceholderFragment{PlaceholderKind{symbol}, ConsumeRun(symbol)});
        }
    }

    void ReadExponent() {
        // Keeps the position of the "E", where missing zeros are reported; a wrong sign is
        // reported one further on.
        const auto start = position_++;
        const char16_t sign = ConsumeChar();
        if (sign != u'+' && sign != u'-') Reject("Unexpected token in exponent state.", start + 1);

        const ExponentFragment exponent{sign == u'-', ConsumeRun(u'0')};
        if (!exponent.IsValid()) Reject("Missing zero(s) after scientific format placeholder.", start);
        Append(exponent);
    }

    void ReadDateTimeSymbol() {
        if (parsed_.category == NumberFormatCategory::Number)
            Reject("Date / time formatting symbol encountered in number format.", position_);
        parsed_.category = NumberFormatCategory::DateTime;

        const char16_t letter = PeekChar();
        const auto unit = UnitOfLetter(letter);
        if (!unit) return ToLowerCase(letter) == u'a' ? ReadAmPm() : ReadCalendarId();

        const auto start = position_;
        // The run goes by unit and not by letter, so "Mm" is one fragment with the count 2.
        const TimeFormatFragment time{*unit,
                                      ConsumeWhile([unit](char16_t next) { return UnitOfLetter(next) == unit; })};
        if (!time.IsValid()) Reject("Invalid date / time placeholder length.", start);
        Append(time);
    }

    /// "AM/PM" shows capitals whatever its case, "A/P" its own letters.
    void ReadAmPm() {
        const auto rest = code_.substr(position_);
        const bool shortForm = StartsWithInEitherCase(rest, u"a/p");
        const std::u16string_view marker = shortForm ? u"a/p" : u"am/pm";
        // Too short a rest counts as an end of input even where its letters do not match, and the
        // position is that of the "a".
        if (rest.size() < marker.size()) RejectEndOfInput(position_);
        if (!StartsWithInEitherCase(rest, marker)) Reject("Unexpected tokens in AM/PM state.", position_);
        position_ += marker.size();
        Append(shortForm ? AMPMFragment{true, rest[0], rest[2]} : AMPMFragment{false});
    }

    /// A "b" that ends the code is accepted, and means nothing.
    void ReadCalendarId() {
        ++position_;
        if (ConsumeIf(u'1')) return Append(TimeFormatFragment{TimeUnit::B1});
        if (ConsumeIf(u'2')) return Append(TimeFormatFragment{TimeUnit::B2});
        if (!AtEnd()) Reject("Unexpected token in Japanese calendar ID state.", position_);
    }

    /// The character that follows a "_" or a "*".
    char16_t ReadOperand() {
        // The operand is taken unseen, so the semicolon in "_;" ends no section. A code that ends
        // before the operand is rejected.
        ++position_;
        return ConsumeChar();
    }

    /// A date or time shows a comma as it stands, where a number would group or scale by it.
    bool IsLiteral(char16_t unit) const {
        return IsLiteralDisplayChar(unit) || (unit == u',' && parsed_.category == NumberFormatCategory::DateTime);
    }

    // Asked for anew each time, since a reference would dangle once emplace_back moves the
    // sections.
    NumberFormatSection& Section() { return parsed_.sections.back(); }
    void Append(NumberFormatFragment fragment) { Section().push_back(std::move(fragment)); }

    bool AtEnd() const { return position_ == code_.size(); }

    // The bounds check for all single reads; ConsumeChar relies on it, while the loops test
    // AtEnd() themselves so as to stop without an error.
    char16_t PeekChar() const {
        if (AtEnd()) RejectEndOfInput(position_);
        return code_[position_];
    }

    char16_t ConsumeChar() {
        const char16_t next = PeekChar();
        ++position_;
        return next;
    }

    bool ConsumeIf(char16_t wanted) {
        const bool found = !AtEnd() && code_[position_] == wanted;
        if (found) ++position_;
        return found;
    }

    // Returns the number of units passed, which is 0 when the first does not match or the code has
    // ended.
    template <typename Matches>
    std::size_t ConsumeWhile(Matches matches) {
        const auto start = position_;
        while (!AtEnd() && matches(code_[position_]))
            ++position_;
        return position_ - start;
    }

    std::size_t ConsumeRun(char16_t wanted) {
        return ConsumeWhile([wanted](char16_t next) { return next == wanted; });
    }

    std::u16string_view code_;
    std::size_t position_ = 0;
    ParsedNumberFormat parsed_;
};

bool MayBeMinutes(const TimeFormatFragment& time) {
    // Three or more letters stay a month wherever they stand.
    return time.unit == TimeUnit::Month && time.count <= 2;
}

/// An "m" or "mm" after hours or before seconds is minutes. Text between them does not matter, nor does a ";".
void TurnMonthsIntoMinutes(std::vector<NumberFormatSection>& sections) {
    // The last fragment that was not text, if it was a time; any other kind, such as a digit
    // placeholder, resets it to null. In "h:mm:ss" the "mm" turns into minutes at once because of
    // the "h", while in "mm:ss" it has to wait for the "ss".
    TimeFormatFragment* previous = nullptr;
    for (auto& fragment : std::views::join(sections)) {
        if (Is<TextFragment>(fragment)) continue;

        auto* time = std::get_if<TimeFormatFragment>(&fragment);
        if (time && previous) {
            if (MayBeMinutes(*time) && previous->unit == TimeUnit::Hour)
                time->unit = TimeUnit::Minute;
            else if (time->unit == TimeUnit::Second && MayBeMinutes(*previous))
                previous->unit = TimeUnit::Minute;
        }
        previous = time;
    }
}

void MarkDateSeparators(std::vector<NumberFormatSection>& sections) {
    bool afterDatePart = false;
    for (auto& fragment : std::views::join(sections)) {
        if (auto* literal = std::get_if<TextFragment>(&fragment))
            literal->isDateSeparator = afterDatePart && !literal->quoted && literal->text == u"/";
        const auto* time = std::get_if<TimeFormatFragment>(&fragment);
        // Relies on the order of TimeUnit's values, with the date units up to Day.
        afterDatePart = time && time->unit <= TimeUnit::Day;
    }
}

} // namespace

ParsedNumberFormat ParseNumberFormat(std::u16string_view code) {
    auto parsed = NumberFormatParser(code).Parse();
    // Must come before the separators are marked, which are judged by the final units.
    TurnMonthsIntoMinutes(parsed.sections);
    MarkDateSeparators(parsed.sections);

    // Brackets set no category, which would leave a code like "[h]" without one.
    if (parsed.category == NumberFormatCategory::General &&
        std::ranges::any_of(parsed.sections.front(), Is<TimeFormatFragment>))
        parsed.category = NumberFormatCategory::DateTime;
    return parsed;
}

std::optional<std::size_t> ValidateNumberFormatCode(std::u16string_view code) {
    try {
        // The parser would throw for an empty code, so it is not asked. Exceptions other than
        // syntax errors pass through to the caller.
        if (!code.empty()) ParseNumberFormat(code);
        return std::nullopt;
    } catch (const NumberFormatSyntaxError& error) {
        return error.Position();
    }
}

} // namespace Orvane
