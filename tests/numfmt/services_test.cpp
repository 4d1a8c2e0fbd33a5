/*
 * Checks the services built on the parser and the engine: validation, the lists of supported and
 * built-in codes, the conversion to the host's form, and the search for a number in free text.
 * FormatFirstValue joins them, as it reads a number from the first of several strings and shows it
 * in a code. Results are mostly checked by what FormatValue or an import then displays, so a code
 * that is merely well formed is not enough.
 */
#include "frame/number_format_workers.h"
#include "numfmt/engine.h"
#include "numfmt/format_tables.h"
#include "numfmt/lenient_number.h"
#include "support/host.h"
#include "support/import.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace Orvane {
namespace {

using namespace std::literals;
using namespace Testing;

using Verdict = std::pair<int, std::uint32_t>;

Verdict Validate(const char16_t* code) {
    // A start value that no case expects proves that the function writes the position itself, on
    // success and for a null code as well.
    std::uint32_t position = 77;
    const auto status = ValidateNumberFormat(HostText(code), &position);
    return {status, position};
}

TEST(ValidateNumberFormat, AnswersWithAStatusAndAPosition) {
    EXPECT_EQ(Validate(u""), Verdict(ORVANE_OK, 0));
    EXPECT_EQ(Validate(u"0.00"), Verdict(ORVANE_OK, 0));
    EXPECT_EQ(Validate(u"0.0x"), Verdict(ORVANE_SYNTAX_ERROR, 3));
    EXPECT_EQ(Validate(u"yyy"), Verdict(ORVANE_SYNTAX_ERROR, 0));
    EXPECT_EQ(Validate(u"[>0][Red]0"), Verdict(ORVANE_SYNTAX_ERROR, 5));
    EXPECT_EQ(Validate(u"0 mm"), Verdict(ORVANE_SYNTAX_ERROR, 2));
    // The run is stored only once the "b" is read; the position is still that of its first letter.
    EXPECT_EQ(Validate(u"dyb1"), Verdict(ORVANE_SYNTAX_ERROR, 1));
    // A null code is a plain failure and not a syntax error. The same goes for a null position
    // pointer, even with a valid code.
    EXPECT_EQ(Validate(nullptr), Verdict(ORVANE_FAILED, 0));
    EXPECT_EQ(ValidateNumberFormat(HostText(u"0"), nullptr), ORVANE_FAILED);
}

TEST(GetSupportedNumberFormats, ListsSeventeenWorkingCodes) {
    const auto codes = TakeStringList(GetSupportedNumberFormats());
    ASSERT_TRUE(codes);
    const std::vector<std::u16string> listed = {
        u"0",       u"0.00",     u"#.#",     u"#.##",      u"#,##0",       u"#,##0.00",
        u"#,###.#", u"#,###.##", u"$#,##0",  u"$#,##0.00", u"#,##0 \"€\"", u"#,##0.00 \"€\"",
        u"0%",      u"0.00%",    u"0,\"K\"", u"0,,\"M\"",  u"0,,,\"B\"",
    };
    EXPECT_EQ(*codes, listed);
    std::u16string shown;
    // "0" rounds 1234.5 up to 1235 and "0%" multiplies it by 100. Each comma behind the last digit
    // divides by 1000, so one leaves 1.2345, shown as 1K, and two or three leave less than a half,
    // shown as 0.
    for (const auto& code : *codes)
        shown += FormatValue(1234.5, code, false) + u'|';
    EXPECT_EQ(shown, u"1235|1234.50|1234.5|1234.5|1,235|1,234.50|1,234.5|1,234.5|$1,235|$1,234.50|1,235 €|1,234.50 €|"
                     u"123450%|123450.00%|1K|0M|0B|");
}

TEST(BuiltInNumberFormats, AreValidAndFoundById) {
    for (const auto& entry : BuiltInNumberFormatTable) {
        EXPECT_EQ(ValidateNumberFormatCode(entry.code), std::nullopt) << entry.numFmtId;
        // Compares addresses, so the lookup must return the table's own entry, and an id that
        // occurs twice would fail for one of its entries.
        EXPECT_EQ(FindBuiltInNumberFormat(entry.numFmtId), &entry);
    }
    EXPECT_EQ(FindBuiltInNumberFormat(0), nullptr);
    EXPECT_EQ(FindBuiltInNumberFormat(23), nullptr);
}

TEST(BuiltInNumberFormats, ShowTheTimesOfImportedCells) {
    // The value has no whole days, and day 0 is 30 December 1899. Its fraction times 86400 is
    // 48655.2 seconds, or 13:30:55.2. "mm" means the month in "mm-dd-yy" but the minutes next to
    // hours or seconds.
    const struct {
        int id;
        std::u16string_view code;
        std::u16string_view text;
    } cases[] = {
        {14, u"mm-dd-yy", u"12-30-99"}, {22, u"m/d/yy h:mm", u"12/30/99 13:30"},
        {45, u"mm:ss", u"30:55"},       {46, u"[h]:mm:ss", u"13:30:55"},
        {47, u"mm:ss.0", u"30:55.2"},
    };
    for (const auto& [id, code, text] : cases) {
        // 13:30:55.2 on the first day.
        const auto cell = ImportTable(Workbook{
                                          .sheet = SheetData("<row><c><v>0.5631388889</v></c></row>"),
                                          .styles = "<cellXfs><xf numFmtId='" + std::to_string(id) + "'/></cellXfs>",
                                      })
                              .rows[0][0];
        EXPECT_EQ(cell.text, text) << id;
        EXPECT_EQ(cell.numberFormat, code) << id;
    }
}

TEST(ToHostNumberFormat, KeepsWhatTheHostKnowsOfTheFirstSection) {
    // Colours, conditions, padding, fill, exponents and eras are dropped, "?" becomes "#", and a
    // currency turns into quoted text. A code that does not parse, such as "0x", gives an empty
    // result.
    const std::pair<std::u16string_view, std::u16string_view> cases[] = {
        {u"[Red][<0]#,##0.00%_);0", u"#,##0.00%"},
        {u"[$€-407][$-409]* 0E+00", u"\"€\"0"},
        {u"# ?/?", u"# #/#"},
        {u"[hh]:mm:ss.0 AM/PM", u"[hh]:mm:ss.0 AM/PM"},
        {u"ggeb2yyyy", u"yyyy"},
        {uR"(\x\-"a\"")", uR"(\x-"a\"")"},
        {u"@", u""},
        {u"[red]", u""},
        {u"0x", u""},
        {u"", u""},
    };
    for (const auto& [code, hostForm] : cases)
        EXPECT_EQ(ToHostNumberFormat(code), hostForm);
}

TEST(ToHostNumberFormat, GivesACodeThatReadsAsItself) {
    ResetProcessState();
    const std::pair<std::u16string_view, std::u16string_view> cases[] = {
        {u"[$-F800]dddd, mmmm dd, yyyy", uR"(dddd\, mmmm dd\, yyyy)"},
        {u"[$-409]mmmm d, yyyy;@", uR"(mmmm d\, yyyy)"},
        {u"DD/MM/YYYY HH:MM:SS", u"dd/mm/yyyy hh:mm:ss"},
        {u"Mmmm [H]:Mm:sS", u"mmmm [h]:mm:ss"},
        {u"h:mm am/pm", u"h:mm AM/PM"},
        {u"h:mm a/P", u"h:mm a/P"},
        {u"#,##0 0.0,", u"#,##0 0.0,"},
    };
    for (const auto& [code, hostForm] : cases) {
        SCOPED_TRACE(testing::PrintToString(code));
        EXPECT_EQ(ToHostNumberFormat(code), hostForm);
        // The host form must be a fixed point: converting it again changes nothing.
        EXPECT_EQ(ToHostNumberFormat(hostForm), hostForm);
        // 45000.5 is noon on 15 March 2023, so date and time fields both have something to show.
        EXPECT_EQ(FormatValue(45000.5, hostForm, false), FormatValue(45000.5, code, false));
    }
}

TEST(ParseNumberText, FindsTheFirstNumberAnywhere) {
    // A percent sign counts only at the end of the text: "abc 5%" is 0.05, but "50% off" is 50. A
    // number too large for a double is passed over and the search goes on, so "1e999 7" gives 7.
    const std::pair<std::u16string_view, std::optional<double>> cases[] = {
        {u"abc12.5xyz", 12.5}, {u"$-1.5e2", -150}, {u"1,234", 1}, {u"12EUR", 12},  {u"- .x.5", 0.5}, {u"abc 5%", 0.05},
        {u"50% off", 50},      {u"1e999 7", 7},    {u"", {}},     {u"abc-.%", {}}, {u"1e999", {}},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(ParseNumberText(text), number) << testing::PrintToString(text);
    // The run of nines must be skipped as a whole, because a short enough tail of it would read as
    // a number.
    EXPECT_EQ(ParseNumberText(Repeat(u"9", 1'000'000)), std::nullopt);
}

TEST(FormatFirstValue, FormatsANumberAndReturnsOtherText) {
    const auto format = [](const char16_t* code, std::u16string_view values) {
        BSTR out = nullptr;
        const auto status =
            NumberFormatWorkers::FormatFirstValue(code, values.data(), static_cast<std::uint32_t>(values.size()), &out);
        // A string must come back exactly when the status is Ok.
        EXPECT_EQ(status, out ? FilterStatus::Ok : FilterStatus::Failed);
        return TakeString(out);
    };
    // The values are strings that each end in a zero unit. The sv suffix keeps the embedded zeros
    // and leaves out the literal's own terminator, so the last one has to be spelled out.
    EXPECT_EQ(format(u"0.00", u"3.14159\0x\0"sv), u"3.14");
    EXPECT_EQ(format(nullptr, u"about 50%\0"sv), u"0.5");
    EXPECT_EQ(format(u"0.00", u"n/a\0"sv), u"n/a");
    // A code that shares the multiply-by-31 hash of one shown before is still a syntax error.
    EXPECT_EQ(format(u"mm", u"1.5\0"sv), u"12");
    // Both codes hash to 3488: 109 * 31 + 109 for "mm" and 110 * 31 + 78 for "nN". A lookup by
    // hash alone would answer 12 here too.
    EXPECT_EQ(format(u"nN", u"1.5\0"sv), u"1.5");
    // The length passed does not include the literal's terminator, so no string in the buffer is
    // complete.
    EXPECT_EQ(format(u"0.00", u"unterminated"), std::nullopt);
    EXPECT_EQ(format(u"0.00", {}), std::nullopt);
}

} // namespace
} // namespace Orvane
