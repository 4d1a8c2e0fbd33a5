#pragma once

#include "base/a1_address.h"
#include "formula/parse_tree.h"

#include <string>
#include <string_view>
#include <vector>

namespace Orvane::ExcelFormulas {

/// What converting an A1 formula at a cell depends on: its text, with each plain address of a cell replaced by the
/// cell it names, as an offset from the formula's cell where the address is relative. So `ROUND(F1*G1,2)` in I1 and
/// `ROUND(F2*G2,2)` in I2 have one shape. Formulas of one shape scan into trees that differ only in those addresses,
/// and so print alike, once the tree of one of them shows that its addresses were exactly its references.
class FormulaShape {
public:
    void Read(std::u16string_view a1Text, CellPosition cell);

    /// The tree, scanned from the text last read, has a reference for each address, and every reference but a range
    /// word is one of them.
    bool AddressesAreTheReferences(const ParseTree& tree) const;

    /// Equal keys are equal shapes.
    std::u16string_view Key() const { return {key_.data(), keyLength_}; }

private:
    struct Span {
        TextPosition start;
        TextPosition end;
    };

    static char16_t* WriteAddress(char16_t* out, const CellAddress& address, CellPosition cell);

    /// Room for the longest key; the first `keyLength_` units are the key.
    std::vector<char16_t> key_;
    std::size_t keyLength_ = 0;
    std::vector<Span> addresses_;
};

} // namespace Orvane::ExcelFormulas
