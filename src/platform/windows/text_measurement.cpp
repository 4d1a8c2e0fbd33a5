/*
 * Measures texts in a GDI device context and returns the greatest width. A SelectedFont puts a new
 * font into the context, each text is measured with it, and its destructor restores the previous
 * font on return. An empty list gives 0.
 */
#include "platform/text_measurement.h"

#include "base/non_copyable.h"

#include <windows.h>

#include <algorithm>

namespace Orvane {
namespace {

/// A new font that is selected into a device context while it lives.
class SelectedFont : NonCopyable {
public:
    // A negative height asks GDI for the height of the characters, where a positive one would
    // include the internal leading. previous_ is null when the font could not be created or
    // selected, and Measure then fails.
    SelectedFont(HDC context, const std::u16string& face, std::int32_t height)
        : context_(context), font_(CreateFontW(-height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                               OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                                               DEFAULT_PITCH, reinterpret_cast<const wchar_t*>(face.c_str()))),
          previous_(font_ ? SelectObject(context, font_) : nullptr) {}

    ~SelectedFont() {
        // The old font goes back first, because a font must not be deleted while it is selected.
        if (previous_) SelectObject(context_, previous_);
        if (font_) DeleteObject(font_);
    }

    bool Measure(std::u16string_view text, SIZE& extent) const {
        return previous_ && GetTextExtentPoint32W(context_, reinterpret_cast<const wchar_t*>(text.data()),
                                                  static_cast<int>(text.size()), &extent);
    }

private:
    HDC context_;
    HFONT font_;
    // Must stay declared after font_, which its initialiser uses.
    HGDIOBJ previous_;
};

} // namespace

std::int32_t MeasureWidestText(DeviceContext context, const std::u16string& face, std::int32_t height,
                               std::span<const std::u16string_view> texts) {
    const SelectedFont font(static_cast<HDC>(context), face, height);
    std::int32_t widest = 0;
    for (const auto text : texts) {
        SIZE extent{};
        if (!font.Measure(text, extent)) break;
        widest = std::max<std::int32_t>(widest, extent.cx);
    }
    return widest;
}

} // namespace Orvane
