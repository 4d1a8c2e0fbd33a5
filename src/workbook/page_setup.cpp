/*
 * Fills a PageSetup from the two elements that describe a sheet's printed page. Margins are turned
 * from inches into twips, while a paper size number is looked up in a table whose sizes are in
 * twips already. A value that cannot be used leaves its field as it was, so the defaults hold
 * until something replaces them. The paper is stored as the table gives it, and the turn for
 * landscape is left to OrientedSize.
 */
#include "workbook/page_setup.h"

#include "base/element_at.h"
#include "base/narrowing.h"
#include "base/number_text.h"
#include "records/twips.h"

#include <array>

namespace Orvane::Import {
namespace {

/// By paper size number. The numbers without a size have the width 0.
constexpr auto PaperSizeTable = std::to_array<PageSize>({
    {0, 0},         {12240, 15840}, {12240, 15840}, {15840, 24480}, {24480, 15840}, // 0 to 4
    {12240, 20160}, {7920, 12240},  {10440, 15120}, {16838, 23811}, {11906, 16838}, // 5 to 9
    {11906, 16838}, {8391, 11906},  {14173, 20013}, {9978, 14173},  {12240, 18720}, // 10 to 14
    {12189, 15591}, {14400, 20160}, {15840, 24480}, {12240, 15840}, {5580, 12780},  // 15 to 19
    {5940, 13680},  {6480, 14940},  {6840, 15840},  {7920, 16560},  {24480, 31680}, // 20 to 24
    {31680, 48960}, {48960, 63360}, {6236, 12472},  {9184, 12983},  {18369, 25965}, // 25 to 29
    {12983, 18369}, {6463, 9184},   {6463, 12983},  {14173, 20013}, {9978, 14173},  // 30 to 34
    {9978, 7087},   {6236, 13039},  {5580, 10800},  {5220, 9360},   {21420, 15840}, // 35 to 39
    {12240, 17280}, {12240, 18720}, {14173, 20012}, {11339, 8391},  {12960, 15840}, // 40 to 44
    {14400, 15840}, {21600, 15840}, {12472, 12472}, {0, 0},         {0, 0},         // 45 to 49
    {13356, 17280}, {13356, 21600}, {16834, 25920}, {13380, 18255}, {11916, 15840}, // 50 to 54
    {11906, 16838}, {13356, 17280}, {12869, 20183}, {17291, 27609}, {12240, 18274}, // 55 to 59
    {11906, 18709}, {8391, 11906},  {10318, 14570}, {18255, 25228}, {9865, 13323},  // 60 to 64
    {11395, 15647}, {23811, 33676}, {16838, 23811}, {18255, 25228},                 // 65 to 68
});

} // namespace

void PageSetup::ProcessPageMargins(const DOM::Element& element) {
    const auto read = [&](AttributeNameId name, std::uint16_t& margin) {
        // Each margin is judged by itself, so a negative or unreadable one keeps its old value
        // while the others still change. At 1440 twips to the inch, 0.75 becomes 1080.
        const auto inches = ParseDouble(element.AttributeText(SpreadsheetML, name));
        if (inches && *inches >= 0) margin = static_cast<std::uint16_t>(RoundToInt32(*inches * TwipsPerInch));
    };
    read(AttributeName(u"left"), margins.left);
    read(AttributeName(u"top"), margins.top);
    read(AttributeName(u"right"), margins.right);
    read(AttributeName(u"bottom"), margins.bottom);
}

void PageSetup::ProcessPageSetup(const DOM::Element& element) {
    const auto text = [&](AttributeNameId name) { return element.AttributeText(SpreadsheetML, name); };
    orientation = ParsePageOrientation(text(AttributeName(u"orientation"))).value_or(orientation);
    const auto* const size = ElementAt(PaperSizeTable, ParseInt(text(AttributeName(u"paperSize"))));
    // Number 1 gives 12240 by 15840 twips, which is 8.5 by 11 inches. A number such as 48 has an
    // entry of width 0 and keeps the earlier paper, so no page gets an empty size.
    if (size && size->width != 0) paper = *size;
}

} // namespace Orvane::Import
