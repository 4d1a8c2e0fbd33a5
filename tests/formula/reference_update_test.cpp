/*
 * Checks how references are rewritten when rows or columns are inserted or deleted. The first
 * tests give examples in a table of three columns, including changes that are refused. The last
 * test compares every single reference and range in a line of six rows or columns with Model,
 * which works out the expected text by tracking where each old position ends up.
 */
#include "formula/formula_calls.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace Orvane {
namespace {

using namespace Testing;

// In a table of three columns.
Change InsertRows(std::uint32_t first, std::uint32_t last) {
    // Rows count from 0 here, but a change names its first and last cell from 1. InsertRows(1, 1)
    // gives cells 4 to 6, the second row.
    return {true, 3 * first + 1, 3 * last + 3};
}

Change DeleteRows(std::uint32_t first, std::uint32_t last) {
    return {false, 3 * first + 1, 3 * last + 3};
}

TEST(ReferenceUpdate, KeepsReferencesOnTheirCells) {
    // After an insertion the cell is given by its new place. Cell 10 is now in row 4 and was in
    // row 3, so R[-2]C meant row 1, which is now three rows up.
    EXPECT_EQ(Updated("R[-2]C+R[-1]C", 10, InsertRows(1, 1)), "R[-3]C[0]+R[-1]C[0]");
    // For a deletion the cell is given by its old place: row 4, which becomes row 3.
    EXPECT_EQ(Updated("R[-3]C+R[-1]C", 10, DeleteRows(1, 1)), "R[-2]C[0]+R[-1]C[0]");
    EXPECT_EQ(Updated("SUM(R[-3]C1:R2C1)", 10, DeleteRows(1, 2)), "SUM(R[-1]C1:R1C1)");
    // A lost cell gives status 18, but the text still comes back with #REF! in its place.
    EXPECT_EQ(Updated("-Sheet2!R2C1%+R3C1", 10, DeleteRows(1, 1)), "<18>-#REF!%+R2C1");
}

TEST(ReferenceUpdate, LeavesRangeWordsUntilTheirCellsAreGone) {
    EXPECT_EQ(Updated("SUM(ABOVE,RIGHT)", 10, InsertRows(0, 1)), "SUM(ABOVE,RIGHT)");
    EXPECT_EQ(Updated("SUM(ABOVE,RIGHT)", 10, DeleteRows(0, 1)), "SUM(ABOVE,RIGHT)");
    // ABOVE covered rows 1 to 3 and all of them are gone, while a single row left above was enough
    // to keep it.
    EXPECT_EQ(Updated("SUM(ABOVE,RIGHT)", 10, DeleteRows(0, 2)), "<18>SUM(#REF!,RIGHT)");
    EXPECT_EQ(Updated("SUM(LEFT)", 10, InsertRows(0, 0)), "<18>");
    EXPECT_EQ(Updated("SUM(BELOW)", 10, InsertRows(0, 0)), "<21>");
    EXPECT_EQ(Updated("SUM(BELOW)", 10, DeleteRows(0, 0)), "<21>");
}

TEST(ReferenceUpdate, GivesNoTextForWhatItCannotUpdate) {
    // The cell that holds the formula, 4, is itself among the deleted cells 4 to 6. In the next
    // line it lies among the inserted ones.
    EXPECT_EQ(Updated("R1C1", 4, DeleteRows(1, 1)), "<9>");
    EXPECT_EQ(Updated("R1C1", 4, InsertRows(0, 2)), "<9>");
    // Cells 5 and 6 are only a part of row 2, and the formula is in row 4.
    EXPECT_EQ(Updated("R1C1", 10, {true, 5, 6}), "<9>");
    EXPECT_EQ(Updated("R1C1", 12, {true, 4, 5}), "<9>");
    // The first cell, 7, comes after the last, 3.
    EXPECT_EQ(Updated("R1C1", 10, DeleteRows(2, 0)), "<9>");
    EXPECT_EQ(Updated("Rate", 10, DeleteRows(1, 1)), "<8>");
    EXPECT_EQ(Updated("R[-9]C", 10, DeleteRows(1, 1)), "<18>");
    // Two rows more than 2147483647 exceed the largest signed 32-bit number.
    EXPECT_EQ(Updated("R2147483647C1", 10, InsertRows(0, 1)), "<18>");
}

/// A line of rows or of columns. Each has an identity that it keeps through the change.
class Model {
public:
    static constexpr int Size = 6;

