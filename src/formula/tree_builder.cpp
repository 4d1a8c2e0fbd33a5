/*
 * Turns the linked tokens of a formula into the nodes of its ParseTree. BuildChildNodes walks a
 * run of tokens and splits what stands in front of each into an infix operator and signs;
 * BuildParseTreeNode then completes the operand and recurses into groups and arguments. New nodes
 * and arrays come from the tree's arena, so they outlive the builder. An operator without a left
 * operand throws here, while two operands side by side pass and are left for Validate to report.
 */
#include "formula/tree_builder.h"

#include "formula/syntax_error.h"

#include <algorithm>

namespace Orvane::ExcelFormulas {
namespace {

/// Neighbouring tokens, up to but without `end`.
struct TokenRun {
    const Token* begin;
    const Token* end = nullptr;

    std::size_t Count() const {
        std::size_t count = 0;
        for (const auto* token = begin; token != end; token = token->next)
            ++count;
        return count;
    }
};

bool IsArgumentGroup(const Token& token) {
    return token.type == TokenType::ExpressionConcatenation;
}

/// The tokens of the argument that starts with `first`: a group that the scanner made, or loose ones up to a comma.
TokenRun ArgumentFrom(const Token& first) {
    const auto* end = first.next;
    // A group is an argument by itself. Loose tokens run on until a group, a comma or the end, so
    // at least one token is taken and BuildArguments moves forward.
    while (end && !IsArgumentGroup(first) && !IsArgumentGroup(*end) && !end->followsComma)
        end = end->next;
    return {&first, end};
}

/// The operator that `operators` starts with. In "<>=" the last two units belong together.
const OperatorRecord& LeadingOperator(std::u16string_view operators) {
    // For "5<>=3" this gives "<", and the ">=" left over is then refused as a prefix, at position
    // 2.
    const auto* pair =
        operators.size() > 1 && !operators.starts_with(u"<>=") ? FindOperator(operators.substr(0, 2)) : nullptr;
    return pair ? *pair : *FindOperator(operators.substr(0, 1));
}

class TreeBuilder {
public:
    TreeBuilder(std::u16string_view text, ParseTree& tree) : text_(text), tree_(tree) {}

    std::span<const ParseTreeNode* const> BuildChildNodes(TokenRun tokens, bool commaOperators) {
        // A token yields at most two nodes, an infix operator and its operand.
        const auto children = tree_.arena.MakeArray<const ParseTreeNode*>(2 * tokens.Count());
        std::size_t count = 0;
        for (const auto* token = tokens.begin; token != tokens.end; token = token->next) {
            auto prefix = PrefixOf(*token);
            // The first token gets no infix operator, so what precedes it must be signs. In "1--2"
            // the second token gives up one minus as the operator and keeps the other as its sign.
            // With nothing between two tokens no operator is made.
            if (commaOperators && token->followsComma)
                children[count++] = &MakeOperator(OperatorId::Union, *token);
            else if (token != tokens.begin && !prefix.operators.empty())
                children[count++] = &MakeOperator(TakeInfixOperator(prefix), *token);
            children[count++] = &BuildParseTreeNode(*token, prefix);
        }
        return children.first(count);
    }

private:
    /// The operators in front of a token that are not used yet. They start with no blank, unless that is the
    /// intersection.
    struct Prefix {
        std::u16string_view operators;
        TextPosition position;

        void Drop(std::size_t length) {
            // Blanks behind the dropped units go too, and a length of 0 strips leading blanks
            // only. From " + - " Drop(0) leaves "+ - ", and Drop(1) then leaves "- ". If only
            // blanks remain, the search finds nothing and the minimum empties the view.
            const auto dropped = std::min(operators.find_first_not_of(u' ', length), operators.size());
            operators.remove_prefix(dropped);
            position += dropped;
        }
    };

    Prefix PrefixOf(const Token& token) const {
        // The intersection is blamed on the unit before its blanks.
        if (token.intersects) return {OperatorSymbol(OperatorId::Intersection), token.first - 1};

        Prefix prefix{text_.substr(token.first, token.start - token.first), token.first};
        prefix.Drop(token.followsComma ? 1 : 0);
        return prefix;
    }

