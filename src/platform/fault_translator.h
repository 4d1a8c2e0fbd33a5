#pragma once

#include "base/non_copyable.h"
#include "base/status.h"

#include <type_traits>

namespace Orvane {

/// Takes over the process's handling of processor faults while it lives, for TranslateFaults on the thread that made
/// it. Every other fault still reaches the host's handlers. There is at most one at a time.
class FaultTranslator : NonCopyable {
public:
    FaultTranslator() { Install(); }
    ~FaultTranslator() { Uninstall(); }

    /// False when a fault ended `work`.
    static bool Run(void (*work)(const void*), const void* context);

private:
    static void Install();
    static void Uninstall();
};

/// Runs `work`, and fails with FilterStatus::Failed after a processor fault in it.
///
/// A fault skips the destructors of everything inside `work`. Whatever must be released even then is therefore held
/// by the caller; calls nest, and the innermost one takes the fault.
template <typename Work>
auto TranslateFaults(const Work& work) -> decltype(work()) {
    if constexpr (std::is_void_v<decltype(work())>) {
        if (!FaultTranslator::Run([](const void* context) { (*static_cast<const Work*>(context))(); }, &work))
            Fail(FilterStatus::Failed);
    } else {
        decltype(work()) result{};
        TranslateFaults([&] { result = work(); });
        return result;
    }
}

} // namespace Orvane
