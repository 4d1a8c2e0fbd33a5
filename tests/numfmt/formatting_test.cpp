/*
 * Checks the text that number codes give for values, through three ways in: the engine's
 * FormatValue, the exported functions that a host calls, and the formatting of cell texts in a
 * resolved format. Most cases are tables of code, value and expected text. The engine is one
 * shared instance with a locale, so the fixture resets it before each of its tests. A code that is
 * unusable, or cannot show the value, falls back to the general format, which many of the tables
 * rely on.
 */
#include "base/number_text.h"
#include "numfmt/engine.h"
#include "support/host.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace Orvane {
namespace {

using Testing::Repeat;

constexpr double Infinity = std::numeric_limits<double>::infinity();
// Days are counted from 1899-12-30, and the fraction is the time of day: adding 0.5 gives noon.
constexpr double NewYear2024 = 45292;

class Formatting : public testing::Test {
protected:
    struct Case {
        std::u16string_view code;
        double value;
        std::u16string_view text;
    };

    // Runs before each test of the fixture, so a locale set by one of them does not reach the
    // next.
    Formatting() { UseLocale({}); }

    static void UseLocale(const UserLocale& locale) { NumberFormatEngine::Instance().Reset(locale); }

    static void ExpectTexts(std::initializer_list<Case> cases) {
        // A failure prints only the first 40 units of the code, since some codes here have
        // hundreds of thousands.
        for (const auto& [code, value, text] : cases)
            EXPECT_EQ(FormatValue(value, code, false), text) << testing::PrintToString(code.substr(0, 40)) << value;
    }
};

TEST_F(Formatting, GeneralHasTenSignificantDigits) {
    ExpectTexts({
        {u"", 1234.5, u"1234.5"},
        {u"", 0.1 + 0.2, u"0.3"},
        {u"", -2.0 / 3, u"-0.6666666667"},
        {u"", 0, u"0"},
        {u"", -0.0, u"0"},
        {u"", -9999999999, u"-9999999999"},
        {u"", 9999999999.5, u"1e+10"},
        {u"", 1e10, u"1e+10"},
        {u"", 12345678901, u"1.23456789e+10"},
        {u"", 0.0001, u"0.0001"},
        {u"", 0.00001, u"1e-05"},
        {u"", -1.234567891e-300, u"-1.234567891e-300"},
        {u"0.0x", 2, u"2"},
        {u"@", 2.5, u"2.5"},
        {u"\"text\"", 2.5, u"2.5"},
    });
}

struct FormulaCase {
    const char16_t* formula;
    const char16_t* code;
    std::u16string_view text;
};

/// What the host is shown for each formula's result in its code.
void ExpectFormulaResults(std::initializer_list<FormulaCase> cases) {
    for (const auto& [formula, code, text] : cases) {
        SCOPED_TRACE(testing::PrintToString(formula) + " in " + testing::PrintToString(code));
        BSTR out = nullptr;
        // The formulas refer to no cells, so a table of one cell without values is enough.
        EXPECT_EQ(GetFormulaResult(0, Testing::HostText(formula), Testing::HostText(code), 1, 1, nullptr, 0, &out),
                  ORVANE_OK);
        EXPECT_EQ(Testing::TakeString(out), text);
    }
}

// The value is first brought to 15 significant digits and then rounded to the code's places. The
// double nearest to 2.675 lies slightly below it, and rounding that directly would give 2.67; its
// 15-digit decimal is exactly 2.675 and gives 2.68. Digits after the fifteenth show as zeros, as
// in 123456789012346000. The sign survives rounding to zero: -0.4 gives -0.
TEST(NumberCodes, RoundTheFifteenDigitDecimalHalfAwayFromZero) {
    ExpectFormulaResults({
        {u"43.625", u"0.00", u"43.63"},
        {u"-43.625", u"0.00", u"-43.63"},
        {u"44.275", u"#,##0.00", u"44.28"},
        {u"0.2395", u"0.0%", u"24.0%"},
        {u"1.005", u"0.00", u"1.01"},
        {u"2.675", u"0.00", u"2.68"},
        {u"ROUND(2.675,2)", u"0.00", u"2.68"},
        {u"0.125", u"0.00", u"0.13"},
        {u"347.99232604148267", u"0.000000000000000", u"347.992326041483000"},
        {u"0.1", u"0.00000000000000000000", u"0.10000000000000000000"},
        {u"123456789012345678", u"0", u"123456789012346000"},
        {u"9223372036854775808", u"#,##0", u"9,223,372,036,854,780,000"},
        {u"3.14159", u"0.00", u"3.14"},
        {u"0.999", u"0.00", u"1.00"},
        {u"999.999", u"#,##0.00", u"1,000.00"},
        {u"2.5", u"0", u"3"},
        {u"-2.5", u"0", u"-3"},
        {u"-0.4", u"0", u"-0"},
        {u"0.005", u"0.00", u"0.01"},
        {u"0.00049", u"0.000", u"0.000"},
    });
}

// Its ten digits come from the same decimal as those of the codes, and it writes them as "%.10g" would.
TEST(GeneralFormat, RoundsTheFifteenDigitDecimalToTenDigits) {
    ExpectFormulaResults({
        {u"12345678.905", u"", u"12345678.91"},
        {u"12345678.905", u"0.000", u"12345678.905"},
        {u"-12345678.905", u"", u"-12345678.91"},
        {u"1234567890.5", u"", u"1234567891"},
        {u"47422574905", u"", u"4.742257491e+10"},
        {u"0.000012345678905", u"", u"1.234567891e-05"},
        {u"9999999999.5", u"", u"1e+10"},
        {u"0.99999999995", u"", u"1"},
        {u"0.000099999999995", u"", u"0.0001"},
        {u"12345.67890123", u"", u"12345.6789"},
        {u"0.1+0.2", u"", u"0.3"},
        {u"-2/3", u"", u"-0.6666666667"},
        {u"-1E-300*1.5", u"", u"-1.5e-300"},
        {u"1E+300*1.5", u"", u"1.5e+300"},
        {u"PRODUCT(-1,0)", u"", u"0"},
        {u"-0.000000001/3", u"", u"-3.333333333e-10"},
    });

    // Where the eleventh digit is not 4 or 5, the binary value rounds to the same ten digits, which must be written as
    // the C library writes them.
    std::mt19937_64 random(19);
    // Odd rounds take exponents from -15 to 15, around the points where the notation changes; even
    // rounds take -290 to 299, which stays clear of overflow and of subnormal values. The fixed
    // seed repeats the same cases in each run.
    for (int n = 0; n < 5000; ++n) {
        auto digits = std::to_string(10'000'000'000'000 + random() % 90'000'000'000'000);
        // Keeps between 1 and 14 of the digits, so numbers shorter than the ten shown digits occur
        // too.
        digits.resize(1 + random() % digits.size());
        if (digits.size() > 10 && (digits[10] == '4' || digits[10] == '5')) digits[10] = '0';
        const auto power = n % 2 ? static_cast<int>(random() % 31) - 15 : static_cast<int>(random() % 590) - 290;
        const auto text = (n % 3 ? "0." : "-0.") + digits + 'e' + std::to_string(power);

        double value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        std::array<char, 32> expected;
        // The general format with precision 10 is defined to write what "%.10g" does in the C
        // locale. No terminator is written, so the end pointer is needed for the length.
        const auto end = std::to_chars(expected.begin(), expected.end(), value, std::chars_format::general, 10).ptr;
        const std::u16string host(text.begin(), text.end());
        BSTR out = nullptr;
        // With neither formula nor code, the value passed in is shown in the general format. Its
        // size includes the terminator.
        ASSERT_EQ(GetFormulaResult(0, nullptr, nullptr, 1, 1, Testing::HostText(host),
                                   static_cast<std::uint32_t>(host.size() + 1), &out),
                  ORVANE_OK);
        ASSERT_EQ(Testing::TakeString(out), std::u16string(expected.data(), end)) << text;
    }
}

// A comma between placeholders before the point groups by thousands wherever it stands, so
// 0,000000 gives 0,001,234. Directly after the last placeholder it divides by 1000 instead: two of
// them turn 1234567890 into 1,234.6. After a space, as in "0 ,", it groups again, and between
// decimals it does nothing. Each percent sign multiplies by 100, so 0.5 in 0%0% is 5000. A point
// with no decimals to show is dropped.
TEST_F(Formatting, PlaceholdersPadGroupAndScale) {
    ExpectTexts({
        {u"000", 7, u"007"},
        {u"00.0", 3.14, u"03.1"},
        {u"#.##", 2, u"2"},
        {u"#.##", 0.05, u"0.05"},
        {u"0.0?#", 2.25, u"2.25"},
        {u"0.0?#", 2, u"2.0"},
        {u".00", 0.5, u".50"},
        {u".00", 1.5, u"1.50"},
        {u"#,##0", 123, u"123"},
        {u"#,##0", 1234567.89, u"1,234,568"},
        {u"0,000000", 1234, u"0,001,234"},
        {u"0 ,", 1234, u"1,234 "},
        {u"0.0,0", 1234, u"1234.00"},
        {u"0,\"K\"", 1234567, u"1235K"},
        {u"#,##0.0,,", 1234567890, u"1,234.6"},
        {u"0.00%", 0.1234, u"12.34%"},
        {u"0%0%", 0.5, u"5000%"},
    });
}

// Negative values and zero use the first section too, with a minus sign directly before the digits
// and after any leading text. Colours, conditions, fill (* and its character) and padding (_ and
// its character) show nothing, while a currency symbol in brackets does. What stands between
// placeholders is lost: # ?/? shows 3.75 as the whole number 4. Without placeholders only the text
// remains, even for -1.
TEST_F(Formatting, OnlyTextAroundThePlaceholdersOfTheFirstSectionShows) {
    ExpectTexts({
        {u"$#,##0.00", -1234.5, u"$-1,234.50"},
        {u"#,##0 \"€\"", 1234.5, u"1,235 €"},
        {u"[Red][>5][$€-407]* 0_)\\x@", 1, u"€1x"},
        {u"# ?/?", 3.75, u"4"},
        {u"0.00E+00", 12345.678, u"12345.68"},
        {u"0;(0);\"nil\"", -1, u"-1"},
        {u"\"none\"%", -1, u"none%"},
        {u";0", 1, u""},
    });
}

TEST_F(Formatting, NonFiniteValuesAreRejectedOrShownInGeneral) {
    // 1e308 is finite, but the percent sign scales it beyond the range of a double, so it appears
    // unscaled and without the dollar sign.
    ExpectTexts({{u"0.00", -Infinity, u"-inf"}, {u"h:mm", std::nan(""), u"nan"}, {u"$0%", 1e308, u"1e+308"}});
    for (const double value : {Infinity, std::nan("")}) {
        const auto format = [&] {
            // With true as the last argument a non-finite value ends in a status; with false, as
            // in the other calls here, it is written as text.
            FormatValue(value, u"", true);
            return FilterStatus::Ok;
        };
        EXPECT_EQ(StatusOf(format), FilterStatus::EvaluationFailed);
    }
}

// Serial 39845 is Sunday, 2009-02-01. An AM/PM marker switches the hours to twelve even when it
// comes before them, and midnight and noon are both hour 12. In the last code everything but yy
// shows nothing.
TEST_F(Formatting, DatesAndTimesShowEachUnit) {
    ExpectTexts({
        {u"yy yyyy m mm mmm mmmm mmmmm", 39845, u"09 2009 2 02 Feb February F"},
        {u"d dd ddd dddd", 39845, u"1 01 Sun Sunday"},
        {u"h:m:s hh:mm:ss", NewYear2024 + 3723.0 / 86400, u"1:2:3 01:02:03"},
        {u"h:mm AM/PM", NewYear2024 + 0.5, u"12:00 PM"},
        {u"AM/PM h", NewYear2024, u"AM 12"},
        {u"h:mm A/P", NewYear2024 + 0.75, u"6:00 P"},
        {u"[$-409]ggeeb2yy_)", NewYear2024, u"24"},
    });
}

/// Codes that the host validates, with what it is shown for 45000.5 (2023-03-15 12:00) in each.
void ExpectShownAtNoon(std::initializer_list<std::pair<const char16_t*, std::u16string_view>> cases) {
    for (const auto& [code, text] : cases) {
        std::uint32_t position = 77;
        EXPECT_EQ(ValidateNumberFormat(Testing::HostText(code), &position), ORVANE_OK) << testing::PrintToString(code);
        ExpectFormulaResults({{u"45000.5", code, text}});
    }
}

TEST_F(Formatting, ADateOrTimeShowsItsCommas) {
    ExpectShownAtNoon({
        {u"d, mmm", u"15, Mar"},
        {u"ddd, d mmm yyyy", u"Wed, 15 Mar 2023"},
        {u"[$-409]mmmm d, yyyy;@", u"March 15, 2023"},
        {u"h:mm,ss", u"12:00,00"},
        {u"#,##0", u"45,001"},
        {u"0.0,", u"45.0"},
    });
}

TEST_F(Formatting, TheDateCodesThatSpreadsheetsWriteShowTheirDates) {
    ExpectShownAtNoon({
        {u"[$-F800]dddd, mmmm dd, yyyy", u"Wednesday, March 15, 2023"},
        {u"[$-409]mmmm d, yyyy;@", u"March 15, 2023"},
        {u"ddd, d mmm yyyy", u"Wed, 15 Mar 2023"},
        {u"mmm d, yyyy h:mm AM/PM", u"Mar 15, 2023 12:00 PM"},
        {u"d, mmm", u"15, Mar"},
        {u"YYYY-MM-DD", u"2023-03-15"},
        {u"DD/MM/YYYY HH:MM:SS", u"15/03/2023 12:00:00"},
        {u"MMM D, YYYY", u"Mar 15, 2023"},
        {u"Mmmm", u"March"},
        {u"h:mm am/pm", u"12:00 PM"},
        {u"h:mm a/p", u"12:00 p"},
        {u"#,##0", u"45,001"},
        {u"0.0,", u"45.0"},
    });
}

// Elapsed units count from day zero: 45000.5 * 24 = 1080012 hours. AM/PM comes out in capitals
// however it is written, while A/p shows the letter as the code has it, here p, and a/P shows P.
TEST_F(Formatting, CapitalsCountAsTheirLettersAndAPShowsItsOwn) {
    ExpectShownAtNoon({
        {u"[H]:Mm [MM] [sS]", u"1080012:00 64800720 3888043200"},
        {u"HH:mm:Ss", u"12:00:00"},
        {u"Am/pM A/p a/P", u"PM p P"},
        {u"yYyY mMmMm", u"2023 M"},
    });
}

// The time is 00:07 on January 1, so 07 tells minutes and 01 the month. Quoted text between h and
// mm does not part them, nor does the end of a section before ss. A point or a day after the hour
// does, and mm is then the month. Three letters name the month even next to seconds.
TEST_F(Formatting, AnMIsMinutesNextToHoursOrSeconds) {
    const double time = NewYear2024 + 7.0 / 1440;
    ExpectTexts({
        {u"h \"h\" mm", time, u"0 h 07"},
        {u"mm:ss", time, u"07:00"},
        {u"mm;ss", time, u"07"},
        {u"mmm:ss", time, u"Jan:00"},
        {u"h.mm", time, u"0.01"},
        {u"h d mm", time, u"0 1 01"},
    });
}

TEST_F(Formatting, EveryWholeMinuteOfADayShowsAsItself) {
    const auto twoDigits = [](int number) {
        return std::u16string{static_cast<char16_t>(u'0' + number / 10), static_cast<char16_t>(u'0' + number % 10)};
    };
    // Only multiples of 45 minutes are exact binary fractions of a day. The others may lie just
    // below their minute, and cutting them off would show the minute before with 59 seconds.
    for (int minute = 0; minute < 1440; ++minute)
        ASSERT_EQ(FormatValue(NewYear2024 + minute / 1440.0, u"hh:mm:ss", false),
                  twoDigits(minute / 60) + u':' + twoDigits(minute % 60) + u":00");
}

// The first serial is 0.000694 * 86400 = 59.9616 seconds past midnight. Times are rounded to
// milliseconds, hence 59.96200 with five decimals. Plain ss then cuts to 59, while one decimal
// rounds to 60.0 and carries into the minute. The last case lies 0.4 ms before midnight and so
// rounds into the new year.
TEST_F(Formatting, FractionsOfASecondRoundWithCarry) {
    ExpectTexts({
        {u"ss", 45292.000694, u"59"},
        {u"ss.000", 45292.000694, u"59.962"},
        {u"ss.00000", 45292.000694, u"59.96200"},
        {u"ss.00#", 45292.000694, u"59.96"},
        {u"mmss.0", 45292.000694, u"0100.0"},
        {u"hh:mm:ss", 45292.354166666664, u"08:30:00"},
        {u"yyyy-mm-dd hh:mm:ss", NewYear2024 - 0.0004 / 86400, u"2024-01-01 00:00:00"},
    });
}

// 1900 has no February 29 here: serial 60 is February 28 and 61 is March 1. The last moment of
// 9999 rounds up to midnight, which is past the calendar, so the serial itself is shown, rounded
// to 2958466.
TEST_F(Formatting, TheCalendarRunsFromDayZeroToTheYear9999) {
    ExpectTexts({
        {u"ddd yyyy-mm-dd", 0, u"Sat 1899-12-30"},
        {u"yyyy-mm-dd", 60, u"1900-02-28"},
        {u"yyyy-mm-dd", 61, u"1900-03-01"},
        {u"yyyy-mm-dd", 20000, u"1954-10-03"},
        {u"h:mm", 0.5, u"12:00"},
        {u"yyyy-mm-dd", 2958465.5, u"9999-12-31"},
        {u"yyyy-mm-dd", 2958465.999999999, u"2958466"},
        {u"[h]", 1e300, u"1e+300"},
    });
}

// A bracketed unit holds the whole time, 1.75 * 24 = 42 hours, and is not padded, so [hh] gives 6.
// Without brackets mm is the minute within the hour. The total of seconds goes beyond a signed
// 32-bit integer.
TEST_F(Formatting, ElapsedUnitsShowTotals) {
    ExpectTexts({
        {u"[h]:mm:ss", 1.75, u"42:00:00"},
        {u"[hh]:mm:ss", 1.75, u"42:00:00"},
        {u"[hh]", 0.25, u"6"},
        {u"[h]", 0.5, u"12"},
        {u"mm:ss", 1.75, u"00:00"},
        {u"[m] [mm]", 1.75, u"2520 2520"},
        {u"[s]", NewYear2024, u"3913228800"},
    });
}

// Negative serials have no date or time of day, but elapsed time works for them, with a sign on
// each unit: 36 hours and 5 minutes below zero is -36:-5:00. Totals too large to count, and codes
// that would show nothing, give the general text.
TEST_F(Formatting, WithoutADateOrAnythingToShowASerialIsGeneral) {
    ExpectTexts({
        {u"\"on \"d", -1.5, u"-1.5"},
        {u"h:mm", -0.5, u"-0.5"},
        {u"[h] A/P", -0.5, u"-0.5"},
        {u"[h]:mm:ss", -1.5 - 5.0 / 1440, u"-36:-5:00"},
        {u"[h]", -1e300, u"-1e+300"},
        {u";mm", 1.5, u"1.5"},
        {u"\"\"e", 1.5, u"1.5"},
    });
}

TEST_F(Formatting, OnlyDatesAndTimesFollowTheLocale) {
    ExpectTexts({{u"m/d/yy", NewYear2024, u"1/1/24"}});

    // A slash between two date units becomes the separator, even after a backslash. It stays a
    // slash when quoted or when an hour or minute stands before or after it. The decimal point is
    // replaced only before fractions of a second, so #,##0.00 keeps its own signs.
    UserLocale locale{.dateSeparator = u'.', .decimalPoint = u','};
    locale.months[0] = u"Tháng Một";
    // Five m show the first character of the abbreviated name. This one takes two UTF-16 units,
    // which must not be split.
    locale.abbreviatedMonths[0] = u"\U0001E905\U0001E92D";
    UseLocale(locale);
    ExpectTexts({
        {u"m/d/yy", NewYear2024, u"1.1.24"},
        {uR"(d\/d"/"d/ h/mm/)", NewYear2024, u"1.1/1/ 0/00/"},
        {u"d.ss.0", NewYear2024, u"1.00,0"},
        {u"mmmm mmmmm", NewYear2024, u"Tháng Một \U0001E905"},
        {u"#,##0.00", 1234.5, u"1,234.50"},
    });
    // The converted code keeps its slash; the separator comes in only when a value is shown.
    EXPECT_EQ(ToHostNumberFormat(u"m/d/yy"), u"m/d/yy");
}

// The commas divide 1e308 down to zero, while the percent signs overflow even 2, which is then
// shown unscaled.
TEST_F(Formatting, HugeCodesGiveTheirTexts) {
    constexpr std::size_t Count = 100'000;
    ExpectTexts({
        {u"0." + Repeat(u"#?", Count), 0.375, u"0.375"},
        {u"0." + Repeat(u"0", Count), 0.5, u"0.5" + Repeat(u"0", Count - 1)},
        {u"0" + Repeat(u",", Count), 1e308, u"0"},
        {u"0" + Repeat(u"%", Count), 2, u"2"},
        {Repeat(u"eb1\"\"", Count) + u"d", NewYear2024, u"1"},
    });
    EXPECT_EQ(FormatValue(std::numeric_limits<double>::max(), u"0", false).size(), 309U);
    // The smallest double is shown by its shortest decimal, 5e-324: 323 zeros after the point,
    // then the 5.
    EXPECT_EQ(FormatValue(0x1p-1074, u"0." + Repeat(u"#", Count), false), u"0." + Repeat(u"0", 323) + u'5');
}

// A leading space makes " 12" a text, and 1e999 is too large for a double, so both are appended
// unchanged. A null format stands for the general one, which drops the last zero of -1.50.
TEST_F(Formatting, ACellTextIsAppendedAndFormattedOnlyWhenItIsANumber) {
    const auto* format = ResolveNumberFormat(u"0.0");
    std::u16string out;
    for (const auto* text : {u"2", u"abc", u" 12", u"1e999"})
        FormatCellValue(out, text, format);
    FormatCellValue(out, u"-1.50", nullptr);
    EXPECT_EQ(out, u"2.0abc 121e999-1.5");
}

// Whole numbers in the general format, and short decimals in codes that do not scale, take shortcuts past reading or
// writing the value, which must not show.
TEST_F(Formatting, ACellTextShowsAsItsValueDoes) {
    std::vector<std::u16string> texts = {u"0",   u"-0",   u"00",  u"+7",    u"-",     u"",       u"-007",
                                         u"1e3", u"12.0", u"-.5", u"-0.00", u"0.005", u"+2.675", u"999999999999.995"};
    // Scaled values at or next to a halfway point, and decimals of more digits than a double holds.
    for (const auto* text : {u"0.00125", u"-0.00125", u"0.001249999999999999", u"0.001250000000000001", u"0.0000005",
                             u"12.344999999999999", u"0.1234567890123456789", u"9999999999999999999",
                             u"1234567890123456.5", u"0.00000000000000000001"})
        texts.emplace_back(text);
    // 9999999999 is the largest whole number that the general format writes out, and the next
    // becomes 1e+10, so both sides of that limit are tried.
    for (const std::int64_t magnitude : {1LL, 9LL, 10LL, 99999LL, 1000000000LL, 9999999999LL, 10000000000LL}) {
        for (const std::int64_t number : {magnitude, -magnitude, magnitude + 1, magnitude - 1}) {
            const auto digits = std::to_string(number);
            texts.emplace_back(digits.begin(), digits.end());
        }
    }
    std::mt19937_64 random(3);
    for (int n = 0; n < 2000; ++n) {
        auto digits = std::to_string(random() % 10'000'000'000'000'000);
        digits.resize(1 + random() % digits.size());
        // The point may land before the first digit or after the last one.
        digits.insert(random() % (digits.size() + 1), 1, '.');
        texts.emplace_back(digits.begin(), digits.end());
        texts.push_back(u'-' + texts.back());
    }

    for (const auto* code : {u"", u"@", u"0", u"#,##0.00", u"0.00%", u"0.0,", u"\"x\"", u"0.0;(0.0)", u"yyyy-mm-dd"}) {
        const auto* format = ResolveNumberFormat(code);
        for (const auto& text : texts) {
            std::u16string shown;
            FormatCellValue(shown, text, format);
            std::u16string expected;
            // Reading the text and formatting its value takes no shortcut for the text, so it
            // serves as the reference. A text that cannot be read must come out as it is.
            if (const auto value = ParseDouble(text))
                FormatCellValue(expected, *value, format);
            else
                expected = text;
            ASSERT_EQ(shown, expected) << testing::PrintToString(code) << testing::PrintToString(text);
        }
    }
}

TEST_F(Formatting, AResolvedFormatOutlivesItsCodeAndLaterParses) {
    // The string with the code is destroyed at the end of this statement, so the format must not
    // refer to it.
    const auto* format = ResolveNumberFormat(std::u16string(u"[$CHF-807] #,##0"));
    for (std::size_t count = 1; count < 100; ++count)
        ResolveNumberFormat(Repeat(u"0", count));
    // After 99 other codes the same code must still give the same pointer, since callers hold on
    // to it.
    EXPECT_EQ(ResolveNumberFormat(u"[$CHF-807] #,##0"), format);

    std::u16string out;
    FormatCellValue(out, u"1000", format);
    EXPECT_EQ(out, u"CHF 1,000");

    // These two collide under the usual multiply-by-31 hash.
    EXPECT_NE(ResolveNumberFormat(u"mm"), nullptr);
    // 109 * 31 + 109 and 110 * 31 + 78 are both 3488, so a lookup by such a hash alone would
    // return the format of mm.
    EXPECT_EQ(ResolveNumberFormat(u"nN"), nullptr);
}

} // namespace
} // namespace Orvane
