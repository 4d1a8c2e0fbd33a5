#include "platform/fault_translator.h"

#include "platform/recovery_point.h"

#include <windows.h>

#include <malloc.h>

// MinGW cannot turn a structured exception into a C++ one, and throwing from a handler does not survive a stack
// overflow. So a vectored handler resumes the thread in the state that Run captured.

namespace Orvane {
namespace {

struct Resumption {
    CONTEXT context;
    volatile DWORD faultCode;
};

using Point = RecoveryPoint<Resumption>;

struct {
    DWORD thread;
    void* handler;
} installation;

bool IsProcessorFault(DWORD code) {
    // The codes from the array bounds to the privileged instruction are those of arithmetic.
    return code == EXCEPTION_ACCESS_VIOLATION || code == EXCEPTION_IN_PAGE_ERROR || code == EXCEPTION_STACK_OVERFLOW ||
           code == EXCEPTION_ILLEGAL_INSTRUCTION || code == EXCEPTION_DATATYPE_MISALIGNMENT ||
           (code >= EXCEPTION_ARRAY_BOUNDS_EXCEEDED && code <= EXCEPTION_PRIV_INSTRUCTION);
}

LONG CALLBACK TranslateStructuredException(EXCEPTION_POINTERS* exception) {
    const DWORD code = exception->ExceptionRecord->ExceptionCode;
    if (!IsProcessorFault(code) || GetCurrentThreadId() != installation.thread) return EXCEPTION_CONTINUE_SEARCH;

    Point* const point = Point::TakeInnermost();
    if (!point) return EXCEPTION_CONTINUE_SEARCH;
    point->state.faultCode = code;
    *exception->ContextRecord = point->state.context;
    return EXCEPTION_CONTINUE_EXECUTION;
}

} // namespace

void FaultTranslator::Install() {
    installation = {GetCurrentThreadId(), nullptr};
    installation.handler = AddVectoredExceptionHandler(TRUE, TranslateStructuredException);
}

void FaultTranslator::Uninstall() {
    if (installation.handler) RemoveVectoredExceptionHandler(installation.handler);
}

// The capture returns twice, which the compiler does not know: this frame must stay its own and simple.
[[gnu::noipa]] bool FaultTranslator::Run(void (*work)(const void*), const void* context) {
    Point point;
    RtlCaptureContext(&point.state.context);
    if (const DWORD code = point.state.faultCode) {
        if (code == EXCEPTION_STACK_OVERFLOW) _resetstkoflw();
        return false;
    }
    point.Arm();
    work(context);
    return true;
}

} // namespace Orvane
