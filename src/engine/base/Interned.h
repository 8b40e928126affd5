#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

/// A name that is looked up once, when it is made, and is a small number from then on.
/// Make them at load or as constants, never during play. A default one is "none", and tests false.
template <class Kind>
class Interned {
public:
    constexpr Interned() = default;
    explicit Interned(std::string_view name) : _index(Names().IndexOf(name)) {}

    const std::string& Name() const { return Names().Texts[_index]; }

    /// Dense, so that tables of this kind can be plain arrays. "None" is 0.
    constexpr std::size_t Index() const { return _index; }

    constexpr explicit operator bool() const { return _index != 0; }
    constexpr bool operator==(const Interned&) const = default;

    /// Every name of this kind made so far, which is how the asset check learns what the game asks for.
    static std::vector<Interned> All() {
        std::vector<Interned> all(Names().Texts.size() - 1);
        for (unsigned i = 0; i < all.size(); ++i) all[i]._index = i + 1;
        return all;
    }

private:
    struct Table {
        std::deque<std::string> Texts{""};
        std::unordered_map<std::string_view, unsigned> Indexes{{"", 0}};

        unsigned IndexOf(std::string_view name) {
            if (const auto known = Indexes.find(name); known != Indexes.end()) return known->second;
            const auto index = static_cast<unsigned>(Texts.size());
            Indexes.emplace(Texts.emplace_back(name), index);
            return index;
        }
    };

    static Table& Names() {
        static Table table;
        return table;
    }

    unsigned _index = 0;
};

/// A tag, an animator's parameter, a clip's event.
using Symbol = Interned<struct SymbolKind>;

/// A drawing: "heroes/Knight" is art/heroes/Knight.svg among the assets.
using Sprite = Interned<struct SpriteKind>;

/// A sound or a piece of music.
using AudioClip = Interned<struct AudioClipKind>;

} // namespace Engine
