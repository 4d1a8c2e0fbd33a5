#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Orvane {

/// The host's reference device context, which measures in twips.
using DeviceContext = void*;

/// The width of the widest text in the regular style of a font whose characters are `height` twips high. Measuring
/// ends at the first failure, so the width is 0 without a usable font. The context keeps the font that it had.
std::int32_t MeasureWidestText(DeviceContext context, const std::u16string& face, std::int32_t height,
                               std::span<const std::u16string_view> texts);

} // namespace Orvane