    Model(bool rows, bool insert, int first, int count)
        : rows_(rows), insert_(insert), first_(first), count_(count), after_(Size) {
        std::iota(after_.begin(), after_.end(), 0);
        const auto start = after_.begin() + first;
        if (insert)
            after_.insert(start, static_cast<std::size_t>(count), -1);
        else
            after_.erase(start, start + count);
    }

    void CheckEveryReference() const {
        for (int own = 0; own < Size; ++own) {
            // A formula in a deleted cell is refused, so only surviving cells are asked.
            if (Survives(own)) CheckFrom(own);
        }
    }

private:
    struct End {
        int position;
        bool absolute;
    };

    void CheckFrom(int own) const {
        for (int one = 0; one < 2 * Size; ++one) {
            // Each number stands for a position and a kind: 6 is position 3, absolute, and 7 is
            // position 3, relative.
            const End first{one / 2, one % 2 == 0};
            Check(own, Text(first, own), Survives(first.position) ? Text(Moved(first), NewPosition(own)) : "<18>#REF!");
            for (int other = 0; other < 2 * Size; ++other)
                CheckRange(own, first, {other / 2, other % 2 == 0});
        }
    }

    void CheckRange(int own, End first, End second) const {
        const auto formula = Text(first, own) + ':' + Text(second, own);
        std::vector<int> kept;
        // A range may name its ends in either order. The new positions of its surviving cells are
        // collected in ascending order, so the first and last of them are the ends of what is
        // left.
        for (int old = std::min(first.position, second.position); old <= std::max(first.position, second.position);
             ++old) {
            if (Survives(old)) kept.push_back(NewPosition(old));
        }
        if (kept.empty()) return Check(own, formula, "<18>#REF!");

        // Ends written in descending order keep it only if one is absolute and the other relative.
        // If both are of one kind, the smaller comes first: an untouched R5C[0]:R2C[0] comes back
        // as R2C[0]:R5C[0].
        const bool descends = first.position > second.position && first.absolute != second.absolute;
        first.position = descends ? kept.back() : kept.front();
        second.position = descends ? kept.front() : kept.back();
        Check(own, formula, Text(first, NewPosition(own)) + ':' + Text(second, NewPosition(own)));
    }

    void Check(int own, const std::string& formula, const std::string& expected) const {
        // With a single column each index is a row. For changes of columns the table is wide
        // enough for all cells, the inserted ones included, to lie in row 1, with one column to
        // spare.
        const int columns = rows_ ? 1 : Size + (insert_ ? count_ : 0) + 1;
        const auto index = [](int position) { return static_cast<std::uint32_t>(position + 1); };
        const Change change{insert_, index(first_), index(first_ + count_ - 1)};
        EXPECT_EQ(
            Updated(formula, index(insert_ ? NewPosition(own) : own), change, static_cast<std::uint32_t>(columns)),
            expected)
            << formula << " at " << own << (insert_ ? ", inserting " : ", deleting ") << count_ << " at " << first_;
    }

    // Writes the offset even when it is [0], as the updated text does, so the same method serves
    // for formulas and for expected answers.
    std::string Text(End end, int own) const {
        const auto part =
            end.absolute ? std::to_string(end.position + 1) : '[' + std::to_string(end.position - own) + ']';
        return rows_ ? 'R' + part + "C[0]" : "R1C" + part;
    }

    bool Survives(int old) const { return std::ranges::count(after_, old) > 0; }
    // Valid only for positions that survive. For others the search ends past the last element and
    // gives the size of the line.
    int NewPosition(int old) const { return static_cast<int>(std::ranges::find(after_, old) - after_.begin()); }
    End Moved(End end) const { return {NewPosition(end.position), end.absolute}; }

    bool rows_;
    bool insert_;
    int first_;
    int count_;
    // The line after the change: the old position of each element, or -1 for an inserted one.
    // Inserting two at 1 gives 0, -1, -1, 1, 2, 3, 4, 5, and deleting two there gives 0, 3, 4, 5.
    std::vector<int> after_;
};

TEST(ReferenceUpdate, AgreesWithAModelOfASmallTable) {
    for (int first = 0; first < Model::Size; ++first) {
        // The sum keeps a deletion inside the line. After a failure no further change is tried,
        // which limits the output.
        for (int count = 1; first + count <= Model::Size && !HasFailure(); ++count) {
            for (const bool rows : {true, false}) {
                Model(rows, true, first, count).CheckEveryReference();
                Model(rows, false, first, count).CheckEveryReference();
            }
        }
    }
}

} // namespace
} // namespace Orvane
