// The eight exported functions that serve the host's own tables. They need no filter object.

#include "frame/boundary.h"
#include "frame/calculation_workers.h"
#include "frame/formula_workers.h"
#include "frame/number_format_workers.h"

using namespace Orvane;

// Like its neighbours, this converts the host's character pointers and the status, and leaves null
// checks and exceptions to the worker.
OrvaneStatus GetFormulaInputCells(uint32_t cell, const OrvaneChar* formula, uint32_t columns, uint32_t rows,
                                  uint32_t** out) {
    return ToHost(FormulaWorkers::GetFormulaInputCells(cell, FromHost(formula), columns, rows, out));
}

OrvaneStatus GetFormulaResult(uint32_t cell, const OrvaneChar* formula, const OrvaneChar* numberFormat,
                              uint32_t columns, uint32_t rows, const OrvaneChar* values, uint32_t valuesLength,
                              BSTR* out) {
    // Both texts and the value list are converted, but valuesLength goes on unchanged: it is the
    // list's length that tells where it ends, as the list itself contains NULs.
    return ToHost(CalculationWorkers::GetFormulaResult(cell, FromHost(formula), FromHost(numberFormat), columns, rows,
                                                       FromHost(values), valuesLength, out));
}

OrvaneStatus ConvertFormula(const OrvaneChar* formula, uint32_t cell, uint32_t columns, uint16_t direction, BSTR* out) {
    // The formula comes before the cell here and in UpdateCellReferences, but after it in
    // GetFormulaInputCells.
    return ToHost(FormulaWorkers::ConvertFormula(FromHost(formula), cell, columns, direction, out));
}

OrvaneStatus UpdateCellReferences(const OrvaneChar* formula, uint32_t cell, uint32_t columns, uint32_t fromCell,
                                  uint32_t toCell, int32_t insert, BSTR* out) {
    // The host's flag is a 32-bit integer: any value but 0, so -1 as well as 1, means insertion.
    return ToHost(
        FormulaWorkers::UpdateCellReferences(FromHost(formula), cell, columns, fromCell, toCell, insert != 0, out));
}

// The handle is the whole answer, so there is no status to convert.
HGLOBAL GetSupportedFormulaFunctions() {
    return CalculationWorkers::GetSupportedFormulaFunctions();
}

OrvaneStatus ValidateFormula(const OrvaneChar* formula, uint32_t* errorPosition, uint32_t mode) {
    return ToHost(FormulaWorkers::ValidateFormula(FromHost(formula), errorPosition, mode));
}

// Null is the one sign of failure here, and means that memory ran out.
HGLOBAL GetSupportedNumberFormats() {
    return NumberFormatWorkers::GetSupportedNumberFormats();
}

OrvaneStatus ValidateNumberFormat(const OrvaneChar* code, uint32_t* errorPosition) {
    return ToHost(NumberFormatWorkers::ValidateNumberFormat(FromHost(code), errorPosition));
}
