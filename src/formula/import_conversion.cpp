/*
 * Turns an A1 formula into R1C1 text and infers from its tree whether the result is a number or
 * text. Convert reduces the formula to its shape and compares it with one memo slot; on a miss,
 * ConvertInFull scans, puts in workbook names, infers the type, prints, and may fill that slot.
 * The steps share the converter's members, so the shape has to be read before a slot is chosen,
 * and the returned text is a view into a memo or into `text_`.
 */
#include "formula/import_conversion.h"

#include "base/number_text.h"
#include "base/status.h"
#include "formula/function_table.h"
#include "formula/printer.h"
#include "formula/scanner.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

namespace Orvane::ExcelFormulas {
namespace {

using enum InferredResultType;

// Longer formulas are rare, and would make the memos large.
constexpr std::size_t MaximumMemoLength = 512;
constexpr std::size_t MemoCount = 128;

/// Answers whether a reference names a workbook, which makes the result depend on the names.
bool ResolveExternalWorkbookNames(ParseTree& tree, std::span<const std::u16string_view> names,
                                  ExpansionBudget& budget) {
    bool namesWorkbook = false;
    for (const auto* reference : tree.references) {
        if (!reference->prefix || reference->prefix->workbook.empty()) continue;
        namesWorkbook = true;
        // A workbook that is not a number becomes 0 here and is left as written, like a number
        // beyond the list. With three names, "[3]" takes `names[2]` and "[4]" stays.
        const auto number = ParseInt(reference->prefix->workbook).value_or(0);
        if (number < 1 || std::cmp_greater(number, names.size())) continue;
        const auto& name = names[static_cast<std::size_t>(number) - 1];
        if (!name.empty()) reference->prefix->workbook = name;
        budget.Charge(name.size());
    }
    return namesWorkbook;
}

InferredResultType ResultTypeOf(const Function* function) {
    if (!function || !function->record) return Undecided;
    switch (function->record->resultClass) {
    case FunctionResultClass::Number: return Number;
    // The result type knows numbers and text alone, so logicals and errors count as Text.
    case FunctionResultClass::Text:
    case FunctionResultClass::Logical:
    case FunctionResultClass::Error: return Text;
    default: return Undecided;
    }
}

/// Looks into nested groups, but never into arguments.
InferredResultType InferResultType(const Formula& group) {
    const auto children = group.children;
    if (children.size() == 1 && children.front()->kind == StringConstant::Kind) return Text;
    // Tested before the functions, so that a numeric function joined to something with "&" still
    // gives Text.
    if (group.HasOperator(OperatorId::Concatenate)) return Text;

    // The first function with a decided type wins, and functions of this group go before those in
    // nested groups, even groups further left.
    for (const auto* child : children) {
        if (const auto type = ResultTypeOf(child->AsIf<Function>()); type != Undecided) return type;
    }
    for (const auto* child : children) {
        const auto* inner = child->AsIf<Formula>();
        if (const auto type = inner ? InferResultType(*inner) : Undecided; type != Undecided) return type;
    }
    return Undecided;
}

} // namespace

ImportedFormula ImportFormulaConverter::Convert(std::u16string_view a1Text, CellPosition cell,
                                                std::span<const std::u16string_view> externalWorkbookNames) {
    if (a1Text.size() > MaximumMemoLength) return ConvertInFull(a1Text, cell, externalWorkbookNames, nullptr);

    shape_.Read(a1Text, cell);
    auto& memo = MemoOfShape();
    // The hash merely picks the slot, and different shapes can share one, so the whole key is
    // compared.
    if (memo.isSet && std::ranges::equal(memo.key, shape_.Key())) return {memo.text, memo.resultType};
    return ConvertInFull(a1Text, cell, externalWorkbookNames, &memo);
}

ImportedFormula ImportFormulaConverter::ConvertInFull(std::u16string_view a1Text, CellPosition cell,
                                                      std::span<const std::u16string_view> externalWorkbookNames,
                                                      Memo* memo) {
    auto resultType = Undecided;
    bool namesWorkbook = false;
    try {
        ScanFormula(a1Text, tree_, ReferenceStyle::A1);
        // The host's tables have no defined names.
        if (tree_.hasName) return {};
        namesWorkbook = ResolveExternalWorkbookNames(tree_, externalWorkbookNames, nameBudget_);
        // Inferred before printing, so that the type survives when AppendFormula fails. A failed
        // scan leaves it Undecided.
        resultType = InferResultType(tree_.root);

        text_.clear();
        AppendFormula(text_, tree_, {cell.column, cell.row}, ReferenceStyle::R1C1);
    } catch (const StatusError&) {
        return {{}, resultType};
    }

    // The key holds no workbook names, so a result that depends on them must not be kept. `memo`
    // is null for formulas too long to remember.
    if (memo && !namesWorkbook && shape_.AddressesAreTheReferences(tree_)) {
        // Cleared first: if an assignment below runs out of memory, the slot must not pass off a
        // new key with an old text.
        memo->isSet = false;
        memo->key = shape_.Key();
        memo->text = text_;
        memo->resultType = resultType;
        memo->isSet = true;
    }
    return {text_, resultType};
}

ImportFormulaConverter::Memo& ImportFormulaConverter::MemoOfShape() {
    if (memos_.empty()) memos_.resize(MemoCount);
    // Four units at a time, since every formula is hashed.
    const auto key = shape_.Key();
    std::uint64_t hash = key.size();
    // The rotation brings high bits of the product, which depend on more of the input, down to
    // where the slot is taken from.
    const auto mix = [&hash](std::uint64_t word) { hash = std::rotl((hash ^ word) * 0x9E3779B97F4A7C15U, 29); };
    std::size_t index = 0;
    for (; index + 4 <= key.size(); index += 4) {
        std::uint64_t word = 0;
        std::memcpy(&word, &key[index], sizeof word);
        mix(word);
    }
    for (; index < key.size(); ++index)
        mix(key[index]);
    // 128 slots use the low seven bits, which the last rotation filled from bits 35 to 41 of the
    // product.
    return memos_[hash % MemoCount];
}

} // namespace Orvane::ExcelFormulas
