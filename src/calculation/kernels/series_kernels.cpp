/*
 * Reduces series of values to a single number. Three kernels come from one template that walks two
 * arrays in step, and a fourth adds up the terms of a power series. Bad argument kinds come back
 * as error values in the result. The table at the end ties the kernels to formula names, and
 * SeriesKernels makes it visible outside.
 */
#include "calculation/kernels/families.h"
#include "platform/math_library.h"

#include <cstddef>

namespace Orvane::ExcelFormulas::Calculation {
namespace {

/// The kernel that sums `Term` over the pairs of numbers at equal positions of two arrays, whatever their shapes.
template <auto Term>
CalculationResult PairedKernel(const FunctionCall& call) {
    if (!call.arguments[0].Is(ResultKind::Array) || !call.arguments[1].Is(ResultKind::Array))
        return ErrorConstantID::Value;
    const auto xs = call.arguments[0].Elements();
    const auto ys = call.arguments[1].Elements();
    if (xs.size() != ys.size()) return ErrorConstantID::NotAvailable;

    double sum = 0;
    bool foundPair = false;
    for (std::size_t index = 0; index < xs.size(); ++index) {
        // One non-number drops the whole pair, so the rest stay aligned: {1,"a",3} with {4,5,6}
        // uses only 1 with 4 and 3 with 6.
        if (!xs[index].Is(ResultKind::Number) || !ys[index].Is(ResultKind::Number)) continue;
        sum += Term(xs[index].GetNumber(), ys[index].GetNumber());
        foundPair = true;
    }
    // Without this flag, arrays that share no numeric pair would give 0, as if it had been
    // computed.
    if (!foundPair) return ErrorConstantID::DivisionByZero;
    return sum;
}

constexpr auto Sumx2my2 = PairedKernel<[](double x, double y) { return x * x - y * y; }>;
constexpr auto Sumx2py2 = PairedKernel<[](double x, double y) { return x * x + y * y; }>;
constexpr auto Sumxmy2 = PairedKernel<[](double x, double y) { return (x - y) * (x - y); }>;

CalculationResult SeriesSum(const FunctionCall& call) {
    const auto& x = call.arguments[0];
    const auto& firstPower = call.arguments[1];
    const auto& step = call.arguments[2];
    const auto& coefficients = call.arguments[3];
    if (!x.Is(ResultKind::Number) || !firstPower.Is(ResultKind::Number) || !step.Is(ResultKind::Number) ||
        !coefficients.SourceReference())
        return ErrorConstantID::Value;

    double sum = 0;
    double index = 0;
    for (const auto& coefficient : coefficients.Elements()) {
        // A blank still advances the index, so the next coefficient keeps its power: first power 0
        // and step 2 give powers 0, 2, 4.
        if (!coefficient.Is(ResultKind::Number) && !coefficient.IsBlank()) return ErrorConstantID::Value;
        sum += coefficient.ToNumber() * RaiseToPower(x.GetNumber(), index * step.GetNumber() + firstPower.GetNumber());
        ++index;
    }
    return sum;
}

constexpr FunctionKernel Kernels[] = {
    {u"SERIESSUM", SeriesSum},
    {u"SUMX2MY2", Sumx2my2},
    {u"SUMX2PY2", Sumx2py2},
    {u"SUMXMY2", Sumxmy2},
};

} // namespace

constinit const KernelFamily SeriesKernels = Kernels;

} // namespace Orvane::ExcelFormulas::Calculation
