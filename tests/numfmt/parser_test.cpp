/*
 * Checks how a number format code is cut into fragments, which category it gets, and which message
 * and position a rejected code gives. Accepted codes go through ParseNumberFormat and, in the
 * first test, back through ToFormatCode, so the expected text shows both where the cuts fall and
 * how fragments are normalised. Rejected codes must throw NumberFormatSyntaxError. The parser
 * tests walk tables of cases, so a new rule mostly needs a new row.
 */
#include "numfmt/parser.h"

#include <gtest/gtest.h>

#include <utility>

namespace Orvane {
namespace {

using testing::PrintToString;

/// The fragments written back with "|" between them, and ";" after each section.
std::u16string Fragments(std::u16string_view code) {
    std::u16string text;
    for (const auto& section : ParseNumberFormat(code).sections) {
        for (const auto& fragment : section) {
            // Compares addresses, not values, so two equal neighbours still get a separator
            // between them.
            if (&fragment != &section.front()) text += u'|';
            text += ToFormatCode(fragment);
        }
        // Written for an empty section too, so "0;-0;;@" keeps its empty third section, while the
        // semicolon that ends "0;" opens no further one.
        text += u';';
    }
    return text;
}

TEST(NumberFormatParser, CutsACodeIntoFragments) {
    // Brackets that are not recognised, such as [red] in small letters or [hhh], vanish from the
    // result instead of failing.
    const std::pair<std::u16string_view, std::u16string_view> cases[] = {
        {u"#,##0.0??%", u"#|,|##|0|.|0|??|%;"},
        {u"0.00E+00 0e-0", u"0|.|00|E+00| |0|E-0;"},
        {u"h:mm AM/PMA/P", u"h|:|mm| |AM/PM|A/P;"},
        {u"eeb1gggb2rrb", u"ee|b1|ggg|b2|rr;"},
        {u"ss.0#", u"ss|.|0|#;"},
        {u"d, m;,0", uR"(d|\, |m;\,|0;)"},
        {u"YYYY-Mm-dD H:M:S am/PM a/P [H][Mm][sS]", u"yyyy|-|mm|-|dd| |h|:|m|:|s| |AM/PM| |a/P| |[h]|[mm]|[ss];"},
        {u"0;-0;;@", u"0;-|0;;@;"},
        {u"0;", u"0;"},
        {u"_;*\"0", u"_;|*\"|0;"},
        {uR"(\a-\b\ "a\"b\\\c""")", uR"(\a-\b |"a\"b\\c"|"";)"},
        {u"[Red][>=100][<1][<=]0;[Blue]", u"[Red]|[>=100]|[<1]|[<=]|0;[Blue];"},
        {u"[$€-407][$-409][$EUR][$EUR-]", u"[$€-407]|[$-409]|[$EUR]|[$EUR];"},
        {u"[red][$€][<][hhh][[\"]0", u"0;"},
        {u"[h][hh][m][mm][s][ss]", u"[h]|[hh]|[m]|[mm]|[s]|[ss];"},
    };
    for (const auto& [code, fragments] : cases)
        EXPECT_EQ(Fragments(code), fragments);
}

TEST(NumberFormatFragments, AColourOutsideTheTableIsNamedUnknown) {
    EXPECT_EQ(ToFormatCode(Import::Parsers::ColorFragment{0x808080}), u"[UNKNOWN COLOR]");
    EXPECT_EQ(ToHostFormat(Import::Parsers::ColorFragment{0x0000FF}), u"");
}

TEST(NumberFormatParser, TheFirstSymbolSetsTheCategory) {
    using enum NumberFormatCategory;
    // A bracketed time settles the category only if nothing else does: "[h]" is a date / time
    // code, but the 0 in "[h]0" makes it a number and "@;[h]" stays General. A leading "e" is a
    // date field, a leading "E" an exponent.
    const std::pair<std::u16string_view, NumberFormatCategory> cases[] = {
        {u"@", General},     {u"\"0\"", General}, {u"@;[h]", General}, {u"[Red]%", Number},
        {u"@;0", Number},    {u"[h]0", Number},   {u"E+0", Number},    {u"e+0", DateTime},
        {u"mm 0", DateTime}, {u"A/P", DateTime},  {u"[h]", DateTime},
    };
    for (const auto& [code, category] : cases)
        EXPECT_EQ(ParseNumberFormat(code).category, category) << PrintToString(code);
}

TEST(NumberFormatParser, SaysWhatIsWrongAndWhere) {
    struct Fault {
        std::string_view message;
        // An unfinished string or bracket is reported at the end of the input, a bad run of
        // letters at its first unit, and a misplaced colour at its name: in "[>0][Red]0" the
        // bracket is at 4 and the position is 5.
        std::vector<std::pair<std::u16string_view, std::size_t>> places;
    };
    const Fault faults[] = {
        {"Unexpected end of input.",
         {{u"", 0}, {u"0\"a", 3}, {u"\"\\", 2}, {u"0\\", 2}, {u"0_", 2}, {u"0E", 2}, {u"0[h", 3}, {u"h:mm AM", 5}}},
        {"Unexpected token in generic state.",
         {{u"0.0x", 3}, {u"01", 1}, {u"0€", 1}, {u"General", 0}, {u"B1", 0}, {u"yyB1", 2}, {u"G", 0}}},
        {"Number formatting symbol encountered in date / time format.",
         {{u"mm #", 3}, {u"d,#", 2}, {u"d;E+0", 2}, {u"eE+0", 1}}},
        {"Date / time formatting symbol encountered in number format.", {{u"0 mm", 2}, {u"0;A/P", 2}, {u",d", 1}}},
        {"Unexpected token in exponent state.", {{u"0E5", 2}}},
        {"Unexpected tokens in AM/PM state.", {{u"h AM/PX", 2}, {u"h a/xyz", 2}}},
        {"Unexpected token in Japanese calendar ID state.", {{u"yyb3", 3}}},
        {"Empty square bracket content.", {{u"0[]", 1}}},
        {"Color is not the first element in this section.", {{u"[>0][Red]0", 5}, {u" [Red]", 2}}},
        {"Missing zero(s) after scientific format placeholder.", {{u"0E+", 1}, {u"0e-#", 1}}},
        {"Invalid date / time placeholder length.",
         {{u"y", 0},
          {u"yyyb1", 0},
          {u"yy-mmmmmm", 3},
          {u"ddddd", 0},
          {u"dhhh", 1},
          {u"sss", 0},
          {u"gggg", 0},
          {u"YyY", 0},
          {u"MmMmMm", 0}}},
    };
    for (const auto& [message, places] : faults) {
        for (const auto& [code, position] : places) {
            SCOPED_TRACE(PrintToString(code));
            try {
                ParseNumberFormat(code);
                // Without this, a code that is wrongly accepted would pass in silence.
                ADD_FAILURE() << "accepted";
            } catch (const NumberFormatSyntaxError& error) {
                // The message is a string_view, so this compares the text and not two pointers.
                EXPECT_EQ(error.what(), message);
                EXPECT_EQ(error.Position(), position);
            }
        }
    }
}

} // namespace
} // namespace Orvane
