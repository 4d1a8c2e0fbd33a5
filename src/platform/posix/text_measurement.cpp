/*
 * Asks the host for the widths of the texts in turn and keeps the largest, 0 for no texts.
 */
#include "platform/text_measurement.h"

#include "platform/posix/host_handles.h"

#include <algorithm>

namespace Orvane {

std::int32_t MeasureWidestText(DeviceContext context, const std::u16string& face, std::int32_t height,
                               std::span<const std::u16string_view> texts) {
    // The cast is unchecked, so the context must point to an OrvaneReferenceDC.
    const auto& host = *static_cast<const OrvaneReferenceDC*>(context);
    std::int32_t widest = 0;
    for (const auto text : texts) {
        const auto width =
            host.measure(host.context, face.c_str(), height, text.data(), static_cast<std::uint32_t>(text.size()));
        // A negative width ends the measuring: 5, -1, 9 give 5.
        if (width < 0) break;
        widest = std::max(widest, width);
    }
    return widest;
}

} // namespace Orvane