    static OperatorId TakeInfixOperator(Prefix& prefix) {
        const auto& record = LeadingOperator(prefix.operators);
        prefix.Drop(record.name.size());
        return record.id;
    }

    const Operator& MakeOperator(OperatorId id, const Token& right) {
        auto& node = tree_.Make<Operator>();
        node.id = id;
        // The operator is placed where the gap before its right operand starts, which may be a
        // blank.
        node.position = right.first;
        return node;
    }

    const Operand& BuildParseTreeNode(const Token& token, Prefix prefix) {
        const auto signs = CheckedSigns(prefix);
        const bool mayCollapse = signs.empty() && token.percentCount == 0;
        const TokenRun children{token.firstChild};
        // The infix operator is already taken from the prefix, so "1+(2)" still collapses to the
        // bare 2. "(-A1)" becomes A1 with its own sign, but "-(A1)" and "(A1)%" keep the group,
        // which has to carry the sign or the percent.
        if (!token.node && mayCollapse && HasOneOperand(token))
            return BuildParseTreeNode(*children.begin, PrefixOf(*children.begin));

        auto& node = token.node ? *token.node : BuildGroup(children, token.type == TokenType::ParenthesisPair);
        node.position = token.first;
        node.signs = signs;
        node.percentCount = token.percentCount;

        if (node.kind == Function::Kind) {
            // Listed before its arguments are built, so an outer call precedes the calls inside
            // it, and Validate reports the outer one first.
            tree_.functions.push_back(&node.As<Function>());
            node.As<Function>().arguments = BuildArguments(token.firstChild);
        } else if (node.IsCellReference()) {
            tree_.references.push_back(&node.As<CellReference>());
        } else if (node.kind == Name::Kind) {
            tree_.hasName = true;
        }
        return node;
    }

    /// The group would have exactly one child.
    static bool HasOneOperand(const Token& group) {
        const auto* child = group.firstChild;
        // A leading comma only separates an argument, but within parentheses it would add a union
        // as a second node. An empty group has no child and stays a group.
        return child && !child->next && (IsArgumentGroup(group) || !child->followsComma);
    }

    /// Only a pair of parentheses makes its commas unions.
    Operand& BuildGroup(TokenRun tokens, bool isParenthesisPair) {
        auto& group = tree_.Make<Formula>();
        group.children = BuildChildNodes(tokens, isParenthesisPair);
        group.isParenthesisPair = isParenthesisPair;
        return group;
    }

    std::span<const Operand* const> BuildArguments(const Token* tokens) {
        // An argument takes one token or more, so the token count is an upper bound.
        const auto arguments = tree_.arena.MakeArray<const Operand*>(TokenRun{tokens}.Count());
        std::size_t count = 0;
        while (tokens) {
            const auto run = ArgumentFrom(*tokens);
            const bool isSingle = tokens->next == run.end;
            arguments[count++] = isSingle ? &BuildParseTreeNode(*tokens, PrefixOf(*tokens)) : &BuildGroup(run, false);
            tokens = run.end;
        }
        return arguments.first(count);
    }

    /// The operators without the blanks between them.
    std::u16string_view CheckedSigns(Prefix prefix) {
        const auto operators = prefix.operators;
        if (operators.empty()) return operators;

        // A leading blank can only be an intersection with no left operand in its run, because
        // Drop strips the others. For "1+*2" the "+" is already taken and the "*" is blamed, at
        // position 2.
        const auto wrong = operators.starts_with(u' ') ? 0 : operators.find_first_not_of(u"+- ");
        if (wrong != NoPosition) throw FormulaSyntaxError("Invalid prefix operator", prefix.position + wrong);

        // The blanks are counted too, so "+ -" reserves three units and uses two.
        const auto signs = tree_.arena.MakeArray<char16_t>(operators.size());
        const auto end = std::ranges::remove_copy(operators, signs.begin(), u' ').out;
        return {signs.begin(), end};
    }

    std::u16string_view text_;
    ParseTree& tree_;
};

} // namespace

void BuildParseTree(std::u16string_view text, const Token* tokens, ParseTree& tree) {
    tree.root.children = TreeBuilder(text, tree).BuildChildNodes({tokens}, false);
}

} // namespace Orvane::ExcelFormulas
