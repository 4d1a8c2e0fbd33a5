/*
 * Lists and checks number formats and shows a single value with one. The two noexcept functions
 * keep exceptions in through ListOrNull and StatusOf, while FormatFirstValue leaves them to its
 * caller.
 */
#include "frame/number_format_workers.h"

#include "base/narrowing.h"
#include "base/text.h"
#include "numfmt/engine.h"
#include "numfmt/format_tables.h"
#include "numfmt/lenient_number.h"
#include "numfmt/parser.h"

namespace Orvane::NumberFormatWorkers {

HGLOBAL GetSupportedNumberFormats() noexcept {
    return ListOrNull([] { return AllocateStringList(SupportedNumberFormats); });
}

FilterStatus ValidateNumberFormat(const char16_t* code, std::uint32_t* errorPosition) noexcept {
    if (errorPosition) *errorPosition = 0;
    if (!code || !errorPosition) return FilterStatus::Failed;

    return StatusOf([&] {
        const auto error = ValidateNumberFormatCode(code);
        // The validator answers with the position of the fault, so an empty result means a valid
        // code. Position 0 is a fault too, hence the test of the optional and not of its value.
        if (!error) return FilterStatus::Ok;
        *errorPosition = CheckedCast<std::uint32_t>(*error);
        return FilterStatus::SyntaxError;
    });
}

FilterStatus FormatFirstValue(const char16_t* code, const char16_t* values, std::uint32_t valuesLength, BSTR* out) {
    const auto texts = SplitNulSeparatedList(values, valuesLength);
    if (texts.empty()) return FilterStatus::Failed;

    const auto number = ParseNumberText(texts.front());
    *out = ToHost(number ? FormatValue(*number, code ? code : u"", false) : std::u16string(texts.front()));
    return FilterStatus::Ok;
}

} // namespace Orvane::NumberFormatWorkers
