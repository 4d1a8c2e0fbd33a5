/*
 * Styles are checked by their effect on a single cell that holds the number 1, so its text shows
 * the number format and its run the font. Each test writes a fragment of the style sheet, imports
 * it and compares fonts, colors, fills, borders and alignment. For cell formats the question is
 * which source wins: the format itself, its parent in cellStyleXfs or a default.
 */
#include "support/import.h"

#include <gtest/gtest.h>

namespace Orvane {
namespace {

using namespace Testing;
using Sides = std::array<std::uint32_t, 4>;

// Real colors are written 0xBBGGRR and end at 0xFFFFFF, so these two cannot be mistaken for one.
// They are what a color gives that names no concrete value.
constexpr std::uint32_t Foreground = 0x40000000, Background = 0x50000000;

/// The number 1 in the first cell format.
Example::Cell Styled(const std::string& styles) {
    // The theme mixes entries that can be read with ones that cannot. accent1 has eight digits
    // where six are expected, and extLst stands among the colors without being one, so neither may
    // shift the index of accent2.
    return ImportTable(Workbook{
                           .sheet = SheetData("<row><c><v>1</v></c></row>"),
                           .styles = styles,
                           .theme = "<themeElements><clrScheme><dk1><sysClr val='windowText' "
                                    "lastClr='111111'/></dk1><lt1><sysClr val='window'/></lt1>"
                                    "<dk2><srgbClr val='1F497D'><lumMod val='1'/></srgbClr></dk2><lt2><sysClr "
                                    "val='menu' lastClr='336699'/></lt2><extLst/>"
                                    "<accent1><srgbClr val='FF1F497D'/></accent1><accent2><srgbClr "
                                    "val='4472C4'/></accent2></clrScheme></themeElements>",
                       })
        .rows[0][0];
}

Example::Run InFont(const std::string& properties) {
    return Styled("<fonts><font>" + properties + "</font></fonts><cellXfs><xf fontId='0'/></cellXfs>").runs[0];
}

// Heights are negative twentieths of a point, so 10.5 becomes -210. A face name is cut to 31
// characters, which leaves room for the terminator in the 32 of a Windows LOGFONT.
TEST(Fonts, TakeTheirProperties) {
    const auto run =
        InFont("<b/><i val='true'/><strike/><u val='doubleAccounting'/><sz val='10.5'/><vertAlign val='subscript'/>"
               "<name val='" +
               std::string(40, 'x') + "'/>");
    EXPECT_EQ(std::tuple(run.font.weight, run.font.italic, run.font.strikeOut, run.font.underline),
              std::tuple(700, true, true, 2));
    EXPECT_EQ(std::tuple(run.font.height, run.baselineOffset), std::tuple(-210, -60));
    EXPECT_EQ(run.font.face, std::u16string(31, u'x'));
}

// Repeated elements show what survives: wavy leaves the single underline, vertAlign without a
// value leaves 60, size 0 leaves 11 points, and an empty name leaves Calibri.
TEST(Fonts, AValueThatIsNotUnderstoodChangesNothing) {
    const auto run = InFont("<b/><b val='yes'/><i/><i val='on'/><u/><u val='wavy'/><sz val='0'/><vertAlign "
                            "val='superscript'/><vertAlign/><name/>");
    EXPECT_EQ(std::tuple(run.font.weight, run.font.italic, run.font.underline), std::tuple(700, false, 1));
    EXPECT_EQ(std::tuple(run.font.height, run.baselineOffset, run.font.face), std::tuple(-220, 60, u"Calibri"));
}

TEST(Colors, ComeFromThePaletteTheThemeOrTheirDigits) {
    // Theme numbers swap the first two pairs of the scheme: 0 is lt1, 1 is dk1, 2 is lt2 and 3 is
    // dk2. The digits in rgb must be eight, and a wrong rgb hides a valid index beside it. A tint
    // turns the background into white first, so -0.25 gives 255 * 0.75 = 191, or 0xBF, and a tint
    // of 7 acts like 1. For theme 5 at 0.8, red 196 becomes 196 + 59 * 0.8 = 243, or 0xF3.
    const std::pair<std::string, std::uint32_t> cases[] = {
        {"indexed='10'", 0x0000FF},
        {"indexed='63'", 0x333333},
        {"indexed='65'", Background},
        {"indexed='66'", Foreground},
        {"rgb='FF00B050'", 0x50B000},
        {"indexed='10' rgb='00B050'", Foreground},
        {"theme='0'", 0xFFFFFF},
        {"theme='1'", 0x000000},
        {"theme='2'", 0x996633},
        {"theme='3'", 0x7D491F},
        {"theme='4' tint='0.5'", Foreground},
        {"theme='5'", 0xC47244},
        {"theme='6'", Foreground},
        {"theme='1' tint='0.5x'", 0x808080},
        {"tint='-0.25' indexed='65'", 0xBFBFBF},
        {"indexed='10' tint='7'", 0xFFFFFF},
        // Lightening and darkening scale each channel's distance from white and from black.
        {"theme='5' tint='0.8'", 0xF3E3DA},
        {"rgb='FF20C040' tint='-0.5'", 0x206010},
        {"rgb='FFC02040' tint='-0.5'", 0x201060},
    };
    for (const auto& [attributes, color] : cases)
        EXPECT_EQ(InFont("<color " + attributes + "/>").color, color) << attributes;
}

// A pattern is mixed by the share that its foreground covers, with black on white where colors are
// missing. gray125 covers an eighth, so 255 * 7 / 8 gives 223, or 0xDF; darkTrellis covers three
// quarters and leaves 0x40. The strings also close the start tag, since some add attributes and
// some children.
TEST(Fills, BecomeOneColor) {
    const std::pair<std::string, std::uint32_t> cases[] = {
        {"patternType='solid'><fgColor rgb='FFFF0000'/>", 0x0000FF},
        {"patternType='solid'><fgColor indexed='64'/>", Foreground},
        {"patternType='none'><fgColor rgb='FFFF0000'/>", Background},
        {"><fgColor rgb='FFFF0000'/>", Background},
        {"patternType='gray125'>", 0xDFDFDF},
        {"patternType='lightUp'><fgColor indexed='64'/><bgColor indexed='65'/>", 0xBFBFBF},
        {"patternType='mediumGray'><fgColor rgb='FFFF0000'/><bgColor rgb='FF0000FF'/>", 0x800080},
        {"patternType='darkTrellis'>", 0x404040},
    };
    for (const auto& [pattern, color] : cases)
        EXPECT_EQ(Styled("<fills><fill><patternFill " + pattern +
                         "</patternFill></fill></fills><cellXfs><xf fillId='0'/></cellXfs>")
                      .background,
                  color)
            << pattern;
}

// The parent sets a value for each aspect, so a test can tell inherited from own. There are just
// two fonts, the gradient has no single color to give, and the second border leaves out its right
// side.
Example::Cell Derived(const std::string& xf) {
    return Styled("<fonts><font><name val='Parent'/></font><font><name val='Own'/></font></fonts>"
                  "<fills><fill><patternFill patternType='solid'><fgColor "
                  "indexed='2'/></patternFill></fill><fill><gradientFill/></fill>"
                  "<fill><patternFill patternType='solid'/></fill></fills>"
                  "<borders><border><start style='hair'/><top style='mediumDashed'><color indexed='2'/></top><end "
                  "style='double'/></border>"
                  "<border><left style='none'/><top style='thick'/><bottom><color indexed='4'/></bottom><diagonal "
                  "style='thin'/></border></borders>"
                  "<cellStyleXfs><xf fontId='0' fillId='0' borderId='0' numFmtId='2'><alignment "
                  "horizontal='distributed' vertical='top'/></xf></cellStyleXfs>"
                  "<cellXfs>" +
                  xf + "</cellXfs>");
}

// Font 2 and border -1 do not exist, the fill is a gradient, and format 200 is not defined. Each
// falls back to the parent separately.
TEST(CellFormats, KeepWhatTheirParentSaysWhereTheySayNothingUsable) {
    const auto cell =
        Derived("<xf xfId='0' fontId='2' fillId='1' borderId='-1' numFmtId='200'><alignment horizontal='x'/></xf>");
    EXPECT_EQ(std::tuple(cell.text, cell.runs[0].font.face, cell.background),
              std::tuple(u"1.00", u"Parent", 0x0000FFU));
    EXPECT_EQ(std::tuple(cell.paragraphFlags, cell.verticalAlignment), std::tuple(0xC000U, 0U));
    EXPECT_EQ(cell.borderWidths, (Sides{15, 30, 45, 0}));
}

// Borders combine side by side, in the order left, top, right, bottom. The style none clears the
// parent's hair line, the unnamed right side keeps the double one, and the thick top takes its red
// from the parent because it has no color of its own. A solid fill without a color is black.
TEST(CellFormats, ReplaceWhatTheySayThemselves) {
    const auto cell = Derived("<xf xfId='0' fontId='1' fillId='2' borderId='1' numFmtId='9'><alignment "
                              "horizontal='fill' vertical='justify'/></xf>");
    EXPECT_EQ(std::tuple(cell.text, cell.runs[0].font.face, cell.background), std::tuple(u"100%", u"Own", 0U));
    EXPECT_EQ(std::tuple(cell.paragraphFlags, cell.verticalAlignment), std::tuple(0U, 1U));
    EXPECT_EQ(cell.borderWidths, (Sides{0, 45, 45, 0}));
    EXPECT_EQ(cell.borderColors, (Sides{Foreground, 0x0000FF, Foreground, 0xFF0000}));
}

// Fill and border fall back to the parent, but the font falls back to Calibri and the alignment to
// that of a plain number, not to the parent's.
TEST(CellFormats, WhatIsNotAppliedDoesNotShowExceptTheNumberFormat) {
    const auto cell =
        Derived("<xf xfId='0' fontId='1' fillId='2' borderId='1' numFmtId='9' applyFont='0' applyFill='false' "
                "applyBorder='on' applyAlignment='0' applyNumberFormat='0'/>");
    EXPECT_EQ(std::tuple(cell.text, cell.runs[0].font.face, cell.background),
              std::tuple(u"100%", u"Calibri", 0x0000FFU));
    EXPECT_EQ(cell.paragraphFlags, 0x4000U);
    EXPECT_EQ(cell.borderWidths, (Sides{15, 30, 45, 0}));
}

// Format 9 above holds even when it is not applied, while 0 gives way to the parent's 0.00 then,
// whichever attribute comes first. A general format reads back as an empty string.
TEST(CellFormats, NumberFormatZeroIsTheGeneralFormatUnlessNotApplied) {
    const std::pair<std::string, std::u16string> cases[] = {
        {"<xf xfId='0' numFmtId='0'/>", u"1"},
        {"<xf xfId='0' numFmtId='0' applyNumberFormat='1'/>", u"1"},
        {"<xf xfId='0' numFmtId='0' applyNumberFormat='0'/>", u"1.00"},
        {"<xf xfId='0' applyNumberFormat='false' numFmtId='0'/>", u"1.00"},
        {"<xf xfId='0'/>", u"1.00"},
        {"<xf xfId='0' numFmtId='x'/>", u"1.00"},
    };
    for (const auto& [xf, text] : cases) {
        const auto cell = Derived(xf);
        EXPECT_EQ(cell.text, text) << xf;
        EXPECT_EQ(cell.numberFormat, text == u"1" ? u"" : u"0.00") << xf;
    }
    EXPECT_EQ(
        Styled("<numFmts><numFmt numFmtId='0' formatCode='0.00'/></numFmts><cellXfs><xf numFmtId='0'/></cellXfs>").text,
        u"1.00")
        << "a workbook's own format 0 still counts";
}

// Attributes are matched by local name, so the prefixed copy counts as a repeat in either
// namespace and wins because it comes later. The late applyFill='0' thus undoes fill 2.
TEST(CellFormats, TheLastOfARepeatedAttributeHolds) {
    for (const auto* const uri : {"http://schemas.openxmlformats.org/spreadsheetml/2006/main", "urn:elsewhere"}) {
        const auto cell = Derived(std::string("<xf xmlns:u='") + uri +
                                  "' xfId='0' fontId='1' u:fontId='0' numFmtId='9' u:numFmtId='10' borderId='1' "
                                  "u:borderId='0' fillId='2' applyFill='1' u:applyFill='0'>"
                                  "<alignment vertical='bottom' u:vertical='center' horizontal='fill' "
                                  "u:horizontal='distributed'/></xf>");
        EXPECT_EQ(std::tuple(cell.text, cell.runs[0].font.face, cell.background),
                  std::tuple(u"100.00%", u"Parent", 0x0000FFU))
            << uri;
        EXPECT_EQ(std::tuple(cell.paragraphFlags, cell.verticalAlignment), std::tuple(0xC000U, 1U)) << uri;
        EXPECT_EQ(cell.borderWidths, (Sides{15, 30, 45, 0})) << uri;
    }
}

// Reading either decoy would give 100%, so the lookup must take cellXfs only as a direct child of
// the style sheet.
TEST(Styles, SectionsInsideOtherChildrenAreNotRead) {
    const std::string decoy = "<cellXfs><xf numFmtId='9'/></cellXfs>";
    EXPECT_EQ(
        Styled("<extLst>" + decoy + "</extLst><dxfs>" + decoy + "</dxfs><cellXfs><xf numFmtId='2'/></cellXfs>").text,
        u"1.00");
}

} // namespace
} // namespace Orvane
