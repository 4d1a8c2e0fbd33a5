#include "workbook/cell_format.h"

#include "base/element_at.h"
#include "base/number_text.h"
#include "xml/simple_values.h"

namespace Orvane::Import {
namespace {

CellVerticalAlignment ToCellAlignment(VerticalAlignment alignment) {
    if (alignment == VerticalAlignment::Top) return CellVerticalAlignment::Top;
    return alignment == VerticalAlignment::Bottom ? CellVerticalAlignment::Bottom : CellVerticalAlignment::Center;
}

void ReadAlignment(CellFormat& format, const DOM::Element& alignment, const QBLogFont* firstFont) {
    const auto text = [&](AttributeNameId name) { return alignment.AttributeText(SpreadsheetML, name); };
    if (const auto horizontal = FindHorizontalAlignment(text(AttributeName(u"horizontal"))))
        format.horizontalAlignment = *horizontal;
    if (const auto vertical = FindVerticalAlignment(text(AttributeName(u"vertical"))))
        format.cellInfo.head.verticalAlignment = ToCellAlignment(*vertical);
    if (const auto levels = ParseUInt(text(AttributeName(u"indent"))); levels && format.applied.alignment)
        format.paragraph.indent =
            static_cast<std::uint16_t>(*levels * ProcessDefaults::Instance().MeasureIndentUnit(firstFont));
}

void ApplyBorder(CellInfo& info, const BorderFormat& border) {
    for (const auto side : {LeftSide, TopSide, RightSide, BottomSide}) {
        info.head.borderWidths[side] = border.widths[side].value_or(info.head.borderWidths[side]);
        if (border.colors[side] != ColorNone) info.tail.borderColors[side] = border.colors[side];
    }
}

} // namespace

CellFormat MakeCellFormat(const DOM::Element& xf, StyleLists& lists, std::span<const CellFormat> parentStyles) {
    const auto number = [&](AttributeNameId name) { return ParseInt(xf.AttributeText(SpreadsheetML, name)); };
    const auto readFlag = [&](AttributeNameId name, bool& flag) {
        flag = ParseBoolean(xf.AttributeText(SpreadsheetML, name)).value_or(flag);
    };

    const auto* const parent = ElementAt(parentStyles, number(AttributeName(u"xfId")));
    CellFormat format = parent ? *parent : CellFormat();

    readFlag(AttributeName(u"applyAlignment"), format.applied.alignment);
    readFlag(AttributeName(u"applyBorder"), format.applied.border);
    readFlag(AttributeName(u"applyFill"), format.applied.fill);
    readFlag(AttributeName(u"applyFont"), format.applied.font);

    if (const auto* const font = ElementAt(lists.fonts, number(AttributeName(u"fontId")))) format.font = *font;
    if (const auto id = number(AttributeName(u"numFmtId")))
        format.numberFormat = lists.numberFormats.Find(*id).value_or(format.numberFormat);
    for (const auto& alignment : xf.GetChildElementsByName(LocalName(u"alignment")))
        ReadAlignment(format, alignment, ElementAt(lists.fonts, 0));

    const auto* const border = ElementAt(lists.borders, number(AttributeName(u"borderId")));
    if (border && format.applied.border) ApplyBorder(format.cellInfo, *border);
    const auto* const fill = ElementAt(lists.fills, number(AttributeName(u"fillId")));
    if (fill && *fill != ColorNone && format.applied.fill) format.cellInfo.head.background = *fill;
    return format;
}

} // namespace Orvane::Import
