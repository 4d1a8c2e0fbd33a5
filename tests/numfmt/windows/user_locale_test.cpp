/*
 * Compares the engine's day names, month names and date separator with what GetDateFormatW gives
 * for the current user, so nothing here depends on one language.
 */
#include "numfmt/engine.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <array>

namespace Orvane {
namespace {

std::u16string SystemText(const SYSTEMTIME& date, const wchar_t* picture) {
    std::array<wchar_t, 200> text{};
    GetDateFormatW(LOCALE_USER_DEFAULT, 0, &date, picture, text.data(), static_cast<int>(text.size()));
    return reinterpret_cast<const char16_t*>(text.data());
}

TEST(UserLocale, NamesAreThoseOfTheSystem) {
    NumberFormatEngine::Instance().Reset();

    // The firsts of the months of 2024 fall on all seven weekdays.
    SYSTEMTIME date{};
    date.wYear = 2024;
    date.wDay = 1;
    for (const int serial : {45292, 45323, 45352, 45383, 45413, 45444, 45474, 45505, 45536, 45566, 45597, 45627}) {
        // The month starts at 0 and is raised before use, which pairs serial 45292 with January.
        ++date.wMonth;
        EXPECT_EQ(FormatValue(serial, u"ddd dddd", false), SystemText(date, L"ddd dddd"));
        EXPECT_EQ(FormatValue(serial, u"mmm mmmm", false), SystemText(date, L"MMM MMMM"));
    }

    // A null picture asks for the user's short date, whose first non-digit is the separator.
    const auto shortDate = SystemText(date, nullptr);
    EXPECT_EQ(FormatValue(45292, u"d/", false).back(), shortDate.at(shortDate.find_first_not_of(u"0123456789")));
}

} // namespace
} // namespace Orvane
