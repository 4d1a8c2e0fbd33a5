#pragma once

#include "records/cell.h"
#include "records/font.h"
#include "records/paragraph.h"
#include "workbook/number_format_list.h"
#include "workbook/process_defaults.h"
#include "xml/value_words.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace Orvane::Import {

/// What a border element says of each side.
struct BorderFormat {
    std::array<std::optional<std::uint16_t>, SideCount> widths;
    std::array<Color, SideCount> colors = {ColorNone, ColorNone, ColorNone, ColorNone};
};

/// The lists of the styles part that an xf element points into.
struct StyleLists {
    NumberFormatList numberFormats;
    std::vector<QBLogFont> fonts{};
    std::vector<BorderFormat> borders{};
    std::vector<Color> fills{};
};

/// The resolved format of an xf element. References that lead nowhere, and values that do not parse, change nothing.
struct CellFormat {
    /// Which parts of the format count. The number format always does.
    struct Applied {
        bool alignment = true;
        bool border = true;
        bool fill = true;
        bool font = true;
    };

    Applied applied;
    QBParagraph paragraph;
    QBLogFont font = ProcessDefaults::Instance().MakeQBLogFont();
    CellInfo cellInfo;
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::General;
    CellNumberFormat numberFormat;
};

/// Starts from the parent style that the element names, if there is one.
CellFormat MakeCellFormat(const DOM::Element& xf, StyleLists& lists, std::span<const CellFormat> parentStyles);

} // namespace Orvane::Import
