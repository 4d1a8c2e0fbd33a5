/*
 * Checks how fault translation gets along with a host that has its own SIGSEGV handler, and with a
 * thread that has little stack left. HostHandler jumps back into HostSeesFault, which so reports
 * that the fault reached the host.
 */
#include "platform/fault_translator.h"
#include "support/import.h"
#include "support/small_stack.h"
#include "support/system.h"

#include <gtest/gtest.h>

#include <alloca.h>
#include <csetjmp>
#include <csignal>
#include <thread>

namespace Orvane {
namespace {

sigjmp_buf hostRecovery;

void HostHandler(int) {
    siglongjmp(hostRecovery, 1);
}

bool HostSeesFault() {
    // The argument 1 saves the signal mask as well. SIGSEGV is blocked while its handler runs, and
    // the jump would otherwise leave it blocked.
    if (sigsetjmp(hostRecovery, 1) != 0) return true;
    *Testing::Unreadable<volatile int>() = 1;
    return false;
}

void FaultOnAnotherThread(bool& seenByHost) {
    const FaultTranslator translator;
    // The fault happens on a second thread while this one is inside TranslateFaults, so the
    // handler has to tell the threads apart.
    TranslateFaults([&] { std::thread([&] { seenByHost = HostSeesFault(); }).join(); });
}

TEST(FaultHandlers, TheHostKeepsTheFaultsOfOtherThreadsAndGetsItsHandlerBack) {
    const auto previous = std::signal(SIGSEGV, HostHandler);
    bool seenByHost = false;
    FaultOnAnotherThread(seenByHost);

    EXPECT_TRUE(seenByHost);
    // std::signal returns the handler that it replaces, which shows whose was in place.
    EXPECT_EQ(std::signal(SIGSEGV, previous), &HostHandler);
    stack_t stack{};
    // With a null first argument this only queries the alternate signal stack of the thread.
    sigaltstack(nullptr, &stack);
    EXPECT_EQ(stack.ss_flags, SS_DISABLE);
}

// Must not be inlined: the memory from alloca is released when this function returns, so each call
// starts afresh.
[[gnu::noinline]] FilterStatus ImportWithStackLeft(const std::string& package, std::ptrdiff_t left) {
    pthread_attr_t attributes;
    pthread_getattr_np(pthread_self(), &attributes);
    void* bottom = nullptr;
    std::size_t size = 0;
    pthread_attr_getstack(&attributes, &bottom, &size);
    pthread_attr_destroy(&attributes);

    // The stack grows down towards bottom. With 200000 bytes unused and 10000 to be left, alloca
    // takes 190000.
    const auto unused = static_cast<char*>(__builtin_frame_address(0)) - static_cast<char*>(bottom);
    *static_cast<volatile char*>(alloca(static_cast<std::size_t>(unused - left))) = 0;
    return Testing::ImportNext(package).status;
}

TEST(FaultHandlers, AThreadThatIsShortOfStackNeverDeadlocksInTheAllocator) {
    const auto package = Testing::Zip(Testing::MakeParts({.sheet = Testing::SheetData("<row><c><f>1</f></c></row>")}));
    Testing::RunOnSmallStack([&] {
        // The steps of 64 bytes move the overflow through the import, so that some may strike
        // within the allocator. A lock left held there would hang a later import.
        for (std::ptrdiff_t left = 10'000; left < 20'000; left += 64)
            EXPECT_EQ(ImportWithStackLeft(package, left), FilterStatus::Failed);
        EXPECT_EQ(ImportWithStackLeft(package, 50'000), FilterStatus::Ok);
    });
}

TEST(FaultHandlersDeathTest, WithoutAHandlerAFaultOfAnotherThreadStillEndsTheProcess) {
    bool seenByHost = false;
    // The death test runs the call in a child process, where the default action for the signal
    // applies.
    EXPECT_EXIT(FaultOnAnotherThread(seenByHost), testing::KilledBySignal(SIGSEGV), "");
}

} // namespace
} // namespace Orvane
