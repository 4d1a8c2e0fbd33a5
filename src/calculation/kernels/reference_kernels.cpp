/*
 * Writes cell addresses as text and reports the position or size of references. Address works on
 * plain values: it checks the numbers and options, then lets one of two writers append to the
 * sheet prefix. The position and extent kernels depend on the argument's source reference, not on
 * the cell contents, and are instantiated once for each axis. Cells count from 0 internally and
 * from 1 in arguments and results, so conversions happen where the two meet.
 */
#include "base/a1_address.h"
#include "base/narrowing.h"
#include "base/status.h"
#include "base/text.h"
#include "calculation/kernels/families.h"
#include "formula/parse_tree.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace Orvane::ExcelFormulas::Calculation {
namespace {

/// A row or a column, counted from 1.
struct AddressPart {
    std::int32_t number;
    bool absolute;
};

void AppendA1(std::u16string& out, AddressPart row, AddressPart column) {
    if (column.absolute) out += u'$';
    // ColumnLetters counts from 0, so column 1 is passed as 0.
    out += ColumnLetters(column.number - 1);
    if (row.absolute) out += u'$';
    AppendInteger(out, row.number);
}

void AppendR1C1(std::u16string& out, AddressPart row, AddressPart column) {
    for (const auto& [letter, part] : {std::pair(u'R', row), std::pair(u'C', column)}) {
        out += letter;
        // A relative part keeps its number and only gains brackets: row 2 is written R[2], not as
        // a distance from the formula's cell.
        if (!part.absolute) out += u'[';
        AppendInteger(out, part.number);
        if (!part.absolute) out += u']';
    }
}

/// 0, which is valid nowhere in an address, for anything but a Number.
std::int32_t WholeNumber(const CalculationResult& value) {
    return value.Is(ResultKind::Number) ? TruncateToInt32(value.GetNumber()) : 0;
}

CalculationResult Address(const FunctionCall& call) {
    // The order matters: the range check in Address compares against Both and Neither as the
    // lowest and highest kinds.
    enum AbsoluteKind : std::uint8_t { Both = 1, RowOnly, ColumnOnly, Neither };

    const auto arguments = call.arguments;
    // The table registers this kernel with ArgumentCount::Any, so it has to check the count itself
    // before it reads the first two arguments.
    if (arguments.size() < 2 || arguments.size() > 5) return ErrorConstantID::Number;
    // Gives the default both for a missing argument and for one left empty. It moves the argument
    // out of the call, so each index may be taken only once.
    const auto takeOr = [arguments](std::size_t index, CalculationResult absent) {
        const bool given = index < arguments.size() && !arguments[index].Is(ResultKind::Empty);
        return std::move(given ? arguments[index] : absent);
    };
    const auto row = WholeNumber(arguments[0]);
    const auto column = WholeNumber(arguments[1]);
    const auto kind = WholeNumber(takeOr(2, double{Both}));
    const auto inA1 = takeOr(3, true);
    const auto sheet = takeOr(4, std::u16string());
    if (row < 1 || column < 1 || kind < Both || kind > Neither || !inA1.Is(ResultKind::Logical) ||
        !sheet.Is(ResultKind::Text))
        return ErrorConstantID::Number;

    auto text = sheet.GetString();
    if (!text.empty()) text += u'!';
    const auto append = inA1.GetLogical() ? AppendA1 : AppendR1C1;
    // For row 2 and column 3, kind 1 gives $C$2 and kind 2 gives C$2, or R2C[3] in the other
    // style.
    append(text, {row, kind == Both || kind == RowOnly}, {column, kind == Both || kind == ColumnOnly});
    return text;
}

enum class Axis : std::uint8_t { Horizontal, Vertical };

template <Axis Along>
double NumberOf(const auto& cell) {
    return static_cast<double>(Along == Axis::Vertical ? cell.row : cell.column) + 1;
}

// Any reference that is not a range must be a single cell here.
const CellAddress& FirstCorner(const CellReference& reference) {
    const auto* range = reference.AsIf<RangeCellRef>();
    return range ? range->first : reference.As<SingleCellRef>().address;
}

template <Axis Along>
CalculationResult PositionKernel(const FunctionCall& call) {
    // Without an argument the answer is the position of the cell being calculated.
    if (call.arguments.empty()) return NumberOf<Along>(call.context.Cell());
    const auto* reference = call.arguments[0].SourceReference();
    if (!reference || call.arguments.size() > 1) return ErrorConstantID::Reference;
    // A range is reduced to its first corner, so the result is one number, not an array. The
    // address is resolved against the calculated cell and may turn out to name no cell.
    const auto cell = FirstCorner(*reference).ResolveCell(call.context.Cell());
    if (!cell) return ErrorConstantID::Reference;
    return NumberOf<Along>(*cell);
}

template <Axis Along>
CalculationResult ExtentKernel(const FunctionCall& call) {
    const auto& range = call.arguments[0];
    if (!range.Is(ResultKind::Array)) return ErrorConstantID::Value;
    // An array that comes from no reference has a size, but is given up as not calculable instead
    // of being answered with Value.
    if (!range.SourceReference()) Fail(FilterStatus::NotCalculable);
    const auto& [elements, columnCount] = range.GetArray();
    // The elements lie in one flat list, so the rows follow by division: 6 elements in 3 columns
    // make 2 rows.
    const auto extent = Along == Axis::Vertical ? elements.size() / columnCount : columnCount;
    return static_cast<double>(extent);
}

constexpr auto Column = PositionKernel<Axis::Horizontal>;
constexpr auto Columns = ExtentKernel<Axis::Horizontal>;
constexpr auto Row = PositionKernel<Axis::Vertical>;
constexpr auto Rows = ExtentKernel<Axis::Vertical>;

constexpr FunctionKernel Kernels[] = {
    {u"ADDRESS", Address, ArgumentCount::Any},
    {u"COLUMN", Column, ArgumentCount::Any},
    {u"COLUMNS", Columns},
    {u"ROW", Row, ArgumentCount::Any},
    {u"ROWS", Rows},
};

} // namespace

constinit const KernelFamily ReferenceKernels = Kernels;

} // namespace Orvane::ExcelFormulas::Calculation
