/*
 * Turns a format code into a NumberFormat once, keeps it in the engine's cache, and shows cell
 * values with it. Text takes the cheapest way that holds: copied as it stands, then read as a
 * short decimal, then as a double, and left unchanged if it is no number. Pointers from Resolve
 * dangle after ClearParseCache or Reset.
 */
#include "numfmt/engine.h"

#include "base/number_text.h"
#include "base/status.h"
#include "base/text.h"
#include "numfmt/general_formatter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Orvane {

NumberFormatEngine& NumberFormatEngine::Instance() {
    static NumberFormatEngine engine;
    return engine;
}

const NumberFormat* NumberFormatEngine::Resolve(std::u16string_view code) {
    if (code.empty()) return nullptr;
    if (const auto cached = parseCache_.find(code); cached != parseCache_.end()) return &cached->second;

    try {
        const auto parsed = ParseNumberFormat(code);
        // The locale is read once, for the first date code, so that number codes do not pay for
        // it.
        if (!locale_ && parsed.category == NumberFormatCategory::DateTime) locale_ = ReadUserLocale();
        // A date format keeps this pointer into the engine, and map nodes do not move, so both
        // stay valid as the cache grows.
        return &parseCache_.try_emplace(std::u16string(code), parsed, locale_ ? &*locale_ : nullptr).first->second;
    } catch (const NumberFormatSyntaxError&) {
        return nullptr;
    }
}

// Cached date formats point at the old locale, so they must go before it is replaced.
void NumberFormatEngine::Reset(std::optional<UserLocale> locale) {
    ClearParseCache();
    locale_ = std::move(locale);
}

const NumberFormat* ResolveNumberFormat(std::u16string_view code) {
    return NumberFormatEngine::Instance().Resolve(code);
}

void ClearNumberFormatParseCache() noexcept {
    NumberFormatEngine::Instance().ClearParseCache();
}

std::u16string FormatValue(double value, std::u16string_view code, bool rejectNonFinite) {
    if (rejectNonFinite && !std::isfinite(value)) Fail(FilterStatus::EvaluationFailed);
    std::u16string text;
    FormatCellValue(text, value, ResolveNumberFormat(code));
    return text;
}

bool ShowsAsWritten(std::u16string_view text, const NumberFormat* format) {
    // The general format writes a whole number below 1E10 so, without a plus sign, leading zeros or the sign of -0.
    constexpr std::size_t MostDigits = 10;
    if (format && !format->IsGeneral()) return false;
    const auto digits = text.substr(text.starts_with(u'-') ? 1 : 0);
    // "-5" and "0" pass; "007" and "-0" fail here and come out as 7 and 0 once read as numbers.
    if (digits.empty() || digits.size() > MostDigits || (digits.front() == u'0' && text.size() > 1)) return false;
    return std::ranges::all_of(digits, IsDigit);
}

void FormatCellValue(std::u16string& out, std::u16string_view text, const NumberFormat* format) {
    if (!ShowsAsWritten(text, format)) {
        // A false result has appended nothing, so the double can still be tried.
        if (const auto decimal = format ? ReadShortDecimal(text) : std::nullopt;
            decimal && format->Format(out, *decimal))
            return;
        if (const auto value = ParseDouble(text)) return FormatCellValue(out, *value, format);
    }
    out += text;
}

void FormatCellValue(std::u16string& out, double value, const NumberFormat* format) {
    if (format) return format->Format(out, value);
    FormatGeneral(out, value);
}

std::u16string ToHostNumberFormat(std::u16string_view code) {
    const auto* format = ResolveNumberFormat(code);
    return format ? format->HostForm() : std::u16string();
}

} // namespace Orvane
