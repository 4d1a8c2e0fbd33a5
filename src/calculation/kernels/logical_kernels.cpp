#include "calculation/kernels/families.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <utility>

namespace Orvane::ExcelFormulas::Calculation {
namespace {

std::optional<bool> TruthOf(const CalculationResult& value) {
    if (value.Is(ResultKind::Logical) || value.Is(ResultKind::Number)) return value.ToNumber() != 0;
    return std::nullopt;
}

/// AND and OR bear a text only in an array or as a blank cell.
bool IsStrayText(const CalculationResult& argument) {
    return argument.Is(ResultKind::Text) && !(argument.IsBlank() && argument.SourceReference());
}

/// The kernel whose result is `Decisive` as soon as one element is.
template <bool Decisive>
CalculationResult JunctionKernel(const FunctionCall& call) {
    if (std::ranges::any_of(call.arguments, IsStrayText)) return ErrorConstantID::Value;

    bool foundTruth = false;
    for (const auto& element : call.FlattenArguments()) {
        // A text makes AND false, while OR passes over it.
        if (!Decisive && element.Is(ResultKind::Text)) return false;
        const auto truth = TruthOf(element);
        if (truth == Decisive) return Decisive;
        foundTruth |= truth.has_value();
    }
    if (!foundTruth) return ErrorConstantID::Value;
    return !Decisive;
}

template <bool Value>
CalculationResult ConstantKernel(const FunctionCall&) {
    return Value;
}

constexpr auto And = JunctionKernel<false>;
constexpr auto Or = JunctionKernel<true>;
constexpr auto False = ConstantKernel<false>;
constexpr auto True = ConstantKernel<true>;

CalculationResult Not(const FunctionCall& call) {
    const auto truth = TruthOf(call.arguments[0]);
    if (!truth) return ErrorConstantID::Value;
    return !*truth;
}

/// A chosen argument passes on as it is, with its reference; one that was left out gives 0.
CalculationResult PassOn(CalculationResult chosen) {
    if (chosen.Is(ResultKind::Empty)) return 0.0;
    return chosen;
}

CalculationResult If(const FunctionCall& call) {
    const auto& condition = call.arguments[0];
    if (!condition.Is(ResultKind::Logical)) return ErrorConstantID::Value;
    const std::size_t branch = condition.GetLogical() ? 1 : 2;
    if (branch == call.arguments.size()) return false;
    return PassOn(std::move(call.arguments[branch]));
}

/// The argument that the index names, or null.
CalculationResult* FindChoice(const FunctionCall& call, const CalculationResult& index) {
    if (!index.Is(ResultKind::Number)) return nullptr;
    const auto position = index.GetNumber();
    const bool inRange = position >= 1 && position < static_cast<double>(call.arguments.size());
    return inRange ? &call.arguments[static_cast<std::size_t>(position)] : nullptr;
}

/// An array of indices gives one row, whatever its own shape.
CalculationResult ChooseEach(const FunctionCall& call, std::span<const CalculationResult> indices) {
    ResultArray row{.elements = {}, .columnCount = indices.size()};
    row.elements.reserve(indices.size());
    for (const auto& index : indices) {
        const auto* choice = FindChoice(call, index);
        if (!choice || choice->Is(ResultKind::Array)) return ErrorConstantID::Value;
        if (choice->Is(ResultKind::Text)) call.context.CountCopiedText(choice->GetString().size());
        row.elements.push_back(PassOn(*choice));
    }
    return row;
}

CalculationResult Choose(const FunctionCall& call) {
    const auto& index = call.arguments[0];
    if (index.Is(ResultKind::Array)) return ChooseEach(call, index.Elements());
    auto* choice = FindChoice(call, index);
    if (!choice) return ErrorConstantID::Value;
    return PassOn(std::move(*choice));
}

constexpr FunctionKernel Kernels[] = {
    {u"AND", And}, {u"CHOOSE", Choose}, {u"FALSE", False}, {u"IF", If}, {u"NOT", Not}, {u"OR", Or}, {u"TRUE", True},
};

} // namespace

constinit const KernelFamily LogicalKernels = Kernels;

} // namespace Orvane::ExcelFormulas::Calculation
