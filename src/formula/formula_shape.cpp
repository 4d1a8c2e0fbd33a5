#include "formula/formula_shape.h"

#include "formula/tokenizer.h"

#include <cstdint>
#include <optional>

namespace Orvane::ExcelFormulas {
namespace {

// Few enough that every such address names a cell, whatever the formula's cell.
constexpr std::size_t MaximumLetters = 3;
constexpr std::size_t MaximumDigits = 7;

// In the key, an address is this unit, its flags (0 to 3) and its two parts. The unit as text is followed by 4.
constexpr char16_t Marker = u'\uFFFF';
constexpr char16_t MarkerAsText = 4;

// Only where the scanner could read a reference that starts or ends here. Before "(" stands a function's name, as in
// LOG10(), and before "!" a sheet's.
constexpr bool MayPrecede(char16_t unit) {
    return IsDelimiter(unit) || IsOneOf<u'(', u'!'>(unit);
}
constexpr bool MayFollow(char16_t unit) {
    return IsDelimiter(unit) || unit == u')';
}

struct PlainAddress {
    CellAddress address;
    TextPosition end = NoPosition;
};

/// `$?[A-Z]{1,3}$?[1-9][0-9]{0,6}`, where the scanner would read no more of the text into it.
std::optional<PlainAddress> ReadPlainAddress(std::u16string_view text, TextPosition start) {
    // NUL behind the end, which is none of the units looked for.
    const auto unitAt = [text](TextPosition position) { return position < text.size() ? text[position] : u'\0'; };

    PlainAddress plain;
    auto& [column, row, style, namesCell] = plain.address;
    style = ReferenceStyle::A1;
    namesCell = true;
    auto position = start;
    column.absolute = unitAt(position) == u'$';
    if (column.absolute) ++position;
    const auto lettersStart = position;
    for (; IsUpperCase(unitAt(position)) && position - lettersStart < MaximumLetters; ++position)
        column.value = column.value * 26 + (text[position] - u'A' + 1);
    row.absolute = unitAt(position) == u'$';
    if (row.absolute) ++position;
    const auto digitsStart = position;
    for (; IsDigit(unitAt(position)) && position - digitsStart < MaximumDigits; ++position)
        row.value = row.value * 10 + (text[position] - u'0');

    if (position == lettersStart || position == digitsStart || text[digitsStart] == u'0') return std::nullopt;
    if (position < text.size() && !MayFollow(text[position])) return std::nullopt;
    --column.value;
    --row.value;
    plain.end = position;
    return plain;
}

/// Writes the part as four units.
char16_t* WriteNumber(char16_t* out, std::int64_t number) {
    const auto bits = static_cast<std::uint64_t>(number);
    for (int shift = 0; shift < 64; shift += 16)
        *out++ = static_cast<char16_t>(bits >> shift);
    return out;
}

} // namespace

void FormulaShape::Read(std::u16string_view a1Text, CellPosition cell) {
    // An address of two units takes ten.
    if (key_.size() < 5 * a1Text.size()) key_.resize(5 * a1Text.size());
    auto* out = key_.data();
    addresses_.clear();
    bool mayStartAddress = true;
    for (TextPosition position = 0; position < a1Text.size();) {
        const auto unit = a1Text[position];
        if (mayStartAddress && (unit == u'$' || IsUpperCase(unit))) {
            if (const auto plain = ReadPlainAddress(a1Text, position)) {
                out = WriteAddress(out, plain->address, cell);
                addresses_.push_back({position, plain->end});
                position = plain->end;
                mayStartAddress = false;
                continue;
            }
        }
        *out++ = unit;
        if (unit == Marker) *out++ = MarkerAsText;
        mayStartAddress = MayPrecede(unit);
        ++position;
    }
    keyLength_ = static_cast<std::size_t>(out - key_.data());
}

char16_t* FormulaShape::WriteAddress(char16_t* out, const CellAddress& address, CellPosition cell) {
    const auto part = [](Coordinate coordinate, std::int32_t origin) {
        return coordinate.absolute ? coordinate.value : std::int64_t{coordinate.value} - origin;
    };
    *out++ = Marker;
    *out++ = static_cast<char16_t>((address.column.absolute ? 1 : 0) | (address.row.absolute ? 2 : 0));
    out = WriteNumber(out, part(address.column, cell.column));
    return WriteNumber(out, part(address.row, cell.row));
}

// The scanner reads an address as far as ReadPlainAddress does, so an address that starts where a reference's does is
// its first end. The second end holds no unit that may precede an address, so the next address is all of it.
bool FormulaShape::AddressesAreTheReferences(const ParseTree& tree) const {
    std::size_t next = 0;
    for (const auto* reference : tree.references) {
        if (reference->addressStart == NoPosition) continue;
        const std::size_t ends = reference->kind == RangeCellRef::Kind ? 2 : 1;
        if (addresses_.size() - next < ends) return false;
        const auto& first = addresses_[next];
        const auto& last = addresses_[next + ends - 1];
        if (first.start != reference->addressStart || last.end != reference->addressEnd) return false;
        next += ends;
    }
    return next == addresses_.size();
}

} // namespace Orvane::ExcelFormulas
