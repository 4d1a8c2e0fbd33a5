/*
 * Fills the unused tail of a tab stop array with evenly spaced defaults, 1134 apart.
 */
#include "records/paragraph.h"

#include <algorithm>

namespace Orvane::Import {
namespace {

constexpr std::size_t DefaultTabDistance = 1134;

constexpr TabStops DefaultTabStops = [] {
    TabStops stops;
    for (std::size_t i = 0; i < stops.size(); ++i)
        stops[i].position = static_cast<std::uint16_t>(DefaultTabDistance * (i + 1));
    return stops;
}();

} // namespace

void CompleteTabStops(TabStops& tabStops) {
    std::size_t setCount = 0;
    while (setCount < tabStops.size() && tabStops[setCount].position != TabStop::NoPosition)
        ++setCount;

    const std::size_t passedDefaults = setCount == 0 ? 0 : tabStops[setCount - 1].position / DefaultTabDistance;
    // One stop at 3000 passes two defaults, so copying starts at 3402. Starting no lower than
    // setCount keeps the copy inside the array; slots left over keep what they held.
    const auto firstDefault = std::min(std::max(setCount, passedDefaults), DefaultTabStops.size());
    std::copy(DefaultTabStops.begin() + firstDefault, DefaultTabStops.end(), tabStops.begin() + setCount);
}

} // namespace Orvane::Import
