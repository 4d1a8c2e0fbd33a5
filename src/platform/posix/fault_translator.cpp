#include "platform/fault_translator.h"

#include "platform/recovery_point.h"

#include <algorithm>
#include <array>
#include <csetjmp>
#include <csignal>
#include <cstddef>
#include <pthread.h>

namespace Orvane {
namespace {

using Point = RecoveryPoint<sigjmp_buf>;
using SignalAction = struct sigaction;

constexpr std::array FaultSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL};

struct {
    pthread_t thread;
    std::array<SignalAction, FaultSignals.size()> hostActions;
    /// Lent to a thread that has no signal stack: after a stack overflow the handler needs one.
    std::array<std::byte, std::size_t{64} << 10> signalStack;
    bool signalStackLent;
} installation;

SignalAction& HostAction(int signal) {
    return installation
        .hostActions[static_cast<std::size_t>(std::ranges::find(FaultSignals, signal) - FaultSignals.begin())];
}

/// Does what the kernel would have done with the host's action in place.
void PassToHost(int signal, siginfo_t* info, void* context, bool isFault) {
    const SignalAction host = HostAction(signal);
    if (host.sa_handler == SIG_IGN && !isFault) return;
    if (host.sa_handler == SIG_DFL || host.sa_handler == SIG_IGN) {
        // Ends the process as soon as this handler returns.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }

    if ((static_cast<unsigned>(host.sa_flags) & SA_RESETHAND) != 0) HostAction(signal).sa_handler = SIG_DFL;
    pthread_sigmask(SIG_BLOCK, &host.sa_mask, nullptr);
    if ((host.sa_flags & SA_SIGINFO) != 0)
        host.sa_sigaction(signal, info, context);
    else
        host.sa_handler(signal);
}

void TranslateSignal(int signal, siginfo_t* info, void* context) {
    const bool isFault = info->si_code > 0; // and not sent by a process
    if (isFault && pthread_equal(pthread_self(), installation.thread)) {
        if (Point* const point = Point::TakeInnermost()) siglongjmp(point->state, 1);
    }
    PassToHost(signal, info, context, isFault);
}

} // namespace

void FaultTranslator::Install() {
    installation.thread = pthread_self();

    stack_t stack{};
    installation.signalStackLent = sigaltstack(nullptr, &stack) == 0 && (stack.ss_flags & SS_DISABLE) != 0;
    if (installation.signalStackLent) {
        stack = {.ss_sp = installation.signalStack.data(), .ss_flags = 0, .ss_size = installation.signalStack.size()};
        sigaltstack(&stack, nullptr);
    }

    SignalAction action{};
    action.sa_sigaction = TranslateSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESTART;
    for (const int signal : FaultSignals) {
        // Read first: another thread may fault the moment that the handler is in place.
        sigaction(signal, nullptr, &HostAction(signal));
        sigaction(signal, &action, nullptr);
    }
}

void FaultTranslator::Uninstall() {
    for (const int signal : FaultSignals)
        sigaction(signal, &HostAction(signal), nullptr);

    if (installation.signalStackLent) {
        const stack_t none{.ss_sp = nullptr, .ss_flags = SS_DISABLE, .ss_size = 0};
        sigaltstack(&none, nullptr);
    }
}

bool FaultTranslator::Run(void (*work)(const void*), const void* context) {
    Point point;
    if (sigsetjmp(point.state, 1) != 0) return false;
    point.Arm();
    work(context);
    return true;
}

} // namespace Orvane
