/*
 * Checks that a host's own exception handler still gets the access violations outside a translated
 * call's own thread and time, and that a failed import leaves COM on the calling thread as it
 * found it. The first test registers a handler that counts and repairs faults, then provokes two.
 */
#include "platform/fault_translator.h"
#include "support/import.h"
#include "support/system.h"

#include <gtest/gtest.h>

#include <thread>

namespace Orvane {
namespace {

using namespace Testing;

int faultsSeenByHost = 0;

/// Makes the page writable and lets the thread try again.
LONG CALLBACK HostHandler(EXCEPTION_POINTERS* exception) {
    const auto& record = *exception->ExceptionRecord;
    if (record.ExceptionCode != EXCEPTION_ACCESS_VIOLATION) return EXCEPTION_CONTINUE_SEARCH;
    ++faultsSeenByHost;
    DWORD previous = 0;
    // Element 1 of an access violation's information is the address that was touched. Were its
    // page still closed, the resumed write would fault again without end.
    VirtualProtect(reinterpret_cast<void*>(record.ExceptionInformation[1]), 1, PAGE_READWRITE, &previous);
    return EXCEPTION_CONTINUE_EXECUTION;
}

void TouchProtectedPage() {
    void* page = VirtualAlloc(nullptr, 1, MEM_RESERVE | MEM_COMMIT, PAGE_NOACCESS);
    *static_cast<volatile char*>(page) = 1;
    VirtualFree(page, 0, MEM_RELEASE);
}

TEST(FaultHandlers, TheHostKeepsTheFaultsOfOtherThreadsAndThoseAfterTheCall) {
    void* handler = AddVectoredExceptionHandler(TRUE, HostHandler);
    {
        const FaultTranslator translator;
        TranslateFaults([] { std::thread(TouchProtectedPage).join(); });
    }
    TouchProtectedPage();
    RemoveVectoredExceptionHandler(handler);
    // One fault comes from the other thread during the call, one from this thread after the
    // translator's scope.
    EXPECT_EQ(faultsSeenByHost, 2);
}

TEST(FaultHandlers, AFaultLeavesTheApartment) {
    FilterParameters params{};
    params.SheetName = Unreadable<OrvaneChar>();
    EXPECT_EQ(ImportPackage(Zip(MakeParts({})), params).status, FilterStatus::Failed);

    // S_FALSE here would mean that the failed import had left COM initialized on this thread.
    ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
    CoUninitialize();
}

} // namespace
} // namespace Orvane
