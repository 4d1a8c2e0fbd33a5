#include "platform/large_pages.h"

#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

namespace Orvane {

void PreferLargePages(void* memory, std::size_t size) {
    constexpr std::size_t TwoLargePages = std::size_t{4} << 20;
    if (!memory || size < TwoLargePages) return;

    // From the start of the first page: a mapping with two kinds of advice could no longer grow without a copy.
    const auto offset = reinterpret_cast<std::uintptr_t>(memory) % static_cast<std::uintptr_t>(getpagesize());
    madvise(static_cast<std::byte*>(memory) - offset, offset + size, MADV_HUGEPAGE);
}

} // namespace Orvane
