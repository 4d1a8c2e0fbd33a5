#pragma once

#include <array>
#include <cstddef>

// The records of this folder are the host's wire format: little-endian and without padding. A field that is named
// after its offset has a fixed value, which means something to the host only.

namespace Orvane::Import {

template <std::size_t Count>
struct Reserved {
    std::array<std::byte, Count> zeros{};
};

} // namespace Orvane::Import
