/*
 * Declares the families, each a span that views a constant array without owning it. The
 * definitions are const, so a file that defines one must include this header, whose extern gives
 * it external linkage.
 */
#pragma once

#include "calculation/function_kernel.h"

#include <span>

// Each family is defined in the file of its name.

namespace Orvane::ExcelFormulas::Calculation {

using KernelFamily = std::span<const FunctionKernel>;

extern const KernelFamily AggregateKernels;
extern const KernelFamily BinaryKernels;
extern const KernelFamily InformationKernels;
extern const KernelFamily IntegerKernels;
extern const KernelFamily LogicalKernels;
extern const KernelFamily RandomKernels;
extern const KernelFamily ReferenceKernels;
extern const KernelFamily RoundingKernels;
extern const KernelFamily SeriesKernels;
extern const KernelFamily UnaryKernels;

} // namespace Orvane::ExcelFormulas::Calculation
