#pragma once

#include "formula/tokenizer.h"

#include <optional>

namespace Orvane::ExcelFormulas {

/// The address of a reference, behind its sheet prefix: a cell, or a range of cells, of whole rows or of whole columns.
/// R1C1 notation also has a single whole row or column.
class CellReferenceTokenizer : public Tokenizer {
public:
    struct Ends {
        CellAddress first;
        std::optional<CellAddress> second;
    };

    using Tokenizer::Tokenizer;

    std::optional<Ends> Read(ReferenceStyle style);

private:
    /// Which parts an end has. Both ends of a range have the same.
    struct Shape {
        bool hasColumn = false;
        bool hasRow = false;

        bool IsCell() const { return hasColumn && hasRow; }
        bool operator==(const Shape&) const = default;
    };

    std::optional<Shape> ReadEnd(CellAddress& address, ReferenceStyle style);
    std::optional<Shape> ReadA1(CellAddress& address);
    std::optional<Shape> ReadR1C1(CellAddress& address);
    bool ReadR1C1Number(CellAddress& address, Coordinate& part);
    bool AtNumber() const { return IsDigit(PeekChar()) && PeekChar() != u'0'; }
};

} // namespace Orvane::ExcelFormulas
