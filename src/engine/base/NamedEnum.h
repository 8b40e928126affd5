#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include <fmt/format.h>

/// Declares an enumeration whose members' names are known at run time:
///     NAMED_ENUM(CurrencyType, Bronze = 0, Gold = 5, Diamond = 10);
/// A member's number is a decimal literal, or is left out to count on from the member before.
#define NAMED_ENUM(Type, ...)                                                  \
    enum class Type : int { __VA_ARGS__ };                                     \
    [[maybe_unused]] constexpr ::Engine::EnumDeclaration DeclarationOf(Type) { \
        return {#Type, #__VA_ARGS__};                                          \
    }                                                                          \
    static_assert(true)

/// The same inside a class.
#define NESTED_NAMED_ENUM(Type, ...)                                 \
    enum class Type : int { __VA_ARGS__ };                           \
    friend constexpr ::Engine::EnumDeclaration DeclarationOf(Type) { \
        return {#Type, #__VA_ARGS__};                                \
    }                                                                \
    static_assert(true)

namespace Engine {

struct EnumDeclaration {
    struct Member {
        std::string_view Name;
        int Value;
    };

    std::string_view TypeName;
    std::string_view Text;

    std::vector<Member> Parse() const;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    DeclarationOf(value);
};

template <NamedEnum E>
std::span<const EnumDeclaration::Member> NamedMembers() {
    static const auto members = DeclarationOf(E{}).Parse();
    return members;
}

/// In declaration order.
template <NamedEnum E>
std::span<const E> Members() {
    static const auto members = [] {
        std::vector<E> values;
        for (const auto& member : NamedMembers<E>()) values.push_back(static_cast<E>(member.Value));
        return values;
    }();
    return members;
}

/// Empty for a number that names no member.
template <NamedEnum E>
std::string_view NameOf(E value) {
    for (const auto& member : NamedMembers<E>()) {
        if (member.Value == static_cast<int>(value)) return member.Name;
    }
    return {};
}

template <NamedEnum E>
bool IsDefined(E value) {
    return !NameOf(value).empty();
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const auto& member : NamedMembers<E>()) {
        if (member.Name == name) return static_cast<E>(member.Value);
    }
    return std::nullopt;
}

} // namespace Engine

/// A member formats as its name, which is how terms are built: fmt::format("Modal/Error/{}/Title", error).
template <Engine::NamedEnum E>
struct fmt::formatter<E, char> : fmt::formatter<std::string_view> {
    auto format(E value, fmt::format_context& context) const {
        return fmt::formatter<std::string_view>::format(Engine::NameOf(value), context);
    }
};
