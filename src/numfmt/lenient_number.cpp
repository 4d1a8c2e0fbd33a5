/*
 * Finds the first readable number by trying again further along the text after each failed read.
 */
#include "numfmt/lenient_number.h"

#include "base/number_text.h"

#include <algorithm>

namespace Orvane {

std::optional<double> ParseNumberText(std::u16string_view text) {
    const bool percent = text.ends_with(u'%');
    while (!text.empty()) {
        const auto [value, length] = ReadLeadingNumber(text);
        if (value) return percent ? *value / 100 : *value;
        // At least one unit goes, so the loop ends even for a length of 0.
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return std::nullopt;
}

} // namespace Orvane
