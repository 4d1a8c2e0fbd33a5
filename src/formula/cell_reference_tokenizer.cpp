/*
 * Reads a cell or range address in A1 or R1C1 notation. Read takes one end, then a second behind a
 * colon, and accepts the result only at a delimiter. The two notations differ only in how an end
 * is read; both report which parts they found as a Shape. An address can be well formed and yet
 * name no cell, which namesCell records without failing the read.
 */
#include "formula/cell_reference_tokenizer.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace Orvane::ExcelFormulas {
namespace {

/// Larger numbers are cut down to this one, which is as unusable as they are.
constexpr std::int64_t TooLarge = std::int64_t{1} << 40;

std::int64_t DecimalValue(std::u16string_view digits) {
    std::int64_t value = 0;
    for (const char16_t digit : digits)
        value = std::min(value * 10 + (digit - u'0'), TooLarge);
    return value;
}

/// 1 for "A", 27 for "AA".
std::int64_t LettersValue(std::u16string_view letters) {
    std::int64_t value = 0;
    for (const char16_t letter : letters)
        value = std::min(value * 26 + (letter - u'A' + 1), TooLarge);
    return value;
}

void Store(CellAddress& address, Coordinate& part, std::int64_t value) {
    // The flag is only ever cleared, so one bad part spoils the address. The narrowed value stored
    // next is then meaningless, but ResolveCell gives no position for such an address.
    address.namesCell &= std::in_range<std::int32_t>(value);
    part.value = static_cast<std::int32_t>(value);
}

} // namespace

std::optional<CellReferenceTokenizer::Ends> CellReferenceTokenizer::Read(ReferenceStyle style) {
    Ends ends;
    const auto shape = ReadEnd(ends.first, style);
    if (!shape) return std::nullopt;

    // A colon at the very end belongs to whatever follows.
    if (PeekChar() == u':' && Rest().size() > 1) {
        Advance();
        // Ends of different shapes are refused, as in A1:B, and so is an unreadable second end,
        // since an empty optional equals no shape.
        if (ReadEnd(ends.second.emplace(), style) != shape) return std::nullopt;
    } else if (style == ReferenceStyle::A1 && !shape->IsCell()) {
        // A single column or row such as A or 5 is no reference in A1 notation; A:A is.
        return std::nullopt;
    }
    if (!AtDelimiter()) return std::nullopt;
    return ends;
}

std::optional<CellReferenceTokenizer::Shape> CellReferenceTokenizer::ReadEnd(CellAddress& address,
                                                                             ReferenceStyle style) {
    address.style = style;
    address.namesCell = true;
    const auto shape = style == ReferenceStyle::A1 ? ReadA1(address) : ReadR1C1(address);
    if (!shape || !(shape->hasColumn || shape->hasRow)) return std::nullopt;
    address.namesCell &= shape->IsCell();
    return shape;
}

std::optional<CellReferenceTokenizer::Shape> CellReferenceTokenizer::ReadA1(CellAddress& address) {
    Shape shape;
    // Whether this "$" belongs to the column or the row is known only from the next unit: in $5 it
    // makes the row absolute.
    bool absolute = Consume(u'$');
    if (IsUpperCase(PeekChar())) {
        shape.hasColumn = true;
        address.column.absolute = absolute;
        Store(address, address.column, LettersValue(ConsumeWhile(IsUpperCase)) - 1);
        absolute = Consume(u'$');
    }
    if (AtNumber()) {
        shape.hasRow = true;
        address.row.absolute = absolute;
        Store(address, address.row, DecimalValue(ConsumeWhile(IsDigit)) - 1);
    } else if (absolute) {
        // A "$" with no number behind it, as in A$, belongs to nothing.
        return std::nullopt;
    }
    return shape;
}

std::optional<CellReferenceTokenizer::Shape> CellReferenceTokenizer::ReadR1C1(CellAddress& address) {
    Shape shape;
    shape.hasRow = Consume(u'R');
    if (shape.hasRow && !ReadR1C1Number(address, address.row)) return std::nullopt;
    shape.hasColumn = Consume(u'C');
    if (shape.hasColumn && !ReadR1C1Number(address, address.column)) return std::nullopt;
    return shape;
}

// Behind the letter stands a number, an offset in brackets, or nothing for the offset 0.
bool CellReferenceTokenizer::ReadR1C1Number(CellAddress& address, Coordinate& part) {
    // AtNumber refuses a leading zero, so in R0 the 0 is left unread and the delimiter check in
    // Read fails.
    if (AtNumber()) {
        const auto number = DecimalValue(ConsumeWhile(IsDigit));
        address.namesCell &= std::in_range<std::int32_t>(number);
        // R1 is the first row, stored as 0, whereas the offset in R[1] is stored unchanged.
        part = {.value = static_cast<std::int32_t>(number - 1), .absolute = true};
        return true;
    }
    if (!Consume(u'[')) return true;

    const auto signs = ConsumeWhile(IsOneOf<u'+', u'-'>);
    const auto digits = ConsumeWhile(IsDigit);
    // Several signs, as in R[--1]C, still read as a reference, but one that names no cell.
    address.namesCell &= signs.size() <= 1;
    Store(address, part, signs.starts_with(u'-') ? -DecimalValue(digits) : DecimalValue(digits));
    return !digits.empty() && Consume(u']');
}

} // namespace Orvane::ExcelFormulas
