#include "formula/reference_update.h"

#include <utility>

namespace Orvane::ExcelFormulas {
namespace {

/// Rows or columns: what an update reads of addresses, rectangles and the base cell.
struct Axis {
    Coordinate CellAddress::* part;
    Interval ReferenceRectangle::* extent;
    std::int64_t BaseCell::* origin;
};

constexpr Axis Rows{&CellAddress::row, &ReferenceRectangle::rows, &BaseCell::row};
constexpr Axis Columns{&CellAddress::column, &ReferenceRectangle::columns, &BaseCell::column};

/// The ends of a reference. A single reference has one; a range word has none, and follows its cell by itself.
struct Ends {
    CellAddress* first = nullptr;
    CellAddress* second = nullptr;
};

Ends EndsOf(CellReference& reference) {
    if (reference.kind == SingleCellRef::Kind) return {&reference.As<SingleCellRef>().address};
    auto& range = reference.As<RangeCellRef>();
    return range.direction == RangeCellRefDirection::None ? Ends{&range.first, &range.second} : Ends{};
}

/// Moves each end on its own: from its position in the old table to that of the same cell in the new one.
class Updater {
public:
    Updater(Axis axis, BaseCell base, Interval span, TableChange change)
        : axis_(axis), base_(base), span_(span), oldOrigin_(base.*axis.origin), newOrigin_(oldOrigin_) {
        if (span.last < oldOrigin_) (change == TableChange::Insertion ? oldOrigin_ : newOrigin_) -= span.Count();
    }

    void Insert(CellReference& reference) const {
        const auto [first, second] = EndsOf(reference);
        // An absolute reference without cells is not told here but when it is printed, behind a BELOW range.
        if (!first || IsRelative(first) || IsRelative(second)) RequireRange(reference, base_, {});

        for (auto* end : {first, second}) {
            if (!end) continue;
            const auto position = OldPosition(*end);
            if (position >= 0) MoveTo(*end, position < span_.first ? position : position + span_.Count());
        }
    }

    /// False when all cells of the reference are deleted.
    bool Delete(CellReference& reference) const {
        const auto extent = RequireRange(reference, base_, {}).*axis_.extent;
        reference.invalid = span_.Contains(extent.first) && span_.Contains(extent.last);
        if (reference.invalid) return false;

        const auto [first, second] = EndsOf(reference);
        for (auto* end : {first, second}) {
            if (!end) continue;
            auto position = OldPosition(*end);
            // A deleted end gives way to the nearest cell that the range keeps.
            if (span_.Contains(position)) position = position == extent.first ? span_.last + 1 : span_.first - 1;
            MoveTo(*end, position < span_.first ? position : position - span_.Count());
        }
        return true;
    }

private:
    bool IsRelative(const CellAddress* end) const { return end && !(end->*axis_.part).absolute; }

    std::int64_t OldPosition(const CellAddress& end) const {
        const auto part = end.*axis_.part;
        return part.absolute ? part.value : oldOrigin_ + part.value;
    }

    void MoveTo(CellAddress& end, std::int64_t position) const {
        auto& part = end.*axis_.part;
        const auto value = part.absolute ? position : position - newOrigin_;
        end.namesCell &= std::in_range<std::int32_t>(value);
        part.value = static_cast<std::int32_t>(value);
    }

    Axis axis_;
    BaseCell base_;
    Interval span_;
    /// The position of the formula's own cell before and after the change.
    std::int64_t oldOrigin_;
    std::int64_t newOrigin_;
};

} // namespace

FilterStatus UpdateReferences(ParseTree& tree, BaseCell base, const ReferenceRectangle& changed,
                              std::uint32_t columnCount, TableChange change) {
    const bool wholeRows = changed.columns.first == 0 && changed.columns.Count() == columnCount;
    if (!wholeRows && changed.rows.first != 0) return FilterStatus::Failed;

    const auto axis = wholeRows ? Rows : Columns;
    const auto span = changed.*axis.extent;
    if (span.Count() < 0 || span.Contains(base.*axis.origin)) return FilterStatus::Failed;

    const Updater updater(axis, base, span, change);
    auto status = FilterStatus::Ok;
    for (auto* reference : tree.CollectCellReferences()) {
        if (change == TableChange::Insertion)
            updater.Insert(*reference);
        else if (!updater.Delete(*reference))
            status = FilterStatus::BadReference;
    }
    return status;
}

} // namespace Orvane::ExcelFormulas
