#include "formula/scanner.h"

#include "formula/array_tokenizer.h"
#include "formula/function_table.h"
#include "formula/operand_finder.h"
#include "formula/syntax_error.h"
#include "formula/token.h"
#include "formula/tokenizer.h"
#include "formula/tree_builder.h"

#include <algorithm>
#include <utility>

namespace Orvane::ExcelFormulas {
namespace {

/// The whole text, or a pair of parentheses that is still open.
struct Level : NonCopyable {
    Level(Level* outerLevel, TextPosition openPosition) : outer(outerLevel), open(openPosition) {}

    void Append(Token& token) { *std::exchange(tail, &token.next) = &token; }

    Level* outer;
    TextPosition open;
    Token* tokens = nullptr;
    Token** tail = &tokens;
};

/// Finds the structure in one pass: strings, arrays, parentheses and commas. Whenever a part of the text closes, the
/// gaps between its tokens are filled with operands.
class Scanner : NonCopyable {
public:
    Scanner(std::u16string_view text, ParseTree& tree, ReferenceStyle style)
        : text_(text), tree_(tree), style_(style) {}

    /// The first of the tokens that cover the text.
    const Token* Scan() {
        for (TextPosition position = 0; position < text_.size(); ++position) {
            const auto unit = text_[position];
            if (!IsOneOf<u'"', u'\'', u'{', u'}', u'(', u')', u','>(unit)) continue;

            if (unit == u'\'')
                position = std::min(text_.find(u'\'', position + 1), text_.size());
            else if (unit == u'{')
                OpenArray(position);
            else if (unit == u'}')
                CloseArray(position);
            else if (arrayStart_ != NoPosition)
                continue;
            else if (unit == u'"')
                position = ScanString(position);
            else if (unit == u'(')
                OpenParenthesis(position);
            else if (unit == u')')
                CloseParenthesis(position);
            else
                ScanComma(position);
        }

        // A string, array or quoted name that is still open fails here too: no operand covers it.
        if (depth_ > 0) throw FormulaSyntaxError("More left parentheses than closing parentheses found", level_->open);
        AssignOperands(whole_.tokens, 0, text_.size(),
                       "Not all characters of this expresion were assigned to an expression");
        return whole_.tokens;
    }

private:
    /// Answers the closing quote's position, or the text's size.
    TextPosition ScanString(TextPosition open) {
        auto close = text_.find(u'"', open + 1);
        while (close != NoPosition && text_.substr(close + 1).starts_with(u'"'))
            close = text_.find(u'"', close + 2);
        if (close == NoPosition) return text_.size();

        level_->Append(MakeLeaf(MakeStringConstant(text_.substr(open + 1, close - open - 1), tree_), open, close + 1));
        levelOpening_ = lastComma_ = NoPosition;
        return close;
    }

    void OpenArray(TextPosition position) {
        if (arrayStart_ != NoPosition) throw FormulaSyntaxError("No array in array allowed.", position);
        arrayStart_ = position;
    }

    void CloseArray(TextPosition position) {
        if (arrayStart_ == NoPosition) throw FormulaSyntaxError("Missing open brace", position);
        auto& array = ArrayTokenizer(text_, tree_, lastPlainPair_).Tokenize(arrayStart_, position);
        level_->Append(MakeLeaf(array, arrayStart_, position + 1));
        arrayStart_ = lastComma_ = NoPosition;
        arrayJustClosed_ = true;
    }

    void OpenParenthesis(TextPosition position) {
        if (++depth_ > MaximumNesting) throw FormulaSyntaxError("Parentheses are nested too deeply.", position);
        level_ = &tree_.arena.Make<Level>(level_, position);
        levelOpening_ = position;
        lastComma_ = NoPosition;
        // An array before the parenthesis concerns the comma behind it, not the first one inside: `{1}+F(,1)`.
        arrayJustClosed_ = false;
    }

    void ScanComma(TextPosition position) {
        if (depth_ == 0) {
            throw FormulaSyntaxError("Comma operators are only valid inside formula parenthesis pairs. But there was "
                                     "no opening parenthesis found.",
                                     position);
        }
        if (lastComma_ != NoPosition)
            AddArgumentGroup(lastComma_ + 1, position);
        else if (levelOpening_ != NoPosition && !arrayJustClosed_)
            AddArgumentGroup(levelOpening_ + 1, position);
        lastComma_ = position;
        arrayJustClosed_ = false;
    }

