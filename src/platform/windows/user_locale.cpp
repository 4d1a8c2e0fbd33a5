/*
 * Reads the names, the date separator and the decimal point of the current user's locale from
 * Windows. ReadUserLocale starts with the defaults of UserLocale and replaces a name or the
 * decimal point only when its setting was read, so a failure costs just that value.
 */
#include "platform/user_locale.h"

#include <windows.h>

#include <span>
#include <utility>

namespace Orvane {
namespace {

constexpr int LongestName = 80;
constexpr int LongestShortDateFormat = 16;

/// Empty when the setting cannot be read, or does not fit `Capacity` units with its NUL.
template <int Capacity = LongestName>
std::u16string ReadSetting(LCTYPE setting) {
    std::array<wchar_t, Capacity> units;
    const int count = GetLocaleInfoW(LOCALE_USER_DEFAULT, setting, units.data(), Capacity);
    // The count includes the NUL: for Mon it is 4, and 3 units are kept.
    return count > 0 ? std::u16string(units.begin(), units.begin() + count - 1) : std::u16string();
}

// Relies on the settings for successive names having successive numbers.
void ReadNames(LCTYPE setting, std::span<std::u16string> names) {
    for (auto& name : names)
        if (auto text = ReadSetting(setting++); !text.empty()) name = std::move(text);
}

/// The system's week starts on Monday.
void ReadWeekdays(LCTYPE monday, std::span<std::u16string, 7> names) {
    // Monday to Saturday go to places 1 to 6, and the seventh setting, Sunday, to place 0.
    ReadNames(monday, names.last<6>());
    ReadNames(monday + 6, names.first<1>());
}

char16_t GetDateSeparator() {
    const auto format = ReadSetting<LongestShortDateFormat>(LOCALE_SSHORTDATE);
    // For dd.MM.yyyy this finds the full stop at index 2. An unreadable format is empty and so
    // gives the slash.
    const auto at = format.find_first_not_of(u"dMyg");
    return at == format.npos ? u'/' : format[at];
}

} // namespace

UserLocale ReadUserLocale() {
    UserLocale locale;
    ReadWeekdays(LOCALE_SABBREVDAYNAME1, locale.abbreviatedWeekdays);
    ReadWeekdays(LOCALE_SDAYNAME1, locale.weekdays);
    ReadNames(LOCALE_SABBREVMONTHNAME1, locale.abbreviatedMonths);
    ReadNames(LOCALE_SMONTHNAME1, locale.months);
    locale.dateSeparator = GetDateSeparator();
    if (const auto point = ReadSetting(LOCALE_SDECIMAL); !point.empty()) locale.decimalPoint = point.front();
    return locale;
}

} // namespace Orvane
