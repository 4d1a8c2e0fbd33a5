#pragma once

#include "calculation/calculation_result.h"
#include "calculation/evaluation_context.h"
#include "formula/function_table.h"

#include <cstddef>
#include <cstdint>
#include <ranges>
#include <span>
#include <string_view>
#include <vector>

namespace Orvane::ExcelFormulas::Calculation {

/// What a kernel works on.
struct FunctionCall {
    /// All of them evaluated, and none an Error. The kernel may move from them.
    std::span<CalculationResult> arguments;
    EvaluationContext& context;

    /// A view of the arguments in which each array is replaced by its elements.
    auto FlattenArguments() const {
        return arguments | std::views::transform(&CalculationResult::Elements) | std::views::join;
    }
};

enum class ArgumentCount : std::uint8_t {
    /// The kernel is called only with a count that its FunctionRecord allows.
    AsRecorded,
    /// The kernel has an answer for every count.
    Any,
};

/// Evaluates one function. The kernels are constants, listed by family in kernels/.
class FunctionKernel {
public:
    using Function = CalculationResult (*)(const FunctionCall&);

    consteval FunctionKernel(std::u16string_view name, Function function,
                             ArgumentCount count = ArgumentCount::AsRecorded)
        : record_(&FunctionTable[FunctionTable.IdOf(name)]), function_(function), count_(count) {}

    const FunctionRecord& Record() const { return *record_; }

    /// Fails with Failed for a number of arguments that the kernel does not take.
    CalculationResult Calculate(const FunctionCall& call) const;

private:
    const FunctionRecord* record_;
    Function function_;
    ArgumentCount count_;
};

/// Null for a function that cannot be evaluated.
const FunctionKernel* FindFunctionKernel(const FunctionRecord& record);

/// The functions that have a kernel, in the order of FunctionTable.
std::vector<std::u16string_view> GetSupportedFunctionNames();

} // namespace Orvane::ExcelFormulas::Calculation
