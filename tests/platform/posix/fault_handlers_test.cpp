#include "platform/fault_translator.h"
#include "support/host.h"
#include "support/system.h"

#include <gtest/gtest.h>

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
    if (sigsetjmp(hostRecovery, 1) != 0) return true;
    *Testing::Unreadable<volatile int>() = 1;
    return false;
}

void FaultOnAnotherThread(bool& seenByHost) {
    const FaultTranslator translator;
    TranslateFaults([&] { std::thread([&] { seenByHost = HostSeesFault(); }).join(); });
}

TEST(FaultHandlers, TheHostKeepsTheFaultsOfOtherThreadsAndGetsItsHandlerBack) {
    const auto previous = std::signal(SIGSEGV, HostHandler);
    bool seenByHost = false;
    FaultOnAnotherThread(seenByHost);

    EXPECT_TRUE(seenByHost);
    EXPECT_EQ(std::signal(SIGSEGV, previous), &HostHandler);
    stack_t stack{};
    sigaltstack(nullptr, &stack);
    EXPECT_EQ(stack.ss_flags, SS_DISABLE);
}

TEST(FaultHandlersDeathTest, WithoutAHandlerAFaultOfAnotherThreadStillEndsTheProcess) {
    bool seenByHost = false;
    EXPECT_EXIT(FaultOnAnotherThread(seenByHost), testing::KilledBySignal(SIGSEGV), "");
}

} // namespace
} // namespace Orvane
