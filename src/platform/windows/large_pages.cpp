#include "platform/large_pages.h"

namespace Orvane {

// Windows gives large pages only to a process that may lock memory, and only when they are allocated.
void PreferLargePages(void* /*memory*/, std::size_t /*size*/) {}

} // namespace Orvane
