/*
 * Finds the operand that starts at a given place in a formula and makes its tree node. FindOperand
 * tries the kinds in a fixed order, and the first that fits wins, because one text can fit
 * several. An attempt returns the node with the position behind it, or a null node. Text that must
 * change is rewritten in the tree's arena, while the rest stays a slice of the source. The
 * look-ahead for a workbook's name is kept between calls.
 */
#include "formula/operand_finder.h"

#include "formula/cell_reference_tokenizer.h"
#include "formula/constant_tokenizers.h"
#include "formula/name_tokenizers.h"

#include <algorithm>
#include <utility>

namespace Orvane::ExcelFormulas {
namespace {

/// The text with each doubled quote turned into one.
std::u16string_view Unquote(std::u16string_view text, char16_t quote, Arena& arena) {
    if (text.find(quote) == text.npos) return text;

    const auto plain = arena.MakeArray<char16_t>(text.size());
    std::size_t length = 0;
    // Keeps the first quote of a pair and skips the second, so quotes must come in pairs: `it''s`
    // becomes `it's`. The array has the full old length, which the result cannot exceed.
    for (std::size_t index = 0; index < text.size(); index += text[index] == quote ? 2U : 1U)
        plain[length++] = text[index];
    return {plain.data(), length};
}

// `.5` becomes `0.5`; other numbers are returned as they are.
std::u16string_view WithLeadingZero(std::u16string_view number, Arena& arena) {
    if (!number.starts_with(u'.')) return number;

    const auto padded = arena.MakeArray<char16_t>(number.size() + 1);
    padded.front() = u'0';
    std::ranges::copy(number, padded.begin() + 1);
    return {padded.data(), padded.size()};
}

// A position and an offset cannot be compared without the base cell.
void Order(Coordinate& first, Coordinate& second) {
    // Two coordinates of one kind are put in ascending order, so 5 and 2 become 2 and 5. A mixed
    // pair stays as written until GetRange resolves it.
    if (first.absolute == second.absolute && first.value > second.value) std::swap(first, second);
}

CellReference& MakeSingle(const CellAddress& address, ParseTree& tree) {
    auto& single = tree.Make<SingleCellRef>();
    single.address = address;
    return single;
}

CellReference& MakeRange(const CellAddress& first, const CellAddress& second, ParseTree& tree) {
    auto& range = tree.Make<RangeCellRef>();
    range.first = first;
    range.second = second;
    // Columns and rows are sorted apart, so `C1:A5` becomes `A1:C5`.
    if (first.namesCell && second.namesCell) {
        Order(range.first.column, range.second.column);
        Order(range.first.row, range.second.row);
    }
    return range;
}

FoundOperand TryNumericalConstant(NumericalConstantTokenizer tokenizer, ParseTree& tree) {
    const auto number = tokenizer.Read();
    // The position goes back even without a number, so that a direct caller of FindConstant can
    // tell where reading stopped.
    if (!number) return {nullptr, tokenizer.Position()};
    auto& node = tree.Make<NumericalConstant>();
    node.text = WithLeadingZero(*number, tree.arena);
    return {&node, tokenizer.Position()};
}

FoundOperand TryLogicalConstant(LogicalConstantTokenizer tokenizer, ParseTree& tree) {
    const auto value = tokenizer.Read();
    if (!value) return {nullptr, tokenizer.Position()};
    auto& node = tree.Make<LogicalConstant>();
    node.value = *value;
    return {&node, tokenizer.Position()};
}

FoundOperand TryErrorConstant(ErrorConstantTokenizer tokenizer, ParseTree& tree) {
    const auto id = tokenizer.Read();
    if (!id) return {nullptr, tokenizer.Position()};
    auto& node = tree.Make<ErrorConstant>();
    node.id = *id;
    return {&node, tokenizer.Position()};
}

} // namespace

FoundOperand OperandFinder::FindOperand(TextPosition start, TextPosition gapEnd) {
    // Cutting only the end keeps the tokenizers inside the gap, while their positions still hold
    // for the whole text.
    const auto gap = text_.substr(0, gapEnd);
    const auto unit = gap[start];
    // Neither unit can start another kind of operand, so nothing else is tried after a failure.
    if (IsOneOf<u'[', u'\''>(unit)) return TrySheetReference(gap, start);
    // Must come before the names, since `A1` would also pass as a name. Constants come before
    // names for the same reason: `TRUE` is made of letters too, whereas a word that merely starts
    // with T or F falls through to TryName.
    if (const auto reference = TryCellReference(gap, start)) return reference;
    if (const auto constant = FindConstant(text_, start, gapEnd, tree_)) return constant;
    return IsNameStart(unit) ? TryName(gap, start) : FoundOperand{};
}

FoundOperand OperandFinder::TryCellReference(std::u16string_view gap, TextPosition start) {
    CellReferenceTokenizer tokenizer(gap, start);
    const auto ends = tokenizer.Read(style_);
    if (!ends) return {};

    auto& reference = ends->second ? MakeRange(ends->first, *ends->second, tree_) : MakeSingle(ends->first, tree_);
    // The span covers the address without its prefix: in `Sheet1!A1` it runs from 7 to 9.
    reference.addressStart = start;
    reference.addressEnd = tokenizer.Position();
    return {&reference, tokenizer.Position()};
}

FoundOperand OperandFinder::TrySheetReference(std::u16string_view gap, TextPosition start) {
    WorkSheetPrefixTokenizer tokenizer(gap, start);
    const auto prefix = tokenizer.Read();
    if (!prefix) return {};

    const auto reference = TryCellReference(gap, tokenizer.Position());
    // A prefix with no address behind it is not an operand.
    if (!reference) return {};
    const auto plain = [this](std::u16string_view name) { return Unquote(name, u'\'', tree_.arena); };
    reference.node->As<CellReference>().prefix = &tree_.arena.Make<SheetPrefix>(
        SheetPrefix{plain(prefix->workbook), plain(prefix->sheet), plain(prefix->secondSheet)});
    return reference;
}

FoundOperand OperandFinder::TryName(std::u16string_view gap, TextPosition start) {
    const auto& qualified = FindQualifiedName(gap, start);

    CellRangeDirectionTokenizer word(gap, start);
    // Tried before names, as a range word is also a well-formed name.
    if (const auto direction = word.Read()) {
        auto& range = tree_.Make<RangeCellRef>();
        range.direction = *direction;
        return {&range, word.Position()};
    }

    if (!qualified.hasWorkbook) {
        const auto name = NameTokenizer(gap, start).Read();
        return name ? MakeName({}, *name, start) : FoundOperand{};
    }
    // Comes before the name, because `Sheet1!A1` also reads as the name "A1" in a workbook
    // "Sheet1".
    if (const auto reference = TrySheetReference(gap, start)) return reference;
    if (!qualified.name) return {};
    // The workbook begins at this operand, not where the look-ahead began. In `Book!Rate` the
    // search ends at 4, so the workbook is "Book" and the name starts at 5.
    return MakeName(gap.substr(start, qualified.searchEnd - start), *qualified.name, qualified.searchEnd + 1);
}

FoundOperand OperandFinder::MakeName(std::u16string_view workbook, std::u16string_view name, TextPosition nameStart) {
    auto& node = tree_.Make<Name>();
    node.workbook = workbook;
    node.name = name;
    return {&node, nameStart + name.size()};
}

// A workbook's name may hold "/", so in "a/b/c/..." every name looks ahead to the same place. Only the first one does.
const OperandFinder::QualifiedName& OperandFinder::FindQualifiedName(std::u16string_view gap, TextPosition start) {
    // In `a/b/c!n` the look-ahead from 0 ends at 5, and the operands at 2 and 4 reuse it. This
    // relies on operands being looked for from left to right.
    if (start >= qualifiedName_.searchEnd) {
        WorkbookNameTokenizer workbook(gap, start);
        qualifiedName_.hasWorkbook = workbook.Read(false).has_value();
        qualifiedName_.searchEnd = workbook.Position();
        qualifiedName_.name =
            qualifiedName_.hasWorkbook ? NameTokenizer(gap, workbook.Position() + 1).Read() : std::nullopt;
    }
    return qualifiedName_;
}

FoundOperand FindConstant(std::u16string_view text, TextPosition start, TextPosition end, ParseTree& tree) {
    const auto unit = text[start];
    if (IsDigit(unit) || unit == u'.') return TryNumericalConstant({text.substr(0, end), start}, tree);
    // Only capitals lead to a logical constant here.
    if (IsOneOf<u'F', u'T'>(unit)) return TryLogicalConstant({text.substr(0, end), start}, tree);
    // The error tokenizer gets the whole text with the end beside it, where the other two see the
    // text cut off at the end.
    if (unit == u'#') return TryErrorConstant({text, start, end}, tree);
    return {};
}

// Takes the content without its enclosing quotes: `say ""hi""` becomes `say "hi"`.
Operand& MakeStringConstant(std::u16string_view content, ParseTree& tree) {
    auto& node = tree.Make<StringConstant>();
    node.text = Unquote(content, u'"', tree.arena);
    return node;
}

} // namespace Orvane::ExcelFormulas
