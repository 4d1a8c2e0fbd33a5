/*
 * Shows a serial number of days as a date, a time of day or a duration. The constructor turns the
 * fragments of a format section into fields and notes what they need: a calendar date, a
 * twelve-hour clock, a resolution and the most room. FormatDateTime rounds the serial to that
 * resolution, grows the output by that room and lets a FieldWriter fill it. The writer checks no
 * bounds, so MostUnits must never promise less than the writer puts out for a field.
 */
#include "numfmt/date_time_formatter.h"

#include "base/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>

namespace Orvane {
namespace {

using namespace Import::Parsers;
using std::chrono::milliseconds;

// Serial 0 is 30 December 1899, so 1 is the 31st and 61 is 1 March 1900.
constexpr std::chrono::sys_days DayZero = std::chrono::year(1899) / 12 / 30;
// The first moment that is refused, so that a year has at most four digits.
constexpr milliseconds EndOfCalendar = std::chrono::sys_days(std::chrono::year(10000) / 1 / 1) - DayZero;
constexpr double MillisecondsPerDay = milliseconds(std::chrono::days(1)).count();
/// Its milliseconds fit 64 bits with room to spare.
constexpr double LargestSerial = 1e11;

/// Those of "-9223372036854775808", the most that a number of a moment takes.
constexpr std::size_t MostIntegerUnits = 20;

/// The milliseconds that each place after the point of a second stands for.
constexpr std::array<std::int64_t, 3> PlaceValues = {100, 10, 1};

// Relies on the units being declared from year down to second. An hour on the clock counts as a
// date, so a negative serial is refused for it but accepted for elapsed hours.
bool NeedsDate(const TimeFormatFragment& time) {
    return time.unit <= TimeUnit::Hour && !time.elapsed;
}

// A character outside the basic plane takes two units, which must not be torn apart. An empty name
// stays empty.
std::u16string_view FirstCharacter(std::u16string_view text) {
    return text.substr(0, !text.empty() && IsHighSurrogate(text.front()) ? 2 : 1);
}

template <std::size_t Count>
std::size_t LongestName(const std::array<std::u16string, Count>& names) {
    return std::ranges::max(names, {}, &std::u16string::size).size();
}

} // namespace

/// Writes the fields of one moment into room that the formatter made for the most that they can take. A negative moment
/// is a mere duration, in which every unit is negative.
class DateTimeFormatter::FieldWriter {
public:
    // The day is worked out only where a field needs it: a duration may reach 1e11 days, far
    // beyond any calendar date, and then stays at DayZero.
    FieldWriter(char16_t* units, const DateTimeFormatter& formatter, milliseconds time)
        : unit_(units), locale_(*formatter.locale_), twelveHourClock_(formatter.twelveHourClock_), time_(time),
          day_(DayZero + (formatter.needsDate_ ? std::chrono::floor<std::chrono::days>(time) : std::chrono::days(0))),
          date_(day_), afternoon_(twelveHourClock_ && HourOfDay() >= 12) {}

    /// Past the last unit written.
    char16_t* End() const { return unit_; }

    void operator()(const std::u16string& text) { Write(text); }

    void operator()(const TimeFormatFragment& time) {
        switch (time.unit) {
        case TimeUnit::Year: return WriteYear(time.count);
        case TimeUnit::Month: return WriteMonth(time.count);
        case TimeUnit::Day: return WriteDay(time.count);
        // For 26 hours the elapsed form writes 26 and the clock 2, or 02 with two places.
        case TimeUnit::Hour: return WriteTime(time, Total<std::chrono::hours>(), ClockHour());
        case TimeUnit::Minute:
            return WriteTime(time, Total<std::chrono::minutes>(), Total<std::chrono::minutes>() % 60);
        default: return WriteTime(time, Total<std::chrono::seconds>(), Total<std::chrono::seconds>() % 60);
        }
    }

    void operator()(SecondFraction fraction) {
        // With 5678 ms, three places give 6, 7 and 8, and further places give 0. The sign is
        // dropped because the digits follow a number that may already show it.
        for (std::size_t place = 0; place < fraction.digits; ++place)
            WriteDigit(place < PlaceValues.size() ? std::abs(time_.count()) / PlaceValues[place] % 10 : 0);
    }

