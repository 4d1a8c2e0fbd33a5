#pragma once

#include "base/a1_address.h"
#include "base/expansion_budget.h"
#include "formula/formula_shape.h"
#include "formula/parse_tree.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::ExcelFormulas {

enum class InferredResultType : std::uint8_t { Undecided, Number, Text };

struct ImportedFormula {
    /// In R1C1 notation, valid until the next conversion; empty when the formula is dropped.
    std::u16string_view text;
    /// May be decided although the formula is dropped.
    InferredResultType resultType = InferredResultType::Undecided;
};

/// Turns a worksheet's formulas into the host's. One converter serves all cells, so that it seldom allocates.
class ImportFormulaConverter {
public:
    /// The workbook "[n]" gets the n-th of the names, unless that is empty. Throws nothing but std::bad_alloc.
    ImportedFormula Convert(std::u16string_view a1Text, CellPosition cell,
                            std::span<const std::u16string_view> externalWorkbookNames);

private:
    /// A conversion that serves every formula of its shape.
    struct Memo {
        std::u16string key;
        std::u16string text;
        InferredResultType resultType = InferredResultType::Undecided;
        bool isSet = false;
    };

    ImportedFormula ConvertInFull(std::u16string_view a1Text, CellPosition cell,
                                  std::span<const std::u16string_view> externalWorkbookNames, Memo* memo);
    Memo& MemoOfShape();

    ExpansionBudget nameBudget_;
    ParseTree tree_;
    std::u16string text_;
    FormulaShape shape_;
    /// Slots chosen by the shape; a shape that finds another in its slot takes the slot over.
    std::vector<Memo> memos_;
};

} // namespace Orvane::ExcelFormulas
