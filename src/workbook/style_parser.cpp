/*
 * Reads the styles part one list at a time: each known child of styleSheet is gathered as a
 * fragment, and the table in FindSection names the method for its items. Number formats, fonts,
 * fills and borders go into lists_, from which MakeCellFormat builds first the parent styles and
 * then the cell formats. As a list is processed only when it is complete, it can use just the
 * lists that came before it. The state moves from Start through StyleSheet to Done, and the
 * process's default font changes only at the closing tag.
 */
#include "workbook/style_parser.h"

#include "base/element_at.h"
#include "base/number_text.h"
#include "workbook/font_parser.h"

#include <algorithm>

namespace Orvane::Import::Parsers {
namespace {

constexpr std::int32_t NormalStyleId = 0;

/// -1 when the attribute is absent, 0 when it is not a number.
std::int32_t ReadId(const DOM::Element& element, AttributeNameId name) {
    const auto text = element.FindAttribute(SpreadsheetML, name);
    // Absent and unreadable differ on purpose for the callers: a cell style without a builtinId
    // gets -1 and so does not pass for the Normal style, whose id is 0.
    return text ? ParseInt(*text).value_or(0) : -1;
}

std::uint16_t BorderStyleWidth(BorderStyle style) {
    switch (style) {
        using enum BorderStyle;
    case None: return 0;
    case Medium:
    case MediumDashed:
    case MediumDashDot:
    case MediumDashDotDot: return 2 * TwipsPerPixel;
    case Double:
    case Thick: return 3 * TwipsPerPixel;
    // The remaining styles count as one pixel wide, whatever their line pattern.
    default: return TwipsPerPixel;
    }
}

// The names start and end are taken as left and right, whatever the direction of the text. Other
// children of a border, such as diagonal, have no side and are passed over.
std::optional<Side> SideOf(LocalNameId name) {
    switch (name) {
    case LocalName(u"left"):
    case LocalName(u"start"): return LeftSide;
    case LocalName(u"top"): return TopSide;
    case LocalName(u"right"):
    case LocalName(u"end"): return RightSide;
    case LocalName(u"bottom"): return BottomSide;
    default: return std::nullopt;
    }
}

void ProcessBorderSide(BorderFormat& border, const DOM::Element& line, const ThemeColorList& themeColors) {
    const auto side = SideOf(line.name);
    if (!side) return;
    // Width and color are set independently, so an unknown style or a missing color leaves just
    // its own value at the default.
    if (const auto style = FindBorderStyle(line.AttributeText(SpreadsheetML, AttributeName(u"style"))))
        border.widths[*side] = BorderStyleWidth(*style);
    if (const auto color = ParseChildColor(line, LocalName(u"color"), themeColors); color != ColorNone)
        border.colors[*side] = color;
}

Color ProcessPatternFill(const DOM::Element& element, const ThemeColorList& themeColors) {
    const auto pattern = FindFillPattern(element.AttributeText(SpreadsheetML, AttributeName(u"patternType")));
    if (!pattern) return ColorNone;
    return PatternFillColor(*pattern, ParseChildColor(element, LocalName(u"bgColor"), themeColors),
                            ParseChildColor(element, LocalName(u"fgColor"), themeColors));
}

} // namespace

const StyleParser::Section* StyleParser::FindSection(LocalNameId name) {
    // Both cellStyleXfs and cellXfs hold xf items, so the name of the list has to choose the
    // method. The same table decides which children of styleSheet are read at all.
    static constexpr Section Sections[] = {
        {LocalName(u"numFmts"), LocalName(u"numFmt"), &StyleParser::ProcessNumFmt},
        {LocalName(u"fonts"), LocalName(u"font"), &StyleParser::ProcessFont},
        {LocalName(u"fills"), LocalName(u"fill"), &StyleParser::ProcessFill},
        {LocalName(u"borders"), LocalName(u"border"), &StyleParser::ProcessBorder},
        {LocalName(u"cellStyleXfs"), LocalName(u"xf"), &StyleParser::ProcessCellStyleXf},
        {LocalName(u"cellXfs"), LocalName(u"xf"), &StyleParser::ProcessCellXf},
        {LocalName(u"cellStyles"), LocalName(u"cellStyle"), &StyleParser::ProcessCellStyle},
    };
    const auto* const section = std::ranges::find(Sections, name, &Section::name);
    return section == std::end(Sections) ? nullptr : section;
}

void StyleParser::StartElement(const DOM::Element& element) {
    // Only direct children of styleSheet can start a skip. Inside a list nothing is judged here,
    // so its unknown elements still go to the base class.
    const bool isChild = state_ == StyleParserState::StyleSheet && !IsInFragment() &&
                         (SpreadsheetML.Has(element.namespaceId) || element.name == UnknownLocalName);
    if (!ignored_.Start(isChild && !FindSection(element.name))) DomFragmentParser::StartElement(element);
}

void StyleParser::EndElement(LocalNameId name, NamespaceId namespaceId) {
    if (!ignored_.End()) DomFragmentParser::EndElement(name, namespaceId);
}

void StyleParser::StartOuterElement(const DOM::Element& element) {
    // This test comes before the change of state below; in the other order, styleSheet itself
    // would begin a fragment.
    if (state_ == StyleParserState::StyleSheet) BeginFragment(element);
    if (state_ == StyleParserState::Start && element.name == LocalName(u"styleSheet"))
        state_ = StyleParserState::StyleSheet;
}

void StyleParser::EndOuterElement(LocalNameId name) {
    if (state_ != StyleParserState::StyleSheet || name != LocalName(u"styleSheet")) return;
    // Without a usable Normal style the earlier default font stays in force.
    if (normalFont_) ProcessDefaults::Instance().SetDefaultFont(*normalFont_);
    state_ = StyleParserState::Done;
}

bool StyleParser::IsFragmentRoot(LocalNameId name) const {
    return FindSection(name) != nullptr;
}

void StyleParser::ProcessFragment(LocalNameId name, const DOM::Element& root) {
    // IsFragmentRoot asks the same table, so a root that it accepts has a section here.
    const auto& section = *FindSection(name);
    for (const auto& item : root.GetChildElementsByName(section.itemName))
        (this->*section.processItem)(item);
}

void StyleParser::ProcessNumFmt(const DOM::Element& element) {
    lists_.numberFormats.AddNumberFormat(ReadId(element, AttributeName(u"numFmtId")),
                                         element.AttributeText(SpreadsheetML, AttributeName(u"formatCode")));
}

void StyleParser::ProcessFont(const DOM::Element& element) {
    lists_.fonts.push_back(ParseFont(element, themeColors_));
}

void StyleParser::ProcessFill(const DOM::Element& element) {
    Color color = ColorNone;
    for (const auto& patternFill : element.GetChildElementsByName(LocalName(u"patternFill")))
        color = ProcessPatternFill(patternFill, themeColors_);
    // A fill without a patternFill, such as a gradient, still adds an entry. Formats refer to
    // fills by position, and leaving one out would shift all that follow. Of several patternFill
    // children the last one counts.
    lists_.fills.push_back(color);
}

void StyleParser::ProcessBorder(const DOM::Element& element) {
    // The entry is added before its sides are read, so an empty border keeps its position too.
    auto& border = lists_.borders.emplace_back();
    for (const auto& line : element.GetChildElements())
        ProcessBorderSide(border, line, themeColors_);
}

void StyleParser::ProcessCellStyleXf(const DOM::Element& element) {
    // Parent styles have no parents of their own, hence the empty list.
    parentStyles_.push_back(MakeCellFormat(element, lists_, {}));
}

void StyleParser::ProcessCellXf(const DOM::Element& element) {
    // The parents are there only if cellStyleXfs came before cellXfs, which is the order that the
    // file format's schema sets.
    cellXfs_.push_back(MakeCellFormat(element, lists_, parentStyles_));
}

void StyleParser::ProcessCellStyle(const DOM::Element& element) {
    const auto* const style = ElementAt(parentStyles_, ReadId(element, AttributeName(u"xfId")));
    // The font is copied from the parent style that xfId points to, and it waits here until
    // styleSheet ends. If several cell styles have the builtinId 0 and a valid xfId, the last one
    // decides.
    if (style && ReadId(element, AttributeName(u"builtinId")) == NormalStyleId) normalFont_ = style->font;
}

} // namespace Orvane::Import::Parsers
