#pragma once

#include <array>
#include <initializer_list>
#include <utility>

#include "game/config/Vocabulary.h"

namespace MyScript {

/// One number for every character stat, 0 until it is set. Each hit copies one, so it keeps off the heap.
class CharacterStatTable {
public:
    CharacterStatTable() = default;
    CharacterStatTable(std::initializer_list<std::pair<CharacterStatType, float>> entries) {
        for (const auto& [type, value] : entries) (*this)[type] = value;
    }

    float& operator[](CharacterStatType type) { return _values.at(SlotOf(type)); }
    float operator[](CharacterStatType type) const { return At(type); }
    float At(CharacterStatType type) const { return _values.at(SlotOf(type)); }

    bool operator==(const CharacterStatTable&) const = default;

private:
    /// The members are numbered in fives.
    static std::size_t SlotOf(CharacterStatType type) { return static_cast<std::size_t>(type) / 5; }

    std::array<float, 8> _values{};
};

} // namespace MyScript
