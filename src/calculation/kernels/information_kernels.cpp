/*
 * Answers questions about what a value is rather than computing with it. Most kernels are small
 * tests wrapped by TestKernel, which hands them a single element, so an array is judged by its
 * first. IsRef, N and Type look at the whole argument instead, because they depend on its
 * reference or on its being an array. N and Type share IsStrictNumber, so they agree on which
 * cells hold a number.
 */
#include "base/number_text.h"
#include "calculation/kernels/families.h"
#include "formula/parse_tree.h"

#include <cmath>

namespace Orvane::ExcelFormulas::Calculation {
namespace {

/// The kernel that tests its argument, or only the first element of an array.
template <auto Test>
CalculationResult TestKernel(const FunctionCall& call) {
    return Test(call.arguments[0].Elements().front());
}

template <ResultKind Kind>
bool HasKind(const CalculationResult& value) {
    return value.Is(Kind);
}

bool HoldsText(const CalculationResult& value) {
    // A blank of kind Text is not text here: ISTEXT gives false for it and ISNONTEXT, the
    // negation, true.
    return value.Is(ResultKind::Text) && !value.IsBlank();
}

template <bool Odd>
CalculationResult HasParity(const CalculationResult& value) {
    if (!value.Is(ResultKind::Number)) return ErrorConstantID::Value;
    // The fraction needs no truncation: 3.7 leaves 1.7 and is odd, 2.9 leaves 0.9 and is even.
    // fabs lets -3 leave 1 rather than -1.
    return (std::fmod(std::fabs(value.GetNumber()), 2) >= 1) == Odd;
}

constexpr auto IsBlank = TestKernel<[](const CalculationResult& value) { return value.IsBlank(); }>;
constexpr auto IsEven = TestKernel<HasParity<false>>;
constexpr auto IsLogical = TestKernel<HasKind<ResultKind::Logical>>;
constexpr auto IsNonText = TestKernel<[](const CalculationResult& value) { return !HoldsText(value); }>;
constexpr auto IsNumber = TestKernel<HasKind<ResultKind::Number>>;
constexpr auto IsOdd = TestKernel<HasParity<true>>;
constexpr auto IsText = TestKernel<HoldsText>;

CalculationResult IsRef(const FunctionCall& call) {
    return call.arguments[0].SourceReference() != nullptr;
}

/// For N and TYPE, a cell whose text merely contains a number holds none.
bool IsStrictNumber(const CalculationResult& value) {
    if (!value.Is(ResultKind::Number)) return false;
    const auto* cell = value.SourceReference() ? value.SourceReference()->AsIf<SingleCellRef>() : nullptr;
    // Without a single source cell the kind alone decides; with one, the cell's own value must
    // parse as a number too.
    return !cell || ParseDouble(cell->value);
}

CalculationResult N(const FunctionCall& call) {
    const auto& value = call.arguments[0];
    // An array is neither Logical nor Number, so it gives 0, as a text does.
    return value.Is(ResultKind::Logical) || IsStrictNumber(value) ? value.ToNumber() : 0.0;
}

CalculationResult Na(const FunctionCall&) {
    return ErrorConstantID::NotAvailable;
}

CalculationResult Type(const FunctionCall& call) {
    constexpr double NumberCode = 1;
    constexpr double TextCode = 2;
    constexpr double LogicalCode = 4;
    constexpr double ArrayCode = 64;

    const auto& value = call.arguments[0];
    switch (value.Kind()) {
    case ResultKind::Number:
    // A Number whose cell fails the strict test is reported as text, which is why both kinds share
    // this case.
    case ResultKind::Text: return IsStrictNumber(value) ? NumberCode : TextCode;
    case ResultKind::Logical: return LogicalCode;
    default: return ArrayCode;
    }
}

constexpr FunctionKernel Kernels[] = {
    {u"ISBLANK", IsBlank},
    {u"ISEVEN", IsEven},
    {u"ISLOGICAL", IsLogical},
    {u"ISNONTEXT", IsNonText},
    {u"ISNUMBER", IsNumber},
    {u"ISODD", IsOdd},
    {u"ISREF", IsRef},
    {u"ISTEXT", IsText},
    {u"N", N},
    {u"NA", Na, ArgumentCount::Any},
    {u"TYPE", Type},
};

} // namespace

constinit const KernelFamily InformationKernels = Kernels;

} // namespace Orvane::ExcelFormulas::Calculation
