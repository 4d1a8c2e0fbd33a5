#pragma once

#include <cstdint>
#include <exception>
#include <new>

namespace Orvane {

/// What an entry point answers. The values are the host's.
enum class FilterStatus : std::uint16_t {
    Ok = 0,
    NoWorkbook = 1,
    OperandNotEvaluable = 2,
    OutOfMemory = 3,
    ReadFailed = 4,
    WriteFailed = 5,
    NotCalculable = 8,
    Failed = 9,
    ExportNotSupported = 10,
    SyntaxError = 11,
    BadReference = 18,
    EvaluationFailed = 19,
    WrongArgumentCount = 20,
    RowCountNeeded = 21,
};

/// A failure on its way to the entry point.
class StatusError : public std::exception {
public:
    explicit StatusError(FilterStatus status) : status_(status) {}

    FilterStatus Status() const { return status_; }

private:
    FilterStatus status_;
};

/// Throws a StatusError.
[[noreturn]] void Fail(FilterStatus status);

/// The status that `work` returns, or the one for what it throws: nothing may escape to the host.
template <typename Work>
FilterStatus StatusOf(const Work& work, FilterStatus unexpected = FilterStatus::Failed) noexcept {
    try {
        return work();
    } catch (const StatusError& error) {
        return error.Status();
    } catch (const std::bad_alloc&) {
        return FilterStatus::OutOfMemory;
    } catch (...) {
        return unexpected;
    }
}

} // namespace Orvane
