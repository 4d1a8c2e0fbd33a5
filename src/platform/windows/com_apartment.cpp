/*
 * Puts the calling thread into a single-threaded COM apartment; each Enter that succeeds needs one
 * Leave on the same thread.
 */
#include "platform/com_apartment.h"

#include <objbase.h>

namespace Orvane {

bool ComInitGuard::Enter() {
    return SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
}

void ComInitGuard::Leave() {
    CoUninitialize();
}

} // namespace Orvane
