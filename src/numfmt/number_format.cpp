/*
 * Prepares the first section of a code and shows values with it. The category picks the formatter
 * once, in the constructor; Format asks it for finite values and falls back to the general format
 * when it declines or there is none.
 */
#include "numfmt/number_format.h"

#include "base/number_text.h"
#include "numfmt/general_formatter.h"

#include <cmath>

namespace Orvane {

NumberFormat::NumberFormat(const ParsedNumberFormat& parsed, const UserLocale* locale) : category_(parsed.category) {
    const auto& section = parsed.sections.front();
    for (const auto& fragment : section)
        hostForm_ += ToHostFormat(fragment);

    if (category_ == NumberFormatCategory::Number) formatter_.emplace<NumberFormatter>(section);
    if (category_ == NumberFormatCategory::DateTime) formatter_.emplace<DateTimeFormatter>(section, *locale);
}

void NumberFormat::Format(std::u16string& out, double value) const {
    if (std::isfinite(value)) {
        if (const auto* number = std::get_if<NumberFormatter>(&formatter_); number && number->FormatNumber(out, value))
            return;
        if (const auto* date = std::get_if<DateTimeFormatter>(&formatter_); date && date->FormatDateTime(out, value))
            return;
    }
    // Reached with nothing appended yet, since a formatter that returns false has left the output
    // as it was.
    FormatGeneral(out, value);
}

bool NumberFormat::Format(std::u16string& out, const ShortDecimal& decimal) const {
    if (const auto* number = std::get_if<NumberFormatter>(&formatter_); number && number->FormatNumber(out, decimal))
        return true;
    // An inexact decimal is left to the caller, who still has the text to read as a double.
    if (!decimal.IsExact()) return false;
    Format(out, decimal.Value());
    return true;
}

} // namespace Orvane
