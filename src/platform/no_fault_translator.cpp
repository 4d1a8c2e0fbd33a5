#include "platform/fault_translator.h"

// For sanitizer and fuzzer builds, in which a fault must be reported and not survived.

namespace Orvane {

void FaultTranslator::Install() {}

void FaultTranslator::Uninstall() {}

bool FaultTranslator::Run(void (*work)(const void*), const void* context) {
    work(context);
    return true;
}

} // namespace Orvane
