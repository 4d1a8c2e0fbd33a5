#include "formula/printer.h"

#include "base/status.h"
#include "formula/operand_finder.h"
#include "formula/tokenizer.h"

#include <algorithm>
#include <utility>

namespace Orvane::ExcelFormulas {
namespace {

/// The scanner sees these as structure, or they end its search for a sheet's name.
constexpr bool BreaksBareName(char16_t unit) {
    return IsOperatorChar(unit) || IsOneOf<u'"', u'\'', u'(', u')', u'{', u'}', u'[', u'!'>(unit);
}

/// Written in quotes, braces or parentheses.
constexpr bool IsNested(ParseTreeNodeKind kind) {
    return kind == Formula::Kind || kind == Function::Kind || kind == StringConstant::Kind ||
           kind == ArrayConstant::Kind;
}

bool IsEmptyPair(const Operand& operand) {
    const auto* group = operand.AsIf<Formula>();
    return group && group->isParenthesisPair && group->children.empty();
}

/// Written bare behind a blank, the operand is read as the intersection's right side. Nothing else takes the blank
/// as an operator, and a sign would become a minus or plus.
bool TakesIntersection(const Operand& operand) {
    if (!operand.signs.empty()) return false;
    if (operand.IsCellReference()) return !operand.As<CellReference>().invalid;
    const auto* group = operand.AsIf<Formula>();
    return group && (group->children.size() > 1 || group->percentCount > 0 || IsEmptyPair(*group));
}

class Printer {
public:
    Printer(std::u16string& out, BaseCell base, ReferenceStyle style) : out_(out), base_(base), style_(style) {}

    void WriteChildren(const Formula& group) {
        const auto children = group.children;
        const bool isUnion = group.HasOperator(OperatorId::Union);
        const Operator* infix = nullptr;
        bool leftEndsInWord = false;
        const Operand* keepLoose = nullptr;
        for (std::size_t index = 0; index < children.size(); ++index) {
            if (const auto* op = children[index]->AsIf<Operator>()) {
                infix = op;
                leftEndsInWord = EndsInWord();
                out_ += OperatorSymbol(op->id);
                continue;
            }
            if (isUnion && (index == 0 || (infix && infix->id == OperatorId::Union)))
                keepLoose = LooseOperand(children.subspan(index));

            // Operands in a row are no formula, but they must not print as one either: `1 2` is no `12`.
            const auto* following = index + 1 < children.size() ? children[index + 1] : nullptr;
            const auto* next = following && following->kind != Operator::Kind ? &following->As<Operand>() : nullptr;
            const bool beforeIntersecting = next && TakesIntersection(*next);
            const auto& operand = children[index]->As<Operand>();
            const bool guarded =
                &operand == keepLoose || beforeIntersecting ||
                (infix && infix->id == OperatorId::Range && leftEndsInWord && !IsReferenceLikeName(operand)) ||
                (infix && infix->id == OperatorId::Intersection && !TakesIntersection(operand));
            if (guarded) out_ += u'(';
            WriteOperand(operand, true);
            if (guarded) out_ += u')';
            if (next && !beforeIntersecting) out_ += u' ';
            infix = nullptr;
            lastOperand_ = &operand;
        }
    }

private:
    /// `nested` is false where commas or a call's parentheses already set the operand apart.
    void WriteOperand(const Operand& operand, bool nested) {
        if (!operand.signs.empty()) out_ += operand.signs;
        WriteBody(operand, nested);
        if (operand.percentCount > 0) out_.append(operand.percentCount, u'%');
    }

    void WriteBody(const Operand& operand, bool nested) {
        switch (operand.kind) {
        case Formula::Kind: return WriteGroup(operand.As<Formula>(), nested);
        case Function::Kind: return WriteFunction(operand.As<Function>());
        case Name::Kind: return WriteName(operand.As<Name>());
        case NumericalConstant::Kind: return Write(operand.As<NumericalConstant>().text);
        case LogicalConstant::Kind: return Write(LogicalText(operand.As<LogicalConstant>().value));
        case ErrorConstant::Kind: return Write(ErrorConstantTable[operand.As<ErrorConstant>().id]);
        case StringConstant::Kind: return WriteString(operand.As<StringConstant>());
        case ArrayConstant::Kind: return WriteArray(operand.As<ArrayConstant>());
        default: return WriteReference(operand.As<CellReference>());
        }
    }

