/*
 * Turns cell text into typed values, and values into numbers, text and comparisons. Equals and
 * Less both rest on Compare, whose "unordered" answer makes both of them false. Arrays are handled
 * through their elements, which are themselves results but never arrays, so the recursion in
 * ToNumber and ToString goes one level deep.
 */
#include "calculation/calculation_result.h"

#include "base/text.h"
#include "numfmt/engine.h"
#include "numfmt/lenient_number.h"

#include <algorithm>
#include <compare>

namespace Orvane::ExcelFormulas::Calculation {
namespace {

// Used for reading and for showing, so the text of a Logical reads back as the same Logical.
constexpr std::u16string_view TrueText = u"TRUE";
constexpr std::u16string_view FalseText = u"FALSE";

std::u16string ArrayToString(const ResultArray& array) {
    std::u16string text = u"{";
    for (std::size_t index = 0; index < array.elements.size(); ++index) {
        // With two columns, index 2 starts a row and gets ";", while 1 and 3 get ",".
        if (index > 0) text += index % array.columnCount == 0 ? u';' : u',';
        text += array.elements[index].ToString();
    }
    text += u'}';
    return text;
}

std::strong_ordering CompareIgnoringCase(std::u16string_view left, std::u16string_view right) {
    return std::lexicographical_compare_three_way(
        left.begin(), left.end(), right.begin(), right.end(),
        [](char16_t one, char16_t other) { return ToLowerCase(one) <=> ToLowerCase(other); });
}

// Since unordered results are neither equal nor less, "greater" can't be inferred from both being
// false. Two Errors are unordered even when their codes match, and so are Numbers when one is NaN.
std::partial_ordering Compare(const CalculationResult& left, const CalculationResult& right) {
    if (left.Kind() != right.Kind()) return std::partial_ordering::unordered;
    switch (left.Kind()) {
    case ResultKind::Text: return CompareIgnoringCase(left.GetString(), right.GetString());
    case ResultKind::Number:
    // As 1 and 0, FALSE is less than TRUE.
    case ResultKind::Logical: return left.ToNumber() <=> right.ToNumber();
    default: return std::partial_ordering::unordered;
    }
}

} // namespace

// The elements are marked only after the move, in the array that this result owns.
CalculationResult::CalculationResult(ResultArray array) : value_(std::move(array)) {
    for (auto& element : std::get<ResultArray>(value_).elements)
        element.isArrayElement_ = true;
}

CalculationResult CalculationResult::FromText(std::u16string_view text) {
    // The comparison is case-sensitive, and comes first so that these two words never reach the
    // number parser.
    if (text == TrueText) return true;
    if (text == FalseText) return false;
    if (const auto number = ParseNumberText(text)) return *number;
    return std::u16string(text);
}

double CalculationResult::ToNumber() const {
    switch (Kind()) {
    case ResultKind::Number: return GetNumber();
    case ResultKind::Logical: return GetLogical() ? 1 : 0;
    // Relies on the array having at least one element; front() of an empty one would be undefined.
    case ResultKind::Array: return Elements().front().ToNumber();
    default: return 0;
    }
}

std::u16string CalculationResult::ToString(std::u16string_view formatCode) const& {
    switch (Kind()) {
    case ResultKind::Text: return GetString();
    case ResultKind::Number: return FormatValue(GetNumber(), formatCode, true);
    case ResultKind::Logical: return std::u16string(GetLogical() ? TrueText : FalseText);
    case ResultKind::Error: return std::u16string(ErrorConstantTable[GetErrorCode()]);
    // The format code isn't passed on: elements are shown with the default one.
    case ResultKind::Array: return ArrayToString(GetArray());
    default: Fail(FilterStatus::Failed);
    }
}

std::u16string CalculationResult::ToString(std::u16string_view formatCode) && {
    // Inside this overload *this is an lvalue, so the second call picks the const& overload and
    // doesn't call itself.
    return Is(ResultKind::Text) ? std::get<std::u16string>(std::move(value_)) : ToString(formatCode);
}

bool CalculationResult::Equals(const CalculationResult& other) const {
    return std::is_eq(Compare(*this, other));
}

bool CalculationResult::Less(const CalculationResult& other) const {
    return std::is_lt(Compare(*this, other));
}

} // namespace Orvane::ExcelFormulas::Calculation
