/*
 * Throws the status as a StatusError, which StatusOf catches and turns back into it.
 */
#include "base/status.h"

namespace Orvane {

void Fail(FilterStatus status) {
    throw StatusError(status);
}

} // namespace Orvane
