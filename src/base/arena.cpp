/*
 * Adds chunks to an Arena, each four times the last: 4 KiB, 16 KiB and so on up to 32 MiB, or more
 * for a larger request.
 */
#include "base/arena.h"

#include <algorithm>

namespace Orvane {
namespace {

constexpr std::size_t SmallestChunk = std::size_t{4} << 10;
constexpr std::size_t LargestChunk = std::size_t{32} << 20;

} // namespace

void Arena::AddChunk(std::size_t minimumSize) {
    const auto size = std::max(minimumSize, std::clamp(4 * chunk_.size(), SmallestChunk, LargestChunk));
    chunks_.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
    chunk_ = {chunks_.back().get(), size};
    if (prepare_) prepare_(chunk_.data(), size);
}

} // namespace Orvane
