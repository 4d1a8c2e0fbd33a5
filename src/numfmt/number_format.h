#pragma once

#include "numfmt/date_time_formatter.h"
#include "numfmt/number_formatter.h"
#include "numfmt/parser.h"

#include <string>
#include <variant>

namespace Orvane {

/// A parsed code, ready for any number of values. Only its first section is applied.
class NumberFormat {
public:
    /// A date format needs the locale, which must outlive it; for others it may be null.
    NumberFormat(const ParsedNumberFormat& parsed, const UserLocale* locale);

    NumberFormatCategory Category() const { return category_; }

    /// The code in the host's simpler format language.
    const std::u16string& HostForm() const { return hostForm_; }

    /// Whether every value shows in the general format.
    bool IsGeneral() const { return std::holds_alternative<std::monostate>(formatter_); }

    /// Appends the value's text, in the general format where the code has no form for it.
    void Format(std::u16string& out, double value) const;
    /// The same for the decimal's value. False, with nothing appended, where the decimal is not exact and only its
    /// double would show it for certain.
    bool Format(std::u16string& out, const ShortDecimal& decimal) const;

private:
    NumberFormatCategory category_;
    std::u16string hostForm_;
    std::variant<std::monostate, NumberFormatter, DateTimeFormatter> formatter_;
};

} // namespace Orvane
