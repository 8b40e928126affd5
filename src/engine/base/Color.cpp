/*
 * Converts colours to and from hexadecimal text, leaving the channel arithmetic of parsing to
 * `Hex`; writing drops the alpha.
 */
#include "engine/base/Color.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/base/Math.h"

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;

    std::uint32_t value = 0;
    const char* const end = text.data() + text.size();
    // Reading stops at the first character that is not a hex digit, so "12g456" stops short of the
    // end and is refused.
    if (std::from_chars(text.data(), end, value, 16).ptr != end) return std::nullopt;
    return text.size() == 6 ? Hex(value) : Hex(value >> 8, static_cast<float>(value & 0xffu) / 255.0f);
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255.0f); };
    return fmt::format("{:02x}{:02x}{:02x}", byte(R), byte(G), byte(B));
}

} // namespace Engine