    void operator()(AMPMFragment marker) {
        *unit_++ = afternoon_ ? marker.afternoon : marker.morning;
        if (!marker.shortForm) *unit_++ = u'M';
    }

private:
    template <typename Unit>
    std::int64_t Total() const {
        // Division truncates toward zero and the remainder keeps the sign: -90 seconds are -1
        // minute and -30 seconds.
        return time_ / Unit(1);
    }

    std::int64_t HourOfDay() const { return Total<std::chrono::hours>() % 24; }
    // Hour 0 becomes 12, 12 stays 12 and 13 becomes 1.
    std::int64_t ClockHour() const { return twelveHourClock_ ? (HourOfDay() + 11) % 12 + 1 : HourOfDay(); }

    void WriteYear(std::size_t count) {
        const auto year = static_cast<int>(date_.year());
        // 2024 is written as 20 and 24, any other count as 24 alone. Both halves stay below 100,
        // as WriteNumber requires, because the year is below 10000.
        if (count == 4) WriteNumber(year / 100, 2);
        WriteNumber(year % 100, 2);
    }

    void WriteMonth(std::size_t count) {
        const auto month = static_cast<unsigned>(date_.month());
        // Up to two letters give the number, three the short name, four the full name and five the
        // first character of the short name.
        if (count <= 2) return WriteNumber(month, count);
        const std::u16string_view name = (count == 4 ? locale_.months : locale_.abbreviatedMonths)[month - 1];
        Write(count == 5 ? FirstCharacter(name) : name);
    }

    void WriteDay(std::size_t count) {
        if (count <= 2) return WriteNumber(static_cast<unsigned>(date_.day()), count);
        // The encoding counts from Sunday as 0, so the name tables must start with Sunday.
        Write((count == 4 ? locale_.weekdays : locale_.abbreviatedWeekdays)[std::chrono::weekday(day_).c_encoding()]);
    }

    void WriteTime(const TimeFormatFragment& time, std::int64_t total, std::int64_t onClock) {
        // Elapsed totals are never padded, whatever the count.
        if (time.elapsed) return WriteInteger(total);
        WriteNumber(onClock, time.count);
    }

    /// The number is below 100, and the width 1 or 2.
    void WriteNumber(std::int64_t number, std::size_t width) {
        // Negative numbers carry their sign and are not padded: -5 stays "-5" at width 2, and
        // "-59" is the longest.
        if (number < 0) return WriteInteger(number);
        if (width == 2 || number >= 10) WriteDigit(number / 10);
        WriteDigit(number % 10);
    }

    void WriteInteger(std::int64_t number) {
        std::array<char, MostIntegerUnits> digits;
        const auto written = std::to_chars(digits.begin(), digits.end(), number);
        for (const char* digit = digits.data(); digit != written.ptr; ++digit)
            *unit_++ = static_cast<char16_t>(*digit);
    }

    void WriteDigit(std::int64_t digit) { *unit_++ = static_cast<char16_t>(u'0' + digit); }

    void Write(std::u16string_view text) { unit_ = std::ranges::copy(text, unit_).out; }

