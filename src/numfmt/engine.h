#pragma once

#include "base/non_copyable.h"
#include "numfmt/number_format.h"
#include "platform/user_locale.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// Shows values with number-format codes. An empty code, and one with a syntax error, stand for the general format.

namespace Orvane {

/// The process-wide state behind the functions below: the parsed codes, and the user's locale as it was on first use.
class NumberFormatEngine : NonCopyable {
public:
    static NumberFormatEngine& Instance();

    /// See ResolveNumberFormat.
    const NumberFormat* Resolve(std::u16string_view code);

    void ClearParseCache() noexcept { parseCache_.clear(); }

    /// Starts afresh, with this locale data in place of the user's if there is any.
    void Reset(std::optional<UserLocale> locale = std::nullopt);

private:
    std::optional<UserLocale> locale_;
    // Ordered, so that no choice of codes in a workbook makes it slow.
    std::map<std::u16string, NumberFormat, std::less<>> parseCache_;
};

/// The parsed code, which stays in place until ClearNumberFormatParseCache; null for an empty code and for a syntax
/// error. Errors are not remembered, so resolve a code once and not for each value.
const NumberFormat* ResolveNumberFormat(std::u16string_view code);

void ClearNumberFormatParseCache() noexcept;

/// With `rejectNonFinite`, NaN and the infinities fail with EvaluationFailed instead of showing as "nan" or "inf".
std::u16string FormatValue(double value, std::u16string_view code, bool rejectNonFinite);

/// Appends a cell's value text: formatted when the whole of it is a number, else as it is. A null format is the general
/// one. Allocates only to make `out` grow, and to read a number of more than 64 characters.
void FormatCellValue(std::u16string& out, std::u16string_view text, const NumberFormat* format);
/// Whether FormatCellValue appends the text as it is, for a whole number in the general format.
bool ShowsAsWritten(std::u16string_view text, const NumberFormat* format);
void FormatCellValue(std::u16string& out, double value, const NumberFormat* format);

/// The code's first section in the host's simpler format language; empty for a syntax error.
std::u16string ToHostNumberFormat(std::u16string_view code);

} // namespace Orvane
