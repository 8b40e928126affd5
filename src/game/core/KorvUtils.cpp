/*
 * Turns numbers, spans of time and enum names into display text and supplies random ids and
 * positions, with `StatToStr` built on `NumToStr` and `ToCamelCase` on `SplitCamelCase`.
 */
#include "game/core/KorvUtils.h"

#include <cctype>

#include "engine/base/NumberText.h"

namespace MyScript::KorvUtils {

namespace NumberText = Engine::NumberText;

std::string NumToStr(float num) {
    if (num == 0.0f) return "0";
    // An infinity has to leave here, since it would never fall below the limit of the loop further
    // down.
    if (num < 1.0f || !std::isfinite(num)) return NumberText::Fixed(num, 2);
    if (num < 1000.0f) return NumberText::Short(num);

    // Counted rather than taken from a logarithm, which can fall just short at an exact power.
    char suffix = 'a';
    double unit = 1000.0;
    // 1234567 reaches 1000 * 1000 once, so the unit becomes 1000000 and the suffix `b`. The
    // quotient 1.234567 is then cut to 123 hundredths, which gives 1.23b.
    for (; num >= static_cast<float>(unit) * 1000.0f; unit *= 1000.0) ++suffix;
    const float hundredths = std::trunc(num / static_cast<float>(unit) * 100.0f);
    return NumberText::Short(hundredths / 100.0f) + suffix;
}

std::string StatToStr(float value) {
    return (value < 0.0f ? "-" : "") + NumToStr(std::abs(value));
}

std::string ConvertTimeSpanToReadableFormat(std::chrono::duration<double> timeSpan) {
    const int seconds = Engine::TruncateToInt(timeSpan.count());
    return fmt::format("{}:{}:{}", NumberText::TwoDigits(seconds / 3600), NumberText::TwoDigits(seconds / 60 % 60),
                       NumberText::TwoDigits(seconds % 60));
}

std::string GetUniqueID() {
    const std::uint64_t high = Engine::Random::Cosmetic().Next();
    const std::uint64_t low = Engine::Random::Cosmetic().Next();
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff, high & 0xffff,
                       low >> 48, low & 0xffff'ffff'ffff);
}

std::string ToCamelCase(std::string_view name) {
    std::string words = fmt::format("{}", fmt::join(SplitCamelCase(name), " "));
    if (!words.empty()) words[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(words[0])));
    return words;
}

std::vector<std::string> SplitCamelCase(std::string_view source) {
    std::vector<std::string> words;
    for (const char letter : source) {
        // Each capital opens a word, so "HPBar" gives "H", "P" and "Bar". The test for an empty
        // list gives a leading small letter a word to go into.
        if (words.empty() || std::isupper(static_cast<unsigned char>(letter))) words.emplace_back();
        words.back() += letter;
    }
    return words;
}

Vec2 GetRandomPosition(Vec2 centerPosition, float randomOffset) {
    auto& random = Engine::Random::Shared();
    const Vec2 direction = random.OnUnitCircle();
    const Vec2 reach{random.Range(-randomOffset, randomOffset), random.Range(-randomOffset, randomOffset)};
    // Multiplied axis by axis: with an offset of 2, a direction of (0.6, 0.8) and a reach of (1,
    // -2) move the point by (0.6, -1.6).
    return centerPosition + direction * reach;
}

} // namespace MyScript::KorvUtils
