/*
 * Reads a date, a time or both from the front of a shrinking view and adds them up in days. Take
 * and TakeShape remove what they match and otherwise leave the view alone, so each step sees just
 * the rest. In the end IsTimeZone accepts nothing but a zone or an empty rest.
 */
#include "workbook/iso_date.h"

#include "base/number_text.h"
#include "base/text.h"

#include <algorithm>
#include <chrono>

namespace Orvane::Import {
namespace {

using namespace std::chrono;

constexpr sys_days DayZero = 1899y / December / 30;

bool Take(std::u16string_view& text, char16_t unit) {
    if (!text.starts_with(unit)) return false;
    text.remove_prefix(1);
    return true;
}

/// Takes the start of the text if it has this shape, in which "0" stands for any digit. Empty if it has not.
std::u16string_view TakeShape(std::u16string_view& text, std::u16string_view shape) {
    const auto start = text.substr(0, shape.size());
    const auto fits = [](char16_t unit, char16_t wanted) { return wanted == u'0' ? IsDigit(unit) : unit == wanted; };
    // The comparison includes the lengths, so a text shorter than the shape does not fit.
    if (!std::ranges::equal(start, shape, fits)) return {};
    text.remove_prefix(start.size());
    return start;
}

/// The digits that start at `offset`.
unsigned NumberAt(std::u16string_view text, std::size_t offset) {
    // Relies on ParseUInt stopping at the first other character: offset 0 of "2021-01-01" has to
    // give 2021.
    return ParseUInt(text.substr(offset)).value_or(0);
}

std::optional<double> ToDays(std::u16string_view date) {
    const year_month_day calendar(year(static_cast<int>(NumberAt(date, 0))), month(NumberAt(date, 5)),
                                  day(NumberAt(date, 8)));
    // Refuses days that fit the shape but do not exist, such as 2021-02-30.
    if (!calendar.ok()) return std::nullopt;
    return (sys_days(calendar) - DayZero).count();
}

double TakeSeconds(std::u16string_view& text) {
    const auto whole = TakeShape(text, u":00");
    if (whole.empty()) return 0;

    double fraction = 0;
    // A point without a digit after it stays in the text, where IsTimeZone then refuses it.
    if (text.size() > 1 && text[0] == u'.' && IsDigit(text[1])) {
        const auto digits = text.substr(0, text.find_first_not_of(u"0123456789", 1));
        fraction = ParseDouble(digits).value_or(0);
        text.remove_prefix(digits.size());
    }
    return NumberAt(whole, 1) + fraction;
}

bool IsTimeZone(std::u16string_view text) {
    if (text.empty() || text == u"Z") return true;
    return (Take(text, u'+') || Take(text, u'-')) && !TakeShape(text, u"00:00").empty() && text.empty();
}

/// As a fraction of a day.
std::optional<double> ParseTime(std::u16string_view text) {
    const auto clock = TakeShape(text, u"00:00");
    if (clock.empty()) return std::nullopt;
    const minutes minute(NumberAt(clock, 3));
    const duration<double> second(TakeSeconds(text));

    const auto time = hours(NumberAt(clock, 0)) + minute + second;
    // The hour has no check of its own: 24:00 passes as exactly 1, while 24:01 exceeds a day.
    if (minute >= 1h || second >= 1min || time > days(1) || !IsTimeZone(text)) return std::nullopt;
    return time / days(1);
}

} // namespace

std::optional<double> ParseIsoDateTime(std::u16string_view text) {
    const auto date = TakeShape(text, u"0000-00-00");
    // The mark is taken before the date is checked, so a time alone may start with T.
    const bool hasTimeMark = Take(text, u'T');
    if (date.empty()) return ParseTime(text);

    const auto dayCount = ToDays(date);
    if (!hasTimeMark) return IsTimeZone(text) ? dayCount : std::nullopt;
    const auto time = ParseTime(text);
    if (!dayCount || !time) return std::nullopt;
    return *dayCount + *time;
}

} // namespace Orvane::Import
