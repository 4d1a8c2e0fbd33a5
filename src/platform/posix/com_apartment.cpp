#include "platform/com_apartment.h"

// Only MSXML needs an apartment.

namespace Orvane {

bool ComInitGuard::Enter() {
    return false;
}

void ComInitGuard::Leave() {}

} // namespace Orvane
