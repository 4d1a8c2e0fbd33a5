#pragma once

#include <optional>
#include <string_view>

namespace Orvane::Import {

/// The serial (days since 1899-12-30) of an ISO 8601 date, time or both: "2021-01-01", "10:10:10" or
/// "2021-01-01T10:10:10.5Z". A serial has no time zone, so the clock time stands as it is written.
std::optional<double> ParseIsoDateTime(std::u16string_view text);

} // namespace Orvane::Import
