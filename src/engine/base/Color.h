/*
 * Holds a colour as four floats, with the arithmetic that blending needs and a table of constants
 * built at compile time. Nothing here clamps, so sums and scaled colours may leave the range until
 * `ToHex` brings them back into it. The operators let `Lerp` work on colours as it does on
 * numbers.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Channels run from 0 to 1, and alpha is not multiplied in.
struct Color {
    float R = 1.0f;
    float G = 1.0f;
    float B = 1.0f;
    float A = 1.0f;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
        // Red sits in the highest of the three bytes: 0xff9442 gives 255, 148 and 66, each divided
        // by 255.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xffu) / 255.0f; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    /// Reads "rrggbb" or "rrggbbaa", with or without a leading "#".
    static std::optional<Color> Parse(std::string_view text);

    /// Writes "rrggbb".
    std::string ToHex() const;

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    // Multiplies the alpha already there, so fades stack: 0.5 faded by 0.5 is 0.25.
    constexpr Color Faded(float opacity) const { return WithAlpha(A * opacity); }

    // Alpha takes part like any other channel, here and in the operators below.
    constexpr Color operator+(Color other) const { return {R + other.R, G + other.G, B + other.B, A + other.A}; }
    constexpr Color operator-(Color other) const { return {R - other.R, G - other.G, B - other.B, A - other.A}; }
    constexpr Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    constexpr Color operator*(float factor) const { return {R * factor, G * factor, B * factor, A * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

/// The colours that everything on screen is made from.
namespace Palette {
inline constexpr Color White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Black{0.0f, 0.0f, 0.0f, 1.0f};
// Its channels are black as well as transparent, so a `Lerp` from White halfway to it gives grey
// at half alpha; `WithAlpha(0.0f)` keeps the hue instead.
inline constexpr Color Clear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color Ink = Color::Hex(0x1b1426);
inline constexpr Color Night = Color::Hex(0x2a2240);
inline constexpr Color Panel = Color::Hex(0x382e54);
inline constexpr Color PanelEdge = Color::Hex(0x4d4170);
inline constexpr Color Paper = Color::Hex(0xfff3d6);
inline constexpr Color Muted = Color::Hex(0xb7abd1);
inline constexpr Color Ember = Color::Hex(0xff9442);
inline constexpr Color Gold = Color::Hex(0xffd866);
inline constexpr Color Red = Color::Hex(0xe8504a);
inline constexpr Color Green = Color::Hex(0x6fd66a);
inline constexpr Color Blue = Color::Hex(0x58b7ff);
inline constexpr Color Violet = Color::Hex(0xb47cff);
} // namespace Palette

} // namespace Engine
