#pragma once

#include <chrono>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/config/Forward.h"

namespace MyScript::KorvUtils {

/// The short form of an amount: 0.50, 12.5, 1.23a, 1.5b. Each letter is a power of 1000, and digits are cut, not
/// rounded.
std::string NumToStr(float num);

/// The same for a stat that may be negative, which `NumToStr` would write as -4.00.
std::string StatToStr(float value);

/// "hh:mm:ss", with as many hours as there are.
std::string ConvertTimeSpanToReadableFormat(std::chrono::duration<double> timeSpan);

std::string GetUniqueID();

/// A member's name as it is shown: "BossFoyer" gives "Boss Foyer".
std::string ToCamelCase(std::string_view name);
std::vector<std::string> SplitCamelCase(std::string_view source);

/// A point no further than `randomOffset` from the centre along either axis, and more often near it.
Vec2 GetRandomPosition(Vec2 centerPosition, float randomOffset);

template <Engine::NamedEnum E>
E GetEnumByIndex(int index) {
    const auto members = Engine::Members<E>();
    if (index < 0 || index >= std::ssize(members)) {
        throw std::out_of_range(fmt::format("Invalid index {} for enum {}", index, DeclarationOf(E{}).TypeName));
    }
    return members[index];
}

/// -1 for a value that names no member.
template <Engine::NamedEnum E>
int GetEnumIntValueByEnum(E value) {
    return Engine::IsDefined(value) ? static_cast<int>(value) : -1;
}

/// Null for an empty list.
template <class T>
const T* GetRandomValueFromList(const std::vector<T>& list) {
    if (!list.empty()) return &Engine::Random::Shared().Pick(list);
    Engine::Log::Error("list muốn random không có phần tử nào!!!");
    return nullptr;
}

template <class T>
bool IsAtLeastOneElementInList(const std::vector<T>& listToCheck, const std::vector<T>& target) {
    return std::ranges::find_first_of(target, listToCheck) != target.end();
}

template <class T>
std::vector<T> CombineArrays(std::vector<T> firstArray, const std::vector<T>& secondArray) {
    firstArray.insert(firstArray.end(), secondArray.begin(), secondArray.end());
    return firstArray;
}

} // namespace MyScript::KorvUtils
