#pragma once

#include "base/arena.h"
#include "base/operator_table.h"
#include "formula/cell_address.h"
#include "formula/error_constant_table.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <span>
#include <string_view>
#include <vector>

// The parsed form of a formula. Nodes are plain data: switch on `kind`, then use As<T>(). Their texts point into the
// formula's text or into the tree, so both must outlive whatever is taken from a node.

namespace Orvane::ExcelFormulas {

struct FunctionRecord;

/// The deepest nesting of parentheses. Each level adds at most two levels of nodes, so a walk may recurse.
inline constexpr std::size_t MaximumNesting = 256;

/// A 0-based position in a formula's text.
using TextPosition = std::size_t;
inline constexpr TextPosition NoPosition = std::u16string_view::npos;

/// Each is named after its node's type.
enum class ParseTreeNodeKind : std::uint8_t {
    Operator,
    Formula,
    Function,
    Name,
    SingleCellRef,
    RangeCellRef,
    NumericalConstant,
    LogicalConstant,
    ErrorConstant,
    StringConstant,
    ArrayConstant,
};

struct ParseTreeNode {
    ParseTreeNodeKind kind = ParseTreeNodeKind::Formula;
    /// Where the node starts, the operators in front of it included.
    TextPosition position = NoPosition;

    bool IsCellReference() const {
        return kind == ParseTreeNodeKind::SingleCellRef || kind == ParseTreeNodeKind::RangeCellRef;
    }

    /// The node is a T.
    template <typename T>
    const T& As() const {
        return static_cast<const T&>(*this);
    }

    template <typename T>
    T& As() {
        return static_cast<T&>(*this);
    }

    /// Null when the node is of another kind.
    template <typename T>
    const T* AsIf() const {
        return kind == T::Kind ? &As<T>() : nullptr;
    }
};

/// An infix operator: any but Percent.
struct Operator : ParseTreeNode {
    static constexpr auto Kind = ParseTreeNodeKind::Operator;

    OperatorId id = OperatorId::Plus;
};

/// Every node that is no Operator.
struct Operand : ParseTreeNode {
    /// The prefix operators: nothing but "+" and "-".
    std::u16string_view signs;
    /// The postfix operators.
    std::size_t percentCount = 0;

    bool HasUnaryOperators() const { return !signs.empty() || percentCount > 0; }
    bool IsNegated() const { return std::ranges::count(signs, u'-') % 2 != 0; }
};

/// A group: the root, a pair of parentheses, or an argument. Below the root, a group of one child without unary
/// operators of its own is replaced by that child.
struct Formula : Operand {
    static constexpr auto Kind = ParseTreeNodeKind::Formula;

    /// In text order. Operands and operators alternate only in a valid formula: `(1)(2)` scans too.
    std::span<const ParseTreeNode* const> children;
    /// Written in parentheses. An empty pair is kept as one: `F(())` has an argument, `1+()` an operand.
    bool isParenthesisPair = false;

    bool HasOperator(OperatorId id) const {
        return std::ranges::any_of(children, [id](const ParseTreeNode* child) {
            return child->kind == Operator::Kind && child->As<Operator>().id == id;
        });
    }
};

struct Function : Operand {
    static constexpr auto Kind = ParseTreeNodeKind::Function;

    std::u16string_view name;
    /// Null for an unknown name.
    const FunctionRecord* record = nullptr;
    /// An empty argument is a Formula without children.
    std::span<const Operand* const> arguments;
    /// The last unit of the call, its percent signs included.
    TextPosition endPosition = NoPosition;
};

/// A defined name.
struct Name : Operand {
    static constexpr auto Kind = ParseTreeNodeKind::Name;

    std::u16string_view workbook;
    std::u16string_view name;
};

/// What stands before the "!" of a reference, without its quoting.
struct SheetPrefix {
    std::u16string_view workbook;
    /// Never empty.
    std::u16string_view sheet;
    std::u16string_view secondSheet;

    friend bool operator==(const SheetPrefix&, const SheetPrefix&) = default;
};

/// A SingleCellRef or a RangeCellRef.
struct CellReference : Operand {
    /// Null for a reference into the formula's own table.
    SheetPrefix* prefix = nullptr;
    /// An update has deleted all its cells.
    bool invalid = false;
    /// Where its address stands in the text, behind the sheet prefix; NoPosition for a range word.
    TextPosition addressStart = NoPosition;
    TextPosition addressEnd = NoPosition;

    bool IsCalculable() const { return prefix == nullptr; }
};

struct SingleCellRef : CellReference {
    static constexpr auto Kind = ParseTreeNodeKind::SingleCellRef;

    CellAddress address;
    /// The host's text of the cell, set by BindInputValues.
    std::u16string_view value;
};

enum class RangeCellRefDirection : std::uint8_t { None, Above, Below, Left, Right };

constexpr std::u16string_view DirectionWord(RangeCellRefDirection direction) {
    constexpr std::u16string_view Words[] = {u"", u"ABOVE", u"BELOW", u"LEFT", u"RIGHT"};
    return Words[static_cast<std::size_t>(direction)];
}

struct RangeCellRef : CellReference {
    static constexpr auto Kind = ParseTreeNodeKind::RangeCellRef;

    /// The ends of a range with a direction name no cell. Otherwise two columns, or two rows, are in ascending order
    /// when both are absolute or both relative.
    CellAddress first;
    CellAddress second;
    RangeCellRefDirection direction = RangeCellRefDirection::None;
    /// The host's texts of the cells, row by row with `valueColumnCount` in each, set by BindInputValues.
    std::span<const std::u16string_view> values;
    std::size_t valueColumnCount = 0;
};

struct NumericalConstant : Operand {
    static constexpr auto Kind = ParseTreeNodeKind::NumericalConstant;

    /// As written, but with a "0" before a leading point.
    std::u16string_view text;
};

constexpr std::u16string_view LogicalText(bool value) {
    return value ? u"TRUE" : u"FALSE";
}

struct LogicalConstant : Operand {
    static constexpr auto Kind = ParseTreeNodeKind::LogicalConstant;

    bool value = false;
};

struct ErrorConstant : Operand {
    static constexpr auto Kind = ParseTreeNodeKind::ErrorConstant;

    ErrorConstantID id = ErrorConstantID::Value;
};

struct StringConstant : Operand {
    static constexpr auto Kind = ParseTreeNodeKind::StringConstant;

    /// Without the quoting.
    std::u16string_view text;
};

struct ArrayConstant : Operand {
    static constexpr auto Kind = ParseTreeNodeKind::ArrayConstant;

    /// Numerical, logical, error and string constants, row by row with `columnCount` in each; at least one.
    std::span<const Operand* const> elements;
    std::size_t columnCount = 0;
};

/// Owns the nodes of one formula. Scanning the next formula into the same tree reuses its memory.
struct ParseTree : NonCopyable {
    Arena arena;
    Formula root;
    /// In text order. Both lists live in the arena, so that a formula's scan allocates nothing once the arena is
    /// large enough.
    std::pmr::vector<CellReference*> references{&arena};
    /// In text order: a call comes before the calls in its arguments.
    std::pmr::vector<const Function*> functions{&arena};
    bool hasName = false;

    /// The references; fails with NotCalculable when a defined name hides further ones.
    std::span<CellReference* const> CollectCellReferences() const;

    template <typename Node>
    Node& Make() {
        auto& node = arena.Make<Node>();
        node.kind = Node::Kind;
        return node;
    }

    void Clear();
};

} // namespace Orvane::ExcelFormulas