    void CloseParenthesis(TextPosition position) {
        if (depth_ == 0) throw FormulaSyntaxError("No left parenthesis found for closing parenthesis.", position);
        if (lastComma_ != NoPosition) AddArgumentGroup(lastComma_ + 1, position);

        const auto& inner = *std::exchange(level_, level_->outer);
        --depth_;
        auto& token = MakeCallOrPair(inner.open, position + 1);
        token.firstChild = inner.tokens;
        level_->Append(token);
        AssignOperands(token.firstChild, inner.open + 1, position,
                       "Not all characters of the parenthesis scope were assigned to a expression");
        levelOpening_ = lastComma_ = NoPosition;
    }

    void AddArgumentGroup(TextPosition start, TextPosition end) {
        auto& group = MakeToken(TokenType::ExpressionConcatenation, start, end, false);
        if (text_.find_first_not_of(u' ', start) == end) {
            // An empty argument covers one unit: its last blank, or the comma or parenthesis before it.
            group.first = group.start = end - 1;
            group.followsComma = false;
        } else {
            AssignOperands(group.firstChild, start, end, "Invalid argument.");
        }
        level_->Append(group);
    }

    Token& MakeCallOrPair(TextPosition open, TextPosition end) {
        auto start = open;
        while (start > 0 && (IsLetter(text_[start - 1]) || IsDigit(text_[start - 1]) || text_[start - 1] == u'.'))
            --start;
        if (!IsLetter(text_[start])) {
            lastPlainPair_ = start;
            return MakeToken(TokenType::ParenthesisPair, open, end, true);
        }

        auto& token = MakeToken(TokenType::FunctionExpression, start, end, false);
        auto& function = tree_.Make<Function>();
        function.name = text_.substr(start, open - start);
        function.record = FindFunctionRecord(function.name);
        function.endPosition = token.end - 1;
        token.node = &function;
        return token;
    }

    Token& MakeLeaf(Operand& node, TextPosition start, TextPosition end) {
        auto& token = MakeToken(TokenType::Leaf, start, end, node.IsCellReference());
        token.node = &node;
        return token;
    }

    Token& MakeToken(TokenType type, TextPosition start, TextPosition end, bool mayIntersect) {
        auto& token = tree_.arena.Make<Token>();
        token.type = type;
        token.start = start;
        token.CollectPrefixOperators(text_, mayIntersect);
        token.CollectPostfixOperators(text_, end);
        return token;
    }

    /// Inserts operands into the list until it covers the text from `position` to `end`.
    void AssignOperands(Token*& tokens, TextPosition position, TextPosition end, const char* message) {
        OperandFinder finder(text_, tree_, style_);
        for (auto** link = &tokens; position < end; link = &(*link)->next) {
            auto* const following = *link;
            if (!following || following->first > position) {
                *link = FindOperand(finder, position, following ? following->first : end);
                if (!*link) throw FormulaSyntaxError(message, position);
                (*link)->next = following;
            }
            position = (*link)->end;
        }
    }

    /// The gap's first operand; null unless its operators reach back to the start of the gap.
    Token* FindOperand(OperandFinder& finder, TextPosition gapStart, TextPosition gapEnd) {
        auto start = gapStart;
        while (start < gapEnd && IsDelimiter(text_[start]))
            ++start;
        const auto found = start < gapEnd ? finder.FindOperand(start, gapEnd) : FoundOperand{};
        if (!found) return nullptr;

        auto& token = MakeLeaf(*found.node, start, found.end);
        return token.first <= gapStart ? &token : nullptr;
    }

    std::u16string_view text_;
    ParseTree& tree_;
    ReferenceStyle style_;

    Level whole_{nullptr, NoPosition};
    Level* level_ = &whole_;
    std::size_t depth_ = 0;
    TextPosition arrayStart_ = NoPosition;

    // Where the current argument starts. Forgotten once it holds a token: the tree builder groups such arguments.
    TextPosition levelOpening_ = NoPosition;
    TextPosition lastComma_ = NoPosition;
    bool arrayJustClosed_ = false;

    // Where a function's name was last looked for in vain. Hosts are given this position for an invalid array behind.
    TextPosition lastPlainPair_ = NoPosition;
};

} // namespace

void ScanFormula(std::u16string_view text, ParseTree& tree, ReferenceStyle style) {
    tree.Clear();
    BuildParseTree(text, Scanner(text, tree, style).Scan(), tree);
}

} // namespace Orvane::ExcelFormulas
