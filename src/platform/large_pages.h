#pragma once

#include <cstddef>

namespace Orvane {

/// Asks the system to back a large block that is about to be filled with large pages. Taking one page fault for every
/// 4 KB of a big sheet can cost more than reading it. Does nothing for a small block, or where it takes a privilege.
void PreferLargePages(void* memory, std::size_t size);

} // namespace Orvane
