#pragma once

#include "base/sorted_table.h"

#include <cstdint>
#include <string_view>

// The words of attribute values. Each enumeration lists the rows of its table in order.

namespace Orvane {

enum class VertAlignRun : std::uint8_t { Baseline, Subscript, Superscript };
inline constexpr auto VertAlignRunTable = MakeNameTable({u"baseline", u"subscript", u"superscript"});

constexpr std::optional<VertAlignRun> FindVertAlignRunWord(std::u16string_view word) {
    return VertAlignRunTable.Find<VertAlignRun>(word);
}

enum class BooleanWord : std::uint8_t { Zero, One, False, Off, On, True };
inline constexpr auto BooleanWordTable = MakeNameTable({u"0", u"1", u"false", u"off", u"on", u"true"});

constexpr std::optional<BooleanWord> FindBooleanWord(std::u16string_view word) {
    return BooleanWordTable.Find<BooleanWord>(word);
}

enum class BorderStyle : std::uint8_t {
    DashDot,
    DashDotDot,
    Dashed,
    Dotted,
    Double,
    Hair,
    Medium,
    MediumDashDot,
    MediumDashDotDot,
    MediumDashed,
    None,
    SlantDashDot,
    Thick,
    Thin
};
inline constexpr auto BorderStyleTable =
    MakeNameTable({u"dashDot", u"dashDotDot", u"dashed", u"dotted", u"double", u"hair", u"medium", u"mediumDashDot",
                   u"mediumDashDotDot", u"mediumDashed", u"none", u"slantDashDot", u"thick", u"thin"});

constexpr std::optional<BorderStyle> FindBorderStyle(std::u16string_view word) {
    return BorderStyleTable.Find<BorderStyle>(word);
}

enum class FillPattern : std::uint8_t {
    DarkDown,
    DarkGray,
    DarkGrid,
    DarkHorizontal,
    DarkTrellis,
    DarkUp,
    DarkVertical,
    Gray0625,
    Gray125,
    LightDown,
    LightGray,
    LightGrid,
    LightHorizontal,
    LightTrellis,
    LightUp,
    LightVertical,
    MediumGray,
    None,
    Solid
};
inline constexpr auto FillPatternTable =
    MakeNameTable({u"darkDown", u"darkGray", u"darkGrid", u"darkHorizontal", u"darkTrellis", u"darkUp", u"darkVertical",
                   u"gray0625", u"gray125", u"lightDown", u"lightGray", u"lightGrid", u"lightHorizontal",
                   u"lightTrellis", u"lightUp", u"lightVertical", u"mediumGray", u"none", u"solid"});

constexpr std::optional<FillPattern> FindFillPattern(std::u16string_view word) {
    return FillPatternTable.Find<FillPattern>(word);
}

enum class CellType : std::uint8_t { Boolean, Date, Error, InlineString, Number, SharedString, FormulaString };
inline constexpr auto CellTypeTable = MakeNameTable({u"b", u"d", u"e", u"inlineStr", u"n", u"s", u"str"});

constexpr std::optional<CellType> FindCellType(std::u16string_view word) {
    return CellTypeTable.Find<CellType>(word);
}

constexpr std::optional<CellType> FindCellType(std::string_view utf8) {
    return CellTypeTable.Find<CellType>(utf8);
}

enum class TargetMode : std::uint8_t { External, Internal };
inline constexpr auto TargetModeTable = MakeNameTable({u"External", u"Internal"});

constexpr std::optional<TargetMode> FindTargetMode(std::u16string_view word) {
    return TargetModeTable.Find<TargetMode>(word);
}

enum class VerticalAlignment : std::uint8_t { Bottom, Center, Distributed, Justify, Top };
inline constexpr auto VerticalAlignmentTable =
    MakeNameTable({u"bottom", u"center", u"distributed", u"justify", u"top"});

constexpr std::optional<VerticalAlignment> FindVerticalAlignment(std::u16string_view word) {
    return VerticalAlignmentTable.Find<VerticalAlignment>(word);
}

enum class HorizontalAlignment : std::uint8_t {
    Center,
    CenterContinuous,
    Distributed,
    Fill,
    General,
    Justify,
    Left,
    Right
};
inline constexpr auto HorizontalAlignmentTable =
    MakeNameTable({u"center", u"centerContinuous", u"distributed", u"fill", u"general", u"justify", u"left", u"right"});

constexpr std::optional<HorizontalAlignment> FindHorizontalAlignment(std::u16string_view word) {
    return HorizontalAlignmentTable.Find<HorizontalAlignment>(word);
}

enum class Underline : std::uint8_t { Double, DoubleAccounting, None, Single, SingleAccounting };
inline constexpr auto UnderlineTable =
    MakeNameTable({u"double", u"doubleAccounting", u"none", u"single", u"singleAccounting"});

constexpr std::optional<Underline> FindUnderline(std::u16string_view word) {
    return UnderlineTable.Find<Underline>(word);
}

enum class FormulaType : std::uint8_t { Array, DataTable, Normal, Shared };
inline constexpr auto FormulaTypeTable = MakeNameTable({u"array", u"dataTable", u"normal", u"shared"});

constexpr std::optional<FormulaType> FindFormulaType(std::u16string_view word) {
    return FormulaTypeTable.Find<FormulaType>(word);
}

} // namespace Orvane
