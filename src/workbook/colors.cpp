/*
 * Turns the colour elements of spreadsheet markup into host colours. ParseColor picks a base
 * colour by index, RGB digits or theme slot, then shifts its luminance by the tint on a round trip
 * through HSL; PatternFillColor mixes two colours into one. Channels and FromChannels stand at the
 * two ends of that arithmetic and hold red in the lowest byte. ColorNone means that there is no
 * usable colour, and it passes through the tint unchanged.
 */
#include "workbook/colors.h"

#include "base/element_at.h"
#include "base/narrowing.h"
#include "base/number_text.h"

#include <algorithm>
#include <array>

namespace Orvane::Import {
namespace {

/// As 0xRRGGBB.
constexpr std::array<std::uint32_t, 64> DefaultIndexedPalette = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x000000, 0xFFFFFF, 0xFF0000,
    0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080,
    0xC0C0C0, 0x808080, 0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF, 0x000080,
    0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF, 0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99,
    0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99, 0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699,
    0x969696, 0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333,
};
// These two follow directly on the 64 palette entries and give system colours, not table values.
constexpr std::int32_t SystemForegroundIndex = 64;
constexpr std::int32_t SystemBackgroundIndex = 65;

constexpr std::size_t ArgbDigitCount = 8;
constexpr double FullChannel = 255;

struct Rgb {
    double red;
    double green;
    double blue;
};

/// Each from 0 to 1.
struct Hsl {
    double hue;
    double saturation;
    double luminance;
};

Color ResolveSystemColor(Color color) {
    if (color == ColorSystemForeground) return Black;
    return color == ColorSystemBackground ? White : color;
}

/// From 0 to 255 each.
Rgb Channels(Color color) {
    // System colours count as black and white here, so that the shifts work on real channels.
    const auto channel = [resolved = ResolveSystemColor(color)](int shift) -> double {
        return resolved >> shift & 0xFF;
    };
    return {channel(0), channel(8), channel(16)};
}

// The channels must round to 0 to 255, since the cast to eight bits wraps and does not clamp.
Color FromChannels(Rgb rgb) {
    const auto channel = [](double value) -> Color { return static_cast<std::uint8_t>(RoundToInt32(value)); };
    return channel(rgb.red) | channel(rgb.green) << 8 | channel(rgb.blue) << 16;
}

// Needs a spread above 0. Where red is the maximum and blue exceeds green, the added 6 keeps the
// hue positive: red 1, green 0, blue 0.5 gives (-0.5 + 6) / 6, about 0.92.
double RgbToHue(Rgb rgb, double max, double spread) {
    if (max == rgb.red) return ((rgb.green - rgb.blue) / spread + (rgb.blue > rgb.green ? 6 : 0)) / 6;
    if (max == rgb.green) return ((rgb.blue - rgb.red) / spread + 2) / 6;
    return ((rgb.red - rgb.green) / spread + 4) / 6;
}

Hsl RgbToHsl(Color color) {
    const auto channels = Channels(color);
    const Rgb rgb{channels.red / FullChannel, channels.green / FullChannel, channels.blue / FullChannel};
    const auto [min, max] = std::minmax({rgb.red, rgb.green, rgb.blue});
    const double luminance = (max + min) / 2;
    // A grey has no hue, and leaving here avoids dividing by a spread of 0.
    if (max == min) return {0, 0, luminance};

    const double spread = max - min;
    return {RgbToHue(rgb, max, spread), spread / (luminance > 0.5 ? 2 - max - min : max + min), luminance};
}

// One channel as a function of hue: it rises over the first sixth, stays high up to a half, falls
// until two thirds and is low after that. The callers shift the hue by a third at most, so one
// wrap brings it back into range.
double HueToRgb(double low, double high, double hue) {
    if (hue < 0) hue += 1;
    if (hue > 1) hue -= 1;
    if (hue < 1.0 / 6) return low + (high - low) * 6 * hue;
    if (hue < 1.0 / 2) return high;
    if (hue < 2.0 / 3) return low + (high - low) * (2.0 / 3 - hue) * 6;
    return low;
}

Color HslToRgb(Hsl hsl) {
    const auto [hue, saturation, luminance] = hsl;
    if (saturation == 0)
        return FromChannels({luminance * FullChannel, luminance * FullChannel, luminance * FullChannel});

    const double high =
        luminance < 0.5 ? luminance * (1 + saturation) : luminance + saturation - luminance * saturation;
    // The luminance is the midpoint of low and high. Pure red, with luminance 0.5 and saturation
    // 1, gives high 1 and low 0.
    const double low = 2 * luminance - high;
    const auto channel = [&](double channelHue) { return HueToRgb(low, high, channelHue) * FullChannel; };
    return FromChannels({channel(hue + 1.0 / 3), channel(hue), channel(hue - 1.0 / 3)});
}

Color ApplyTint(Color color, double tint) {
    // Without a tint a system colour stays a system colour; with one it becomes a tinted black or
    // white.
    if (tint == 0 || color == ColorNone) return color;
    tint = std::clamp(tint, -1.0, 1.0);
    auto hsl = RgbToHsl(color);
    // A negative tint scales towards black, a positive one moves towards white. White at -0.25
    // drops to luminance 0.75, which is 191 per channel; black at 0.4 rises to 0.4, which is 102.
    hsl.luminance = tint < 0 ? hsl.luminance * (1 + tint) : hsl.luminance * (1 - tint) + tint;
    return HslToRgb(hsl);
}

Color BlendColor(Color background, Color foreground, double weight) {
    const auto back = Channels(background);
    const auto front = Channels(foreground);
    // The weight is the share of the foreground: black on white at 0.125 gives 255 * 0.875,
    // rounded to 223.
    const auto blend = [weight](double from, double to) { return from * (1 - weight) + to * weight; };
    return FromChannels({blend(back.red, front.red), blend(back.green, front.green), blend(back.blue, front.blue)});
}

Color ParseIndexedColor(std::u16string_view text) {
    const auto index = ParseInt(text);
    if (index == SystemForegroundIndex) return ColorSystemForeground;
    if (index == SystemBackgroundIndex) return ColorSystemBackground;
    const auto* const rgb = ElementAt(DefaultIndexedPalette, index);
    return rgb ? ColorFromRgb(*rgb) : ColorNone;
}

Color ResolveThemeColor(std::u16string_view text, const ThemeColorList& themeColors) {
    auto index = ParseInt(text);
    if (!index || !ElementAt(themeColors, index)) return ColorNone;
    // Cells number the first four light before dark, the theme dark before light.
    if (*index < 4) *index ^= 1;
    // The swap can lead past the end of a short list, hence the second lookup: with three colours,
    // index 2 becomes 3 and yields ColorNone.
    const auto* const color = ElementAt(themeColors, index);
    return color ? ResolveSystemColor(*color) : ColorNone;
}

} // namespace

