/*
 * Writes parsed fragments back as code text, in two dialects. ToFormatCode visits a fragment with
 * CodeWriter, which has one overload for each kind in the variant, so a new kind needs its own
 * there. ToHostFormat rewrites currency symbols and question-mark placeholders, hands the other
 * kinds that the host knows to ToFormatCode, and gives an empty string for the rest. The table of
 * time units serves both the writing and the check of run lengths.
 */
#include "numfmt/fragments.h"

#include <algorithm>
#include <array>

namespace Orvane::Import::Parsers {
namespace {

using Text = std::u16string;

struct TimeUnitSyntax {
    std::u16string_view letters;
    std::size_t longestRun;
};

const TimeUnitSyntax& SyntaxOf(TimeUnit unit) {
    // Indexed by the value of TimeUnit, so the rows must keep the order of the enum; "m" stands
    // twice, for the month and for the minute.
    static constexpr auto Table = std::to_array<TimeUnitSyntax>({
        {u"y", 4},
        {u"m", 5},
        {u"d", 4},
        {u"h", 2},
        {u"m", 2},
        {u"s", 2},
        {u"r", 2},
        {u"g", 3},
        {u"e", 2},
        {u"b1", 1},
        {u"b2", 1},
    });
    return Table[static_cast<std::size_t>(unit)];
}

Text InQuotes(std::u16string_view text) {
    return u'"' + Text(text) + u'"';
}

Text InBrackets(std::u16string_view start, std::u16string_view rest = {}) {
    return u'[' + Text(start).append(rest) + u']';
}

struct CodeWriter {
    Text operator()(const TextFragment& literal) const {
        Text code;
        for (const char16_t unit : literal.text) {
            // Inside quotes only a quote and a backslash need escaping; outside, all but the plain
            // display characters do, so an unquoted a-b becomes \a-\b.
            if (literal.quoted ? unit == u'"' || unit == u'\\' : !IsLiteralDisplayChar(unit)) code += u'\\';
            code += unit;
        }
        return literal.quoted ? InQuotes(code) : code;
    }

    Text operator()(const ColorFragment& fragment) const {
        // Looked up by value, since the fragment does not keep the name it was written with.
        const auto row = std::ranges::find(NamedColorTable, fragment.color, &NamedColor::color);
        return InBrackets(row == NamedColorTable.end() ? u"UNKNOWN COLOR" : row->name);
    }

    Text operator()(const CurrencyFormatFragment& currency) const {
        // The symbol € with the locale 407 gives [$€-407]; without a locale the hyphen goes too.
        auto content = u'$' + Text(currency.symbol);
        if (!currency.localeCode.empty()) content += u'-';
        return InBrackets(content, currency.localeCode);
    }

    Text operator()(const TimeFormatFragment& time) const {
        Text run;
        // The letters repeat as a whole, so an elapsed hour with a count of 2 gives [hh].
        for (std::size_t i = 0; i < time.count; ++i)
            run += SyntaxOf(time.unit).letters;
        return time.elapsed ? InBrackets(run) : run;
    }

    Text operator()(const ExponentFragment& exponent) const {
        return Text(exponent.negative ? u"E-" : u"E+").append(exponent.digitCount, u'0');
    }

    Text operator()(const ConditionFragment& condition) const {
        return InBrackets(OperatorSymbol(condition.operatorId), condition.value);
    }

    Text operator()(const DigitPlaceholderFragment& digits) const {
        return Text(digits.count, static_cast<char16_t>(digits.placeholder));
    }

    Text operator()(const LocaleCodeFragment& locale) const { return InBrackets(u"$-", locale.localeCode); }
    Text operator()(DecimalPointFragment) const { return u"."; }
    Text operator()(ThousandsSeparatorFragment) const { return u","; }
    Text operator()(TextPlaceholderFragment) const { return u"@"; }
    Text operator()(PercentFragment) const { return u"%"; }
    Text operator()(RepeatNextCharFragment repeat) const { return {u'*', repeat.character}; }
    Text operator()(AMPMFragment marker) const {
        return marker.shortForm ? Text{marker.morning, u'/', marker.afternoon} : u"AM/PM";
    }
    Text operator()(NextCharWidthFragment width) const { return {u'_', width.character}; }
};

bool HostKnows(const NumberFormatFragment& fragment) {
    // Relies on the enum listing year to second before the era and calendar units, which have no
    // host form.
    if (const auto* time = std::get_if<TimeFormatFragment>(&fragment)) return time->unit <= TimeUnit::Second;
    return Is<TextFragment>(fragment) || Is<DigitPlaceholderFragment>(fragment) || Is<DecimalPointFragment>(fragment) ||
           Is<ThousandsSeparatorFragment>(fragment) || Is<PercentFragment>(fragment) || Is<AMPMFragment>(fragment);
}

} // namespace

bool TimeFormatFragment::IsValid() const {
    // An odd count fails for a year, which leaves yy and yyyy; a month may run to mmmmm.
    return count <= SyntaxOf(unit).longestRun && (unit != TimeUnit::Year || count % 2 == 0);
}

std::u16string ToFormatCode(const NumberFormatFragment& fragment) {
    return std::visit(CodeWriter{}, fragment);
}

std::u16string ToHostFormat(const NumberFormatFragment& fragment) {
    // [$€-407] becomes "€", quotes included, and its locale is dropped.
    if (const auto* currency = std::get_if<CurrencyFormatFragment>(&fragment)) return InQuotes(currency->symbol);
    if (const auto* digits = std::get_if<DigitPlaceholderFragment>(&fragment);
        digits && digits->placeholder == PlaceholderKind::Question)
        return Text(digits->count, u'#');
    return HostKnows(fragment) ? ToFormatCode(fragment) : Text();
}

} // namespace Orvane::Import::Parsers
