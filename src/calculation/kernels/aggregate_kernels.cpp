#include "calculation/kernels/families.h"
#include "calculation/kernels/numeric.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace Orvane::ExcelFormulas::Calculation {
namespace {

/// The texts, logicals and errors in a range or array are mostly passed over, as are arguments that were left out.
bool IsPassedOver(const CalculationResult& element) {
    return element.IsArrayElement() ? !element.Is(ResultKind::Number) : element.Is(ResultKind::Empty);
}

/// A text that is no number counts as 0.
std::optional<double> ReadUnlessPassedOver(const CalculationResult& element) {
    if (IsPassedOver(element)) return std::nullopt;
    return ReadNumericArgument(element).value_or(0);
}

/// The kernel that starts from the first number that `Read` finds and combines it with the others; 0 without any.
template <auto Read, auto Combine>
CalculationResult FoldKernel(const FunctionCall& call) {
    std::optional<double> result;
    for (const auto& element : call.FlattenArguments()) {
        if (const auto number = Read(element)) result = result ? Combine(*result, *number) : *number;
    }
    return result.value_or(0);
}

// A NaN is kept wherever it stands, so that the failure shows.
constexpr auto Smaller = [](double kept, double next) { return next < kept || std::isnan(next) ? next : kept; };
constexpr auto Larger = [](double kept, double next) { return next > kept || std::isnan(next) ? next : kept; };

constexpr auto Min = FoldKernel<ReadUnlessPassedOver, Smaller>;
constexpr auto Max = FoldKernel<ReadUnlessPassedOver, Larger>;
constexpr auto MinA = Min;
constexpr auto MaxA = Max;
constexpr auto Product =
    FoldKernel<[](const CalculationResult& element) { return ReadNumericArgument(element); }, std::multiplies{}>;

CalculationResult Sum(const FunctionCall& call) {
    double sum = 0;
    for (const auto& element : call.FlattenArguments())
        sum += ReadUnlessPassedOver(element).value_or(0);
    return sum;
}

CalculationResult SumSq(const FunctionCall& call) {
    double sum = 0;
    for (const auto& element : call.FlattenArguments()) {
        if (element.Is(ResultKind::Number))
            sum += element.GetNumber() * element.GetNumber();
        else if (!element.IsArrayElement())
            return ErrorConstantID::Value;
    }
    return sum;
}

template <auto Counts>
CalculationResult CountKernel(const FunctionCall& call) {
    return static_cast<double>(std::ranges::count_if(call.FlattenArguments(), Counts));
}

/// A logical or a text counts as a number only when it comes from no cell and no array.
bool CountsAsNumber(const CalculationResult& element) {
    if (element.IsArrayElement() || element.SourceReference()) return element.Is(ResultKind::Number);
    return ReadNumericArgument(element).has_value();
}

bool HoldsValue(const CalculationResult& element) {
    return !element.Is(ResultKind::Empty) && !element.IsBlank();
}

constexpr auto Count = CountKernel<CountsAsNumber>;
constexpr auto CountA = CountKernel<HoldsValue>;

CalculationResult CountBlank(const FunctionCall& call) {
    if (!call.arguments[0].SourceReference()) return ErrorConstantID::Value;
    return CountKernel<&CalculationResult::IsBlank>(call);
}

bool IsAveraged(const CalculationResult& element) {
    return !IsPassedOver(element) && !element.IsBlank();
}

CalculationResult Average(const FunctionCall& call) {
    const auto count = CountKernel<IsAveraged>(call).GetNumber();
    if (count == 0) return ErrorConstantID::DivisionByZero;

    const auto sum = Sum(call).GetNumber();
    if (std::isfinite(sum)) return sum / count;

    // Divided one by one, a sum beyond the range of a double still has its mean.
    double mean = 0;
    for (const auto& element : call.FlattenArguments())
        mean += ReadUnlessPassedOver(element).value_or(0) / count;
    return mean;
}

constexpr FunctionKernel Kernels[] = {
    {u"AVERAGE", Average, ArgumentCount::Any},
    {u"COUNT", Count},
    {u"COUNTA", CountA},
    {u"COUNTBLANK", CountBlank},
    {u"MAX", Max},
    {u"MAXA", MaxA},
    {u"MIN", Min},
    {u"MINA", MinA},
    {u"PRODUCT", Product},
    {u"SUM", Sum},
    {u"SUMSQ", SumSq},
};

} // namespace

constinit const KernelFamily AggregateKernels = Kernels;

} // namespace Orvane::ExcelFormulas::Calculation