    void WriteGroup(const Formula& group, bool nested) {
        const bool wouldMerge = nested ? group.children.size() > 1 : group.HasOperator(OperatorId::Union);
        const bool parenthesised = wouldMerge || group.HasUnaryOperators() || IsEmptyPair(group);
        if (parenthesised) out_ += u'(';
        WriteChildren(group);
        if (parenthesised) out_ += u')';
    }

    void WriteFunction(const Function& function) {
        out_ += function.name;
        out_ += u'(';
        for (std::size_t index = 0; index < function.arguments.size(); ++index) {
            if (index > 0) out_ += u',';
            WriteOperand(*function.arguments[index], false);
        }
        out_ += u')';
    }

    void WriteName(const Name& name) {
        if (name.workbook.empty()) return WriteWord(name.name);
        out_ += name.workbook;
        out_ += u'!';
        out_ += name.name;
    }

    void WriteString(const StringConstant& string) {
        out_ += u'"';
        WriteDoubling(string.text, u'"');
        out_ += u'"';
    }

    void WriteArray(const ArrayConstant& array) {
        out_ += u'{';
        for (std::size_t index = 0; index < array.elements.size(); ++index) {
            if (index > 0) out_ += index % array.columnCount == 0 ? u';' : u',';
            WriteOperand(*array.elements[index], false);
        }
        out_ += u'}';
    }

    /// Bare where that scans back, else quoted. Some prefixes scan back in neither form, such as a sheet that holds
    /// both "/", which quotes refuse, and a double quote, which would open a string; or a workbook's name from a file.
    void WriteReference(const CellReference& reference) {
        if (reference.invalid) return Write(ErrorConstantTable[ErrorConstantID::Reference]);
        if (!reference.prefix) return WriteAddress(reference);

        const auto& prefix = *reference.prefix;
        const auto start = out_.size();
        if (MayBeBare(prefix)) {
            out_ += prefix.sheet;
            out_ += u'!';
            WriteAddress(reference);
            if (ReadsAsReference(std::u16string_view(out_).substr(start), &prefix)) return;
            out_.resize(start);
        }

        out_ += u'\'';
        if (!prefix.workbook.empty()) {
            out_ += u'[';
            WriteDoubling(prefix.workbook, u'\'');
            out_ += u']';
        }
        WriteDoubling(prefix.sheet, u'\'');
        if (!prefix.secondSheet.empty()) {
            out_ += u':';
            WriteDoubling(prefix.secondSheet, u'\'');
        }
        out_ += u"'!";
        WriteAddress(reference);
        if (!ReadsAsReference(std::u16string_view(out_).substr(start), &prefix)) Fail(FilterStatus::BadReference);
    }

    /// One with a workbook is always quoted, and a bare range of sheets reads as a name and a range operator.
    bool MayBeBare(const SheetPrefix& prefix) {
        return !ContinuesWord() && prefix.workbook.empty() && prefix.secondSheet.empty() &&
               std::ranges::none_of(prefix.sheet, BreaksBareName);
    }

    /// With a prefix, the reference must read back into the same sheets.
    bool ReadsAsReference(std::u16string_view text, const SheetPrefix* prefix = nullptr) {
        scratch_.Clear();
        const auto found = OperandFinder(text, scratch_, style_).FindOperand(0, text.size());
        if (!found || !found.node->IsCellReference() || found.end != text.size()) return false;
        const auto* read = found.node->As<CellReference>().prefix;
        return !prefix || (read && *read == *prefix);
    }

    /// Such a name is one only beside what stands next to it, as `A4` in `A4:+1`: parentheses would make it a
    /// reference.
    bool IsReferenceLikeName(const Operand& operand) {
        const auto* name = operand.AsIf<Name>();
        if (!name) return false;
        if (name->workbook.empty()) return ReadsAsReference(name->name);
        qualifiedName_.assign(name->workbook).append(1, u'!').append(name->name);
        return ReadsAsReference(qualifiedName_);
    }

