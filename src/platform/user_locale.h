#pragma once

#include <array>
#include <string>

namespace Orvane {

/// What dates and times take from a locale. The defaults are those of the "C" locale; the week starts on Sunday.
struct UserLocale {
    std::array<std::u16string, 7> abbreviatedWeekdays = {u"Sun", u"Mon", u"Tue", u"Wed", u"Thu", u"Fri", u"Sat"};
    std::array<std::u16string, 7> weekdays = {u"Sunday",   u"Monday", u"Tuesday", u"Wednesday",
                                              u"Thursday", u"Friday", u"Saturday"};
    std::array<std::u16string, 12> abbreviatedMonths = {u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun",
                                                        u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};
    std::array<std::u16string, 12> months = {u"January",   u"February", u"March",    u"April",
                                             u"May",       u"June",     u"July",     u"August",
                                             u"September", u"October",  u"November", u"December"};
    /// What the short date format shows between its first fields, when that is punctuation or a space.
    char16_t dateSeparator = u'/';
    char16_t decimalPoint = u'.';
};

/// The user's settings as they are now. What cannot be read keeps its default. The locale of the process is the
/// host's, and is neither consulted nor changed.
UserLocale ReadUserLocale();

} // namespace Orvane
