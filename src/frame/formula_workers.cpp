/*
 * Scans a host formula into a ParseTree on the stack, then judges, prints, lists or changes it.
 * The functions with an output pointer go through Answer, which clears the output and checks the
 * pointers before StatusOf runs the work. A cell arrives as an index and means something only
 * together with the column count, so CellAtIndex resolves it before references are printed,
 * counted or moved.
 */
#include "frame/formula_workers.h"

#include "formula/input_cells.h"
#include "formula/printer.h"
#include "formula/reference_update.h"
#include "formula/scanner.h"
#include "formula/syntax_error.h"
#include "formula/validation.h"
#include "frame/boundary.h"

#include <optional>
#include <string>

namespace Orvane::FormulaWorkers {
namespace {

using namespace ExcelFormulas;

/// Runs a call that takes a formula and returns its result through `out`.
template <typename Result, typename Work>
FilterStatus Answer(const char16_t* formula, Result** out, const Work& work) noexcept {
    // Nulled before the work starts, so a syntax error in the scanner leaves the caller with a
    // null result and not an old pointer.
    if (!out) return FilterStatus::Failed;
    *out = nullptr;
    return formula ? StatusOf(work) : FilterStatus::Failed;
}

std::u16string ToString(const ParseTree& tree, BaseCell base, ReferenceStyle style) {
    std::u16string text;
    AppendFormula(text, tree, base, style);
    return text;
}

// Syntax faults come from the scanner as exceptions and the others from Validate as a value; both
// leave here in one form. An error without a position reports 0, which is also the position of a
// fault in the first character.
std::optional<FormulaFault> FindFault(std::u16string_view formula, ReferenceStyle style) {
    ParseTree tree;
    try {
        ScanFormula(formula, tree, style);
    } catch (const FormulaSyntaxError& error) {
        return FormulaFault{error.Status(), error.Position() == NoPosition ? 0 : error.Position()};
    }
    return Validate(tree);
}

} // namespace

FilterStatus ValidateFormula(const char16_t* formula, std::uint32_t* errorPosition, std::uint32_t mode) noexcept {
    if (!errorPosition) return FilterStatus::Failed;
    *errorPosition = 0;
    if (!formula) return FilterStatus::Failed;

    return StatusOf([&] {
        // Any mode but R1C1 reads as A1; ConvertFormula, by contrast, refuses a direction that it
        // does not know.
        const auto fault = FindFault(formula, mode == ORVANE_NOTATION_R1C1 ? ReferenceStyle::R1C1 : ReferenceStyle::A1);
        if (!fault) return FilterStatus::Ok;
        *errorPosition = static_cast<std::uint32_t>(fault->position);
        return fault->status;
    });
}

FilterStatus ConvertFormula(const char16_t* formula, std::uint32_t cell, std::uint32_t columns, std::uint16_t direction,
                            BSTR* out) noexcept {
    return Answer(formula, out, [&] {
        const auto base = CellAtIndex(cell, columns);
        if (direction != ORVANE_R1C1_TO_A1 && direction != ORVANE_A1_TO_R1C1) return FilterStatus::NotCalculable;
        const bool toA1 = direction == ORVANE_R1C1_TO_A1;

        ParseTree tree;
        ScanFormula(formula, tree, toA1 ? ReferenceStyle::R1C1 : ReferenceStyle::A1);
        const auto text = ToString(tree, base, toA1 ? ReferenceStyle::A1 : ReferenceStyle::R1C1);
        // An empty text leaves *out null although the answer is Ok.
        if (!text.empty()) *out = ToHost(text);
        return FilterStatus::Ok;
    });
}

FilterStatus GetFormulaInputCells(std::uint32_t cell, const char16_t* formula, std::uint32_t columns,
                                  std::uint32_t rows, std::uint32_t** out) noexcept {
    return Answer(formula, out, [&] {
        const auto base = CellAtIndex(cell, columns);
        ParseTree tree;
        ScanFormula(formula, tree, ReferenceStyle::R1C1);

        // Counting and filling must get the same tree, base and table size, since the count fixes
        // the room. Three input cells take four entries, 16 bytes, the last of them the closing 0;
        // a formula without input cells still gets a block that holds just the 0.
        const auto count = CountInputCells(tree, base, {columns, rows});
        *out = static_cast<std::uint32_t*>(AllocateFixedGlobal((count + 1) * sizeof(std::uint32_t)));
        GetInputCells(tree, base, {columns, rows}, {*out, count});
        (*out)[count] = 0;
        return FilterStatus::Ok;
    });
}

FilterStatus UpdateCellReferences(const char16_t* formula, std::uint32_t cell, std::uint32_t columns,
                                  std::uint32_t fromCell, std::uint32_t toCell, bool insert, BSTR* out) noexcept {
    return Answer(formula, out, [&] {
        const auto base = CellAtIndex(cell, columns);
        ParseTree tree;
        ScanFormula(formula, tree, ReferenceStyle::R1C1);

        const auto from = CellAtIndex(fromCell, columns);
        const auto to = CellAtIndex(toCell, columns);
        // A change runs along one axis, so the column or the row of the start must be 0.
        if (from.column > 0 && from.row > 0) return FilterStatus::Failed;
        const auto status = UpdateReferences(tree, base, {{from.column, to.column}, {from.row, to.row}}, columns,
                                             insert ? TableChange::Insertion : TableChange::Deletion);

        // Printed whatever the status: a reference that names no cell is told before a refused change.
        const auto text = ToString(tree, base, ReferenceStyle::R1C1);
        // A status other than Ok and Failed comes with the text as well.
        if (status != FilterStatus::Failed && !text.empty()) *out = ToHost(text);
        return status;
    });
}

} // namespace Orvane::FormulaWorkers
