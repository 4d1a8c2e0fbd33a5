#include "numfmt/engine.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <initializer_list>
#include <utility>

// While LOCPATH is set, the C library's newlocale loses its own copy of that path.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:argz_add_sep";
}

namespace Orvane {
namespace {

constexpr const char* German = "de_DE.ISO-8859-1";
constexpr const char* Japanese = "ja_JP.EUC-JP";
constexpr const char* JapaneseInUtf8 = "ja_JP.UTF-8";

/// Sunday, 3 March 2024, as a user with just these locale variables sees it.
std::u16string ShownWith(std::initializer_list<std::pair<const char*, const char*>> variables,
                         std::u16string_view code = u"ddd dddd mmm mmmm d/yy ss.0") {
    setenv("LOCPATH", ORVANE_TEST_LOCALES, 1);
    for (const char* name : {"LC_ALL", "LC_TIME", "LC_NUMERIC", "LC_CTYPE", "LANG"})
        unsetenv(name);
    for (const auto& [name, value] : variables)
        setenv(name, value, 1);

    NumberFormatEngine::Instance().Reset();
    return FormatValue(45354, code, false);
}

TEST(UserLocale, ComesFromTheEnvironmentInAnyCodeset) {
    EXPECT_EQ(ShownWith({{"LANG", German}}), u"So Sonntag Mär März 3.24 00,0");
    EXPECT_EQ(ShownWith({{"LC_ALL", Japanese}, {"LC_TIME", German}}), u"日 日曜日 3月 3月 3/24 00.0");
    EXPECT_EQ(ShownWith({{"LC_ALL", ""}, {"LC_TIME", German}, {"LANG", Japanese}}), u"So Sonntag Mär März 3.24 00.0");
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
}

TEST(UserLocale, SeparatesDatesWithPunctuationOrASpaceOnly) {
    // Japanese dates write the words for year and month between their fields.
    const std::pair<const char*, std::u16string_view> cases[] = {
        {German, u"3.3.24"},
        {Japanese, u"3/3/24"},
        {JapaneseInUtf8, u"3/3/24"},
        {"ar_EG.UTF-8", u"3 3 24"},
    };
    for (const auto& [locale, shown] : cases)
        EXPECT_EQ(ShownWith({{"LANG", locale}}, u"m/d/yy"), shown) << locale;
}

TEST(UserLocale, FallsBackToC) {
    EXPECT_EQ(ShownWith({}), u"Sun Sunday Mar March 3/24 00.0");
    EXPECT_EQ(ShownWith({{"LANG", "xx_XX.UTF-8"}}), u"Sun Sunday Mar March 3/24 00.0");
}

} // namespace
} // namespace Orvane
