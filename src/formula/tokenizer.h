#pragma once

#include "base/text.h"
#include "formula/parse_tree.h"

#include <array>
#include <string_view>

namespace Orvane::ExcelFormulas {

/// Which of the units below 128 are one of `Units`.
template <char16_t... Units>
inline constexpr auto UnitSet = [] {
    static_assert(((Units < 128) && ...));
    std::array<bool, 128> set{};
    ((set[Units] = true), ...);
    return set;
}();

/// One look into a table, however many units: the scanner asks this of every unit.
template <char16_t... Units>
constexpr bool IsOneOf(char16_t unit) {
    return unit < 128 && UnitSet<Units...>[unit];
}

/// Without "/", which may be part of a sheet's or a workbook's name.
constexpr bool IsOperatorChar(char16_t unit) {
    return IsOneOf<u' ', u'%', u'&', u'*', u'+', u',', u'-', u':', u'<', u'=', u'>', u'^'>(unit);
}

constexpr bool IsDelimiter(char16_t unit) {
    return IsOperatorChar(unit) || unit == u'/';
}

/// The base of the readers that decide whether an operand of one kind starts at a position. Each makes one attempt
/// with its `Read`, which gives the operand's parts or none.
class Tokenizer {
public:
    /// The attempt may cover `text` from `position` to its end.
    Tokenizer(std::u16string_view text, TextPosition position) : text_(text), position_(position) {}

    /// Behind the operand, once it is accepted.
    TextPosition Position() const { return position_; }

protected:
    bool AtEnd() const { return position_ >= text_.size(); }
    /// An operand may end here.
    bool AtDelimiter() const { return AtEnd() || IsDelimiter(text_[position_]); }

    /// NUL at the end.
    char16_t PeekChar() const { return AtEnd() ? u'\0' : text_[position_]; }
    std::u16string_view Rest() const { return text_.substr(position_); }
    std::u16string_view TextSince(TextPosition start) const { return text_.substr(start, position_ - start); }

    void Advance(std::size_t count = 1) { position_ += count; }

    bool Consume(char16_t unit) {
        const bool found = PeekChar() == unit;
        if (found) Advance();
        return found;
    }

    template <typename Predicate>
    std::u16string_view ConsumeWhile(Predicate matches) {
        const auto start = position_;
        while (!AtEnd() && matches(text_[position_]))
            Advance();
        return TextSince(start);
    }

    /// Lets another tokenizer read on from here.
    template <typename Inner, typename... Arguments>
    auto ReadWith(Arguments... arguments) {
        Inner inner(text_, position_);
        const auto result = inner.Read(arguments...);
        position_ = inner.Position();
        return result;
    }

private:
    std::u16string_view text_;
    TextPosition position_;
};

} // namespace Orvane::ExcelFormulas
