#pragma once

#include "base/status.h"
#include "formula/error_constant_table.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Orvane::ExcelFormulas {

struct CellReference;

} // namespace Orvane::ExcelFormulas

namespace Orvane::ExcelFormulas::Calculation {

/// Empty is an argument that was left out. A blank cell is a Text without units.
enum class ResultKind : std::uint8_t { Empty, Text, Number, Logical, Error, Array };

class CalculationResult;

/// A rectangle of at least one element, row by row. No element is Empty or an Array.
struct ResultArray {
    std::vector<CalculationResult> elements;
    std::size_t columnCount;
};

/// The value of an expression. A Number may be infinite or NaN until it is turned into text.
class CalculationResult {
public:
    CalculationResult() = default;
    CalculationResult(std::u16string text) : value_(std::move(text)) {}
    CalculationResult(double number) : value_(number) {}
    CalculationResult(bool logical) : value_(logical) {}
    CalculationResult(ErrorConstantID error) : value_(error) {}
    /// Marks the elements as array elements.
    CalculationResult(ResultArray array);
    /// A pointer would turn into a Logical.
    CalculationResult(const void*) = delete;

    /// The value of a cell's text: exactly "TRUE" or "FALSE", else the first number anywhere in it, else the text.
    static CalculationResult FromText(std::u16string_view text);

    ResultKind Kind() const { return static_cast<ResultKind>(value_.index()); }
    bool Is(ResultKind kind) const { return Kind() == kind; }
    bool IsBlank() const { return Is(ResultKind::Text) && GetString().empty(); }

    // Each of these fails with Failed for a result of another kind.
    const std::u16string& GetString() const { return Get<std::u16string>(); }
    double GetNumber() const { return Get<double>(); }
    bool GetLogical() const { return Get<bool>(); }
    ErrorConstantID GetErrorCode() const { return Get<ErrorConstantID>(); }
    const ResultArray& GetArray() const { return Get<ResultArray>(); }

    /// Keeps the reference, unlike an assignment.
    void SetNumber(double number) { value_ = number; }

    /// The elements of an Array; any other result is its own only element.
    std::span<const CalculationResult> Elements() const {
        return Is(ResultKind::Array) ? std::span(GetArray().elements) : std::span(this, 1);
    }

    /// The reference that this is the value of, or null. The elements of a range leave it to their array.
    const CellReference* SourceReference() const { return sourceReference_; }
    void SetSourceReference(const CellReference* reference) { sourceReference_ = reference; }
    bool IsArrayElement() const { return isArrayElement_; }

    /// A Logical is 1 or 0, an Array its first element, and everything else 0: a Text is not read.
    double ToNumber() const;

    /// A Number is shown with the number-format code, and fails with EvaluationFailed unless it is finite. An Array is
    /// shown as "{1,2;3,4}". Fails for Empty.
    std::u16string ToString(std::u16string_view formatCode = {}) const&;
    /// Hands over a Text without copying it.
    std::u16string ToString(std::u16string_view formatCode = {}) &&;

    // Both are false unless the two are Texts, Numbers or Logicals alike. Texts ignore the case of A to Z.
    bool Equals(const CalculationResult& other) const;
    bool Less(const CalculationResult& other) const;

private:
    template <typename T>
    const T& Get() const {
        const auto* value = std::get_if<T>(&value_);
        if (!value) Fail(FilterStatus::Failed);
        return *value;
    }

    /// In the order of ResultKind.
    std::variant<std::monostate, std::u16string, double, bool, ErrorConstantID, ResultArray> value_;
    const CellReference* sourceReference_ = nullptr;
    bool isArrayElement_ = false;
};

} // namespace Orvane::ExcelFormulas::Calculation
