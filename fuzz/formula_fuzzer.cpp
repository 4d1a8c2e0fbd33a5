// The input's lines are a formula; the numbers cell, columns, rows, fromCell and toCell; and the values of the cells.

#include "checks.h"

#include "base/number_text.h"
#include "base/text.h"

#include <algorithm>

using namespace Orvane;
using namespace Orvane::Fuzzing;

namespace {

// The formula points into the caller's lines, which must outlive the record.
struct Call {
    const char16_t* formula;
    std::uint32_t cell, columns, rows, fromCell, toCell;
};

// Accepts FAILED, SYNTAX_ERROR and OUT_OF_MEMORY from each formula call, so that a check lists
// only the statuses particular to its own.
void RequireFormulaStatus(OrvaneStatus status, std::initializer_list<int> ofTheCall) {
    if (status != ORVANE_FAILED && status != ORVANE_SYNTAX_ERROR && status != ORVANE_OUT_OF_MEMORY)
        RequireOneOf(status, ofTheCall);
}

void CheckValidation(const std::u16string& formula) {
    for (const auto notation : {ORVANE_NOTATION_A1, ORVANE_NOTATION_R1C1}) {
        // Starts out of range, so that a call that leaves the position unwritten breaks the
        // promise below.
        std::uint32_t position = ~0U;
        const auto status = ValidateFormula(formula.c_str(), &position, notation);
        RequireOneOf(status, {ORVANE_OK, ORVANE_SYNTAX_ERROR, ORVANE_WRONG_ARGUMENT_COUNT});
        // Success allows only 0. An error may also lie at size(), just behind the last unit: up to
        // 3 for "A1+".
        Require(position <= (status == ORVANE_OK ? 0 : formula.size()), "an error lies in the formula");
    }
}

void CheckConversion(const Call& call) {
    for (const std::uint16_t direction : {ORVANE_R1C1_TO_A1, ORVANE_A1_TO_R1C1}) {
        BSTR text = nullptr;
        const auto status = ConvertFormula(call.formula, call.cell, call.columns, direction, &text);
        RequireFormulaStatus(status, {ORVANE_OK, ORVANE_BAD_REFERENCE});
        // Take comes first in the condition because it also frees the text; behind the status test
        // it would be skipped on success, and the text would leak.
        Require(!Take(text) || status == ORVANE_OK, "a failed conversion has no text");
    }
}

void CheckUpdate(const Call& call) {
    for (const int insert : {0, 1}) {
        BSTR text = nullptr;
        const auto status =
            UpdateCellReferences(call.formula, call.cell, call.columns, call.fromCell, call.toCell, insert, &text);
        RequireFormulaStatus(status, {ORVANE_OK, ORVANE_NOT_CALCULABLE, ORVANE_BAD_REFERENCE, ORVANE_ROW_COUNT_NEEDED});
        Require(!Take(text) || status == ORVANE_OK || status == ORVANE_BAD_REFERENCE, "a failed update has no text");
    }
}

void CheckInputCells(const Call& call) {
    std::uint32_t* cells = nullptr;
    const auto status = GetFormulaInputCells(call.cell, call.formula, call.columns, call.rows, &cells);
    RequireFormulaStatus(status, {ORVANE_OK, ORVANE_NOT_CALCULABLE, ORVANE_BAD_REFERENCE, ORVANE_ROW_COUNT_NEEDED});
    Require((status == ORVANE_OK) == (cells != nullptr), "there is a list exactly on success");
    if (!cells) return;

    auto* const end = cells + GlobalSize(cells) / sizeof *cells;
    // The first 0 must be the last element: 4, 5, 0 passes, while 4, 0, 5, 0 or a list without a 0
    // fails.
    Require(std::find(cells, end, 0U) == end - 1, "a list of cells ends at its only 0");
    GlobalFree(cells);
}

void CheckResult(const Call& call, const std::u16string& values) {
    BSTR text = nullptr;
    const auto status = GetFormulaResult(call.cell, call.formula, nullptr, call.columns, call.rows, values.data(),
                                         static_cast<std::uint32_t>(values.size()), &text);
    RequireFormulaStatus(status, {ORVANE_OK, ORVANE_NOT_CALCULABLE, ORVANE_BAD_REFERENCE, ORVANE_EVALUATION_FAILED,
                                  ORVANE_ROW_COUNT_NEEDED});
    Require(!Take(text) || status == ORVANE_OK, "a failed evaluation has no text");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto lines = Lines(data, size, 2);
    auto numbers = StringTokenizer(u" ").Split(lines[1]);
    // A short line gets empty entries and surplus numbers are dropped, so the indexes 0 to 4 are
    // valid.
    numbers.resize(5);
    const auto number = [&](std::size_t index, std::uint32_t usual) {
        return ParseUInt(numbers[index]).value_or(usual);
    };
    // With the usual numbers the formula sits in row 4, column 2 of a table 3 columns wide, and
    // cells 4 to 6 are its whole second row, which an update can insert or delete.
    const Call call{lines[0].c_str(), number(0, 11), number(1, 3), number(2, 6), number(3, 4), number(4, 6)};

    CheckValidation(lines[0]);
    CheckConversion(call);
    CheckUpdate(call);
    CheckInputCells(call);
    CheckResult(call, ValueList(lines, 2));
    return 0;
}
