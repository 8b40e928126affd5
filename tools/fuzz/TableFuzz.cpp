#include "Fuzz.h"
#include "engine/animation/AnimationClip.h"
#include "engine/storage/Config.h"
#include "game/config/dungeon/DifficultyStatsSo.h"
#include "game/config/dungeon/LevelGraph.h"
#include "game/config/dungeon/ShopStatsSO.h"
#include "game/config/enemies/EnemyStatsSO.h"
#include "game/config/items/ProjectileStatsSo.h"
#include "game/config/progression/PermanentStatsSo.h"
#include "game/config/progression/PowerupStatsSo.h"
#include "game/config/stats/StatsSo.h"

// The input's first line names an asset, and the rest is read as that file's table would be at the start. A broken
// table may only ever stop the start with an `AssetError` that names the entry.
namespace {

using namespace MyScript;

template <class Table>
void Read(std::string_view file, std::string_view text) {
    Table table{};
    Engine::ConfigReader::Parse(file, text, [&](Engine::ConfigReader& in) { in.Into(table); });
}

struct Kind {
    /// A file, or a folder that ends in "/" for all of its files.
    std::string_view Path;
    void (*Read)(std::string_view file, std::string_view text);
};

/// A few tables of every shape: records, tables of members, of names and of enemies, curves, colours and clips.
constexpr Kind Kinds[] = {
    {"config/stats/stats.json", Read<StatsSo>},
    {"config/progression/powerups.json", Read<PowerupStatsSo>},
    {"config/progression/permanent-buffs.json", Read<PermanentStatsSo>},
    {"config/dungeon/difficulty.json", Read<DifficultyStatsSo>},
    {"config/dungeon/shop.json", Read<ShopStatsSO>},
    {"config/items/projectiles.json", Read<Engine::FlatMap<Symbol, ProjectileStatsSo>>},
    {"config/enemies/kinds/", Read<Engine::FlatMap<EnemyNameType, EnemyStatsSO>>},
    {"config/clips/", Read<Engine::FlatMap<std::string, Engine::AnimationClip>>},
    {"graphs/", Read<LevelGraph>},
};

std::vector<std::string> FilesOf(const Kind& kind) {
    if (!kind.Path.ends_with('/')) return {std::string(kind.Path)};
    return Engine::Assets::List(kind.Path, ".json");
}

} // namespace

namespace Fuzz {

std::vector<std::string> Seeds() {
    std::vector<std::string> seeds;
    for (const Kind& kind : Kinds) {
        for (const std::string& file : FilesOf(kind)) seeds.push_back(file + "\n" + Engine::Assets::Read(file));
    }
    return seeds;
}

} // namespace Fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = Fuzz::AsText(data, size);
    const std::size_t lineEnd = std::min(input.find('\n'), input.size());
    const std::string_view file = input.substr(0, lineEnd);
    const std::string_view text = input.substr(std::min(lineEnd + 1, input.size()));

    const auto kind = std::ranges::find_if(Kinds, [&](const Kind& kind) { return file.starts_with(kind.Path); });
    if (kind == std::end(Kinds)) return 0;
    try {
        kind->Read(file, text);
    } catch (const Engine::AssetError&) {
    }
    return 0;
}
