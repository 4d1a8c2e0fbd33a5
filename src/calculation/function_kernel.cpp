/*
 * Finds the kernel for a function record and runs it. The kernel families are gathered once into a
 * table indexed by function id, which serves both the lookup and the list of supported names.
 */
#include "calculation/function_kernel.h"

#include "base/status.h"
#include "calculation/kernels/families.h"

#include <array>

namespace Orvane::ExcelFormulas::Calculation {
namespace {

auto IndexKernelsById() {
    // Value-initialized, so an id that no family covers stays null, which callers take as "no
    // kernel".
    std::array<const FunctionKernel*, FunctionTable.size()> kernels{};
    for (const auto family : {AggregateKernels, BinaryKernels, InformationKernels, IntegerKernels, LogicalKernels,
                              RandomKernels, ReferenceKernels, RoundingKernels, SeriesKernels, UnaryKernels}) {
        // By reference, because the table stores the address; a copy's would dangle.
        for (const auto& kernel : family)
            kernels[FunctionIdOf(kernel.Record())] = &kernel;
    }
    return kernels;
}

} // namespace

CalculationResult FunctionKernel::Calculate(const FunctionCall& call) const {
    // Other kinds of count skip this check and reach the kernel function with whatever number of
    // arguments was given.
    if (count_ == ArgumentCount::AsRecorded && !record_->Accepts(call.arguments.size())) Fail(FilterStatus::Failed);
    return function_(call);
}

const FunctionKernel* FindFunctionKernel(const FunctionRecord& record) {
    // Built on the first call; later calls only index it.
    static const auto kernels = IndexKernelsById();
    return kernels[FunctionIdOf(record)];
}

std::vector<std::u16string_view> GetSupportedFunctionNames() {
    std::vector<std::u16string_view> names;
    for (const auto& record : FunctionTable) {
        if (FindFunctionKernel(record)) names.push_back(record.name);
    }
    return names;
}

} // namespace Orvane::ExcelFormulas::Calculation