Color ParseRgbColor(std::u16string_view digits, std::size_t digitCount) {
    const auto rgb = digits.size() == digitCount ? ParseHex(digits) : std::nullopt;
    return rgb ? ColorFromRgb(*rgb) : ColorNone;
}

Color ParseColor(const DOM::Element& element, const ThemeColorList& themeColors) {
    Color color = ColorNone;
    double tint = 0;
    for (const auto& attribute : element.GetAttributes(SpreadsheetML)) {
        switch (attribute.name) {
        case AttributeName(u"indexed"): color = ParseIndexedColor(attribute.value); break;
        case AttributeName(u"rgb"): color = ParseRgbColor(attribute.value, ArgbDigitCount); break;
        case AttributeName(u"theme"): color = ResolveThemeColor(attribute.value, themeColors); break;
        case AttributeName(u"tint"): tint = ReadLeadingNumber(attribute.value).value.value_or(0); break;
        default: break;
        }
    }
    // The tint waits until the loop is done, so it may stand before or after the colour. Of
    // several colour attributes the last one counts, even if it gives ColorNone.
    return ApplyTint(color, tint);
}

Color ParseChildColor(const DOM::Element& parent, LocalNameId name, const ThemeColorList& themeColors) {
    Color color = ColorNone;
    // A last child without a usable colour yields ColorNone, even if an earlier one had a colour.
    for (const auto& child : parent.GetChildElementsByName(name))
        color = ParseColor(child, themeColors);
    return color;
}

Color PatternFillColor(FillPattern pattern, Color background, Color foreground) {
    // The defaults are filled in before the switch because ColorNone has no channels to blend.
    if (foreground == ColorNone) foreground = Black;
    if (background == ColorNone) background = White;

    switch (pattern) {
        using enum FillPattern;
    case None: return ColorSystemBackground;
    case Solid: return foreground;
    case Gray0625: return BlendColor(background, foreground, 0.0625);
    case Gray125: return BlendColor(background, foreground, 0.125);
    case DarkDown:
    case DarkGrid:
    case DarkHorizontal:
    case DarkUp:
    case DarkVertical:
    case MediumGray: return BlendColor(background, foreground, 0.5);
    case DarkGray:
    case DarkTrellis: return BlendColor(background, foreground, 0.75);
    default: return BlendColor(background, foreground, 0.25); // the light ones
    }
}

} // namespace Orvane::Import
