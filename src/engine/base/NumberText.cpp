/*
 * Turns numbers into text by rounding them as decimals. `Fixed` rounds the seven-digit decimal
 * that `AsWritten` recovers from the float, and `Plain` and `Short` trim what `Fixed` returns, so
 * a change to its rounding shows in all three.
 */
#include "engine/base/NumberText.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace Engine::NumberText {
namespace {

constexpr int SignificantDigits = 7;

/// The decimal number that a float stands for: 1.005f is 1.005, not 1.00499999523.
double AsWritten(float value) {
    const std::string text = fmt::format("{:.{}e}", value, SignificantDigits - 1);
    double written = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), written);
    return written;
}

std::string WithoutTrailingZeros(std::string text) {
    // Without this check 1500 would lose its own zeros and become 15.
    if (text.find('.') == std::string::npos) return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

} // namespace

std::string Plain(float value) {
    if (value == 0.0f || !std::isfinite(value)) return Fixed(value, 0);
    // 1500 has 4 whole digits, which leaves 3 decimals: 1500.000, then trimmed to 1500. Zero has
    // no finite logarithm, hence the early return.
    const int wholeDigits = static_cast<int>(std::floor(std::log10(std::abs(value)))) + 1;
    return WithoutTrailingZeros(Fixed(value, std::max(0, SignificantDigits - wholeDigits)));
}

std::string TwoDigits(long long value) {
    return fmt::format("{:0{}}", value, value < 0 ? 3 : 2);
}

std::string Fixed(float value, int decimals) {
    // The nudge lifts a written half that its double falls just short of; adding 0 turns -0 into 0.
    const double scale = std::pow(10.0, decimals);
    // 1.005 * 100 gives 100.49999999999999; one step away from zero makes it 100.5, which rounds
    // to 101 and gives 1.01.
    const double rounded = std::round(std::nextafter(AsWritten(value) * scale, value * HUGE_VAL)) / scale;
    return fmt::format("{:.{}f}", value == 0.0f ? 0.0 : rounded + 0.0, decimals);
}

std::string Short(float value) {
    std::string text = WithoutTrailingZeros(Fixed(value, 2));
    const std::size_t firstDigit = text.starts_with('-') ? 1 : 0;
    // 0.5 becomes .5, and zero becomes an empty text.
    if (text[firstDigit] == '0') text.erase(firstDigit, 1);
    return text;
}

} // namespace Engine::NumberText