    /// Between two unions, the scanner makes one operand of several unless one of them ends a nested part of the
    /// text. One of them then gets parentheses: not a name that reads as a reference, nor what stands behind its
    /// colon, since both would turn it into one. `stretch` starts behind a union.
    const Operand* LooseOperand(std::span<const ParseTreeNode* const> stretch) {
        std::size_t operands = 0;
        const Operand* loose = nullptr;
        bool behindNamedColon = false;
        bool behindName = false;
        for (const auto* child : stretch) {
            if (const auto* infix = child->AsIf<Operator>()) {
                if (infix->id == OperatorId::Union) break;
                behindNamedColon = behindName && infix->id == OperatorId::Range;
                continue;
            }
            if (IsNested(child->kind)) return nullptr;
            ++operands;
            const auto& operand = child->As<Operand>();
            behindName = IsReferenceLikeName(operand);
            if (!loose && !behindName && !behindNamedColon) loose = &operand;
        }
        return operands > 1 ? loose : nullptr;
    }

    /// What the last operand ends with would reach across a range operator: `(A1):B2` is no range `A1:B2`, nor
    /// `(1):2` the rows `1:2`. A range of two ends has used its colon, and a name that reads as a reference is a name
    /// only where its neighbour makes it so, as in `A4:+1`.
    bool EndsInWord() {
        const auto* range = lastOperand_ ? lastOperand_->AsIf<RangeCellRef>() : nullptr;
        if (range && range->direction == RangeCellRefDirection::None && !range->invalid) return false;
        if (lastOperand_ && IsReferenceLikeName(*lastOperand_)) return false;
        return !out_.empty() && (IsLetter(out_.back()) || IsDigit(out_.back()) || out_.back() == u']');
    }

    /// A bare sheet name may hold "/", so behind "Rate/" it would swallow the name.
    bool ContinuesWord() {
        const auto wordEnd = std::exchange(wordEnd_, NoPosition);
        return wordEnd != NoPosition && std::ranges::none_of(std::u16string_view(out_).substr(wordEnd), BreaksBareName);
    }

    void WriteAddress(const CellReference& reference) {
        if (const auto* single = reference.AsIf<SingleCellRef>()) return WriteAddress(single->address);

        const auto& range = reference.As<RangeCellRef>();
        if (range.direction != RangeCellRefDirection::None) return WriteWord(DirectionWord(range.direction));
        WriteAddress(range.first);
        out_ += u':';
        WriteAddress(range.second);
    }

    void WriteAddress(const CellAddress& address) {
        const auto cell = address.ResolveCell(base_);
        if (!cell) Fail(FilterStatus::BadReference);

        if (style_ == ReferenceStyle::R1C1) {
            WriteR1C1Part(u'R', address.row.absolute, cell->row, base_.row);
            WriteR1C1Part(u'C', address.column.absolute, cell->column, base_.column);
        } else {
            if (address.column.absolute) out_ += u'$';
            out_ += ColumnLetters(cell->column);
            if (address.row.absolute) out_ += u'$';
            AppendInteger(out_, std::int64_t{cell->row} + 1);
        }
    }

    void WriteR1C1Part(char16_t letter, bool absolute, std::int64_t position, std::int64_t origin) {
        out_ += letter;
        if (absolute) return AppendInteger(out_, position + 1);
        // From a cell beyond the 32-bit rows, the offset would not read back.
        const auto offset = position - origin;
        if (!std::in_range<std::int32_t>(offset)) Fail(FilterStatus::BadReference);
        out_ += u'[';
        AppendInteger(out_, offset);
        out_ += u']';
    }

    void WriteWord(std::u16string_view word) {
        out_ += word;
        wordEnd_ = out_.size();
    }

    void WriteDoubling(std::u16string_view text, char16_t quote) {
        for (const char16_t unit : text) {
            if (unit == quote) out_ += quote;
            out_ += unit;
        }
    }

    void Write(std::u16string_view text) { out_ += text; }

    std::u16string& out_;
    BaseCell base_;
    ReferenceStyle style_;
    /// Behind the last name or range word, until a sheet prefix follows.
    TextPosition wordEnd_ = NoPosition;
    const Operand* lastOperand_ = nullptr;
    std::u16string qualifiedName_;
    ParseTree scratch_;
};

} // namespace

void AppendFormula(std::u16string& out, const ParseTree& tree, BaseCell base, ReferenceStyle style) {
    Printer(out, base, style).WriteChildren(tree.root);
}

} // namespace Orvane::ExcelFormulas
