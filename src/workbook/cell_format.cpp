/*
 * Resolves an xf element into a CellFormat in layers: a copy of the parent style or a default
 * format, then the attributes of the xf, its alignment children, and last border and fill.
 * ReadOrigin makes a pass of its own beforehand, because the parent has to be copied before an
 * attribute can override it, and the number format rule needs applyNumberFormat wherever it
 * stands. The main pass merely collects the border and fill ids, which are applied once the flags
 * are final.
 */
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

// A word that does not parse leaves the flag as it was inherited.
void ReadFlag(std::u16string_view word, bool& flag) {
    flag = ParseBoolean(word).value_or(flag);
}

// Attributes are read in document order, so that one repeated under another prefix overrides.
void ReadAlignment(CellFormat& format, const DOM::Element& alignment, const QBLogFont* firstFont) {
    for (const auto& [name, namespaceId, value] : alignment.GetAttributes(SpreadsheetML)) {
        switch (name) {
        case AttributeName(u"horizontal"):
            format.horizontalAlignment = FindHorizontalAlignment(value).value_or(format.horizontalAlignment);
            break;
        case AttributeName(u"vertical"):
            if (const auto vertical = FindVerticalAlignment(value))
                format.cellInfo.head.verticalAlignment = ToCellAlignment(*vertical);
            break;
        case AttributeName(u"indent"):
            // The horizontal and vertical alignment are taken whatever the flag says; the indent
            // alone depends on it. Its unit is measured with the first font of the list, not with
            // the font of the xf.
            if (const auto levels = ParseUInt(value); levels && format.applied.alignment)
                format.paragraph.indent =
                    static_cast<std::uint16_t>(*levels * ProcessDefaults::Instance().MeasureIndentUnit(firstFont));
            break;
        default: break;
        }
    }
}

/// What an xf takes from its parent style before its own attributes count.
struct Origin {
    const CellFormat* parent = nullptr;
    /// An xf that does not apply a number format leaves its parent's one where it names the general format.
    bool keepsParentNumberFormat = false;
};

Origin ReadOrigin(const DOM::Element& xf, std::span<const CellFormat> parentStyles) {
    Origin origin;
    for (const auto& [name, namespaceId, value] : xf.GetAttributes(SpreadsheetML)) {
        if (name == AttributeName(u"xfId")) {
            // An xfId that leads nowhere does not clear a parent found before it.
            if (const auto* const parent = ElementAt(parentStyles, ParseInt(value))) origin.parent = parent;
        } else if (name == AttributeName(u"applyNumberFormat")) {
            // A recognised word other than these two clears the flag again, while an unknown word
            // leaves it alone.
            if (const auto word = FindBooleanWord(value))
                origin.keepsParentNumberFormat = word == BooleanWord::Zero || word == BooleanWord::False;
        }
    }
    return origin;
}

// A workbook need not define the general format.
constexpr std::int32_t GeneralNumberFormatId = 0;

void ReadNumberFormat(CellFormat& format, std::int32_t id, NumberFormatList& numberFormats, const Origin& origin) {
    // The list is asked first, even for id 0. If it has no such id, 0 resets to an empty format,
    // unless applyNumberFormat="0" keeps the inherited one; other unknown ids keep it too.
    if (const auto found = numberFormats.Find(id))
        format.numberFormat = *found;
    else if (id == GeneralNumberFormatId && !origin.keepsParentNumberFormat)
        format.numberFormat = {};
}

void ApplyBorder(CellInfo& info, const BorderFormat& border) {
    for (const auto side : {LeftSide, TopSide, RightSide, BottomSide}) {
        // Width and colour merge separately, so a side that gives just one of them inherits the
        // other.
        info.head.borderWidths[side] = border.widths[side].value_or(info.head.borderWidths[side]);
        if (border.colors[side] != ColorNone) info.tail.borderColors[side] = border.colors[side];
    }
}

} // namespace

CellFormat MakeCellFormat(const DOM::Element& xf, StyleLists& lists, std::span<const CellFormat> parentStyles) {
    const auto origin = ReadOrigin(xf, parentStyles);
    CellFormat format = origin.parent ? *origin.parent : CellFormat();

    std::optional<std::int32_t> borderId;
    std::optional<std::int32_t> fillId;
    for (const auto& [name, namespaceId, value] : xf.GetAttributes(SpreadsheetML)) {
        switch (name) {
        case AttributeName(u"applyAlignment"): ReadFlag(value, format.applied.alignment); break;
        case AttributeName(u"applyBorder"): ReadFlag(value, format.applied.border); break;
        case AttributeName(u"applyFill"): ReadFlag(value, format.applied.fill); break;
        case AttributeName(u"applyFont"): ReadFlag(value, format.applied.font); break;
        case AttributeName(u"borderId"):
            if (const auto id = ParseInt(value)) borderId = id;
            break;
        case AttributeName(u"fillId"):
            if (const auto id = ParseInt(value)) fillId = id;
            break;
        case AttributeName(u"fontId"):
            // The font is copied even where applyFont is off; the flag goes out with the result.
            if (const auto* const font = ElementAt(lists.fonts, ParseInt(value))) format.font = *font;
            break;
        case AttributeName(u"numFmtId"):
            if (const auto id = ParseInt(value)) ReadNumberFormat(format, *id, lists.numberFormats, origin);
            break;
        default: break;
        }
    }
    for (const auto& alignment : xf.GetChildElementsByName(LocalName(u"alignment")))
        ReadAlignment(format, alignment, ElementAt(lists.fonts, 0));

    const auto* const border = ElementAt(lists.borders, borderId);
    // The flag may come from the parent: if that has applyBorder="0" and the xf does not mention
    // it, the borderId of the xf has no effect.
    if (border && format.applied.border) ApplyBorder(format.cellInfo, *border);
    const auto* const fill = ElementAt(lists.fills, fillId);
    // A fill of ColorNone keeps the inherited background.
    if (fill && *fill != ColorNone && format.applied.fill) format.cellInfo.head.background = *fill;
    return format;
}

} // namespace Orvane::Import
