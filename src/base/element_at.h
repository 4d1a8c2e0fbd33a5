#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

namespace Orvane {

/// The element at an index that was read from a file; null when there is no index or no such element.
template <typename List>
constexpr const typename List::value_type* ElementAt(const List& list, std::optional<std::int32_t> index) {
    if (!index || *index < 0 || std::cmp_greater_equal(*index, list.size())) return nullptr;
    return &list[static_cast<std::size_t>(*index)];
}

} // namespace Orvane
