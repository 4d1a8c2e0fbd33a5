#pragma once

#include <optional>
#include <string_view>

namespace Orvane {

/// The first number anywhere in the text, divided by 100 when the text ends with "%". Group separators are not known,
/// and a number that a double cannot hold is passed over. Takes linear time.
std::optional<double> ParseNumberText(std::u16string_view text);

} // namespace Orvane