    // Members are initialised in this order: date_ reads day_, and afternoon_ reads the clock flag
    // and the time, so those must stay ahead.
    char16_t* unit_;
    const UserLocale& locale_;
    bool twelveHourClock_;
    milliseconds time_;
    std::chrono::sys_days day_;
    std::chrono::year_month_day date_;
    /// Only for AM and PM, which set the twelve-hour clock.
    bool afternoon_;
};

// The locale is kept by address and must outlive the formatter. An AM/PM marker usually follows
// the hour that it affects, so hours are written only after the whole section has been seen.
DateTimeFormatter::DateTimeFormatter(const NumberFormatSection& section, const UserLocale& locale) : locale_(&locale) {
    std::size_t fractionDigits = 0;
    bool afterSeconds = false;
    for (const auto& fragment : section) {
        const auto* time = std::get_if<TimeFormatFragment>(&fragment);
        if (time && time->unit <= TimeUnit::Second) {
            fields_.emplace_back(*time);
            needsDate_ |= NeedsDate(*time);
        } else if (const auto* literal = std::get_if<TextFragment>(&fragment); literal && !literal->text.empty()) {
            fields_.emplace_back(literal->isDateSeparator ? std::u16string(1, locale.dateSeparator) : literal->text);
        } else if (Is<DecimalPointFragment>(fragment)) {
            // The locale's decimal point applies directly after seconds; anywhere else the point
            // is plain text.
            fields_.emplace_back(std::u16string(1, afterSeconds ? locale.decimalPoint : u'.'));
        } else if (const auto* marker = std::get_if<AMPMFragment>(&fragment)) {
            fields_.emplace_back(*marker);
            // A half of the day makes no sense for a negative duration, so the marker also rules
            // out negative serials.
            needsDate_ = twelveHourClock_ = true;
        } else if (const auto* digits = std::get_if<DigitPlaceholderFragment>(&fragment);
                   digits && digits->placeholder == PlaceholderKind::Zero) {
            fields_.emplace_back(SecondFraction{digits->count});
            fractionDigits = std::max(fractionDigits, digits->count);
        }
        // Set anew for every fragment, so even one that adds no field separates the seconds from a
        // point.
        afterSeconds = time && time->unit == TimeUnit::Second;
    }
    // One digit rounds to 100 ms, two to 10 ms, three or more to 1 ms.
    if (fractionDigits > 0) resolution_ = PlaceValues[std::min(fractionDigits, PlaceValues.size()) - 1];
    for (const auto& field : fields_)
        mostUnits_ += MostUnits(field);
}

bool DateTimeFormatter::FormatDateTime(std::u16string& out, double serial) const {
    // The limit is tested before the cast below: 1e11 days are 8.64e18 ms, which a 64-bit integer
    // still holds.
    if (fields_.empty() || (serial < 0 && needsDate_) || std::abs(serial) > LargestSerial) return false;

    // Rounded before it is split, or 08:30 stored as 0.35416666 would show as 08:29. Whole days are whole already.
    const double exact = std::abs(serial) * MillisecondsPerDay;
    auto magnitude = static_cast<std::int64_t>(exact);
    if (static_cast<double>(magnitude) != exact) magnitude = std::llround(exact);
    // At a resolution of 100, 5678 ms become 5700. Working on the magnitude rounds halves away
    // from zero for both signs.
    if (resolution_ > 1) magnitude = (magnitude + resolution_ / 2) / resolution_ * resolution_;
    const milliseconds time(serial < 0 ? -magnitude : magnitude);
    // Tested after rounding, which can carry the last moment of 9999 into the next year. The
    // output is still untouched here.
    if (time >= EndOfCalendar) return false;

    const auto start = out.size();
    // The writer holds a raw pointer into this string, so the string must not change size until
    // the last field is written.
    out.resize(start + mostUnits_);
    FieldWriter writer(out.data() + start, *this, time);
    for (const auto& field : fields_)
        std::visit(writer, field);
    out.resize(static_cast<std::size_t>(writer.End() - out.data()));
    return true;
}

std::size_t DateTimeFormatter::MostUnits(const Field& field) const {
    if (const auto* text = std::get_if<std::u16string>(&field)) return text->size();
    if (const auto* fraction = std::get_if<SecondFraction>(&field)) return fraction->digits;
    const auto* time = std::get_if<TimeFormatFragment>(&field);
    if (!time) return 2; // AM or PM
    switch (time->unit) {
    case TimeUnit::Year: return 4;
    case TimeUnit::Month:
        // The longer of both name tables covers every form from three letters up.
        return time->count <= 2 ? 2 : std::max(LongestName(locale_->months), LongestName(locale_->abbreviatedMonths));
    case TimeUnit::Day:
        return time->count <= 2 ? 2
                                : std::max(LongestName(locale_->weekdays), LongestName(locale_->abbreviatedWeekdays));
    // A minute or second of a duration may be negative.
    default: return time->elapsed ? MostIntegerUnits : 3;
    }
}

} // namespace Orvane
