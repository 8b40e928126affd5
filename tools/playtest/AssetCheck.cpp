#include "playtest/AssetCheck.h"

#include <set>

#include "engine/animation/AnimationClip.h"
#include "engine/audio/Audio.h"
#include "engine/render/Art.h"
#include "engine/render/Font.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Config.h"
#include "engine/ui/Text.h"
#include "game/config/items/ItemBaseStatsSo.h"
#include "game/core/GetManager.h"
#include "game/core/services/SoundManager.h"
#include "game/core/services/TutorialManager.h"
#include "game/items/ItemManager.h"
#include "game/progression/powerups/PowerupManager.h"

namespace Playtest {

using namespace Engine;

namespace {

using Problems = std::set<std::string>;

void Try(Problems& problems, const std::function<void()>& load) {
    try {
        load();
    } catch (const AssetError& error) {
        problems.insert(error.what());
    }
}

void CheckClips(Problems& problems) {
    for (const std::string& file : Assets::List("config/clips", ".json")) {
        Try(problems, [&] { LoadConfig<FlatMap<std::string, AnimationClip>>(file); });
    }
}

void CheckTerms(Problems& problems) {
    Try(problems, [&] {
        for (const std::string& problem : Localization::Validate(Font::HasGlyph)) problems.insert(problem);
    });
    for (const Text* text : Scene::Current().Root().FindAllInChildren<Text>()) {
        if (text->Term().empty() || Localization::HasTerm(text->Term())) continue;
        problems.insert(
            fmt::format("{}: there is no such term, and {} shows it", text->Term(), text->GetNode().Name()));
    }
}

/// A member named `None`, or one whose term is empty, needs none.
template <class Enum>
void CheckTermOfEach(Problems& problems, const std::function<std::string(Enum)>& termOf) {
    for (const Enum member : Members<Enum>()) {
        if constexpr (requires { Enum::None; }) {
            if (member == Enum::None) continue;
        }
        const std::string term = termOf(member);
        if (!term.empty() && !Localization::HasTerm(term))
            problems.insert(fmt::format("{}: there is no such term", term));
    }
}

/// These are translated before a widget gets them, or reach one only when the player opens something, so the texts of
/// the first menu do not give them away as raw terms.
void CheckBuiltTerms(Problems& problems) {
    using namespace MyScript;
    CheckTermOfEach<TutorialStateType>(problems, TutorialManager::GetDescriptionLocalizeTerm);
    CheckTermOfEach<ItemType>(problems, ItemManager::GetItemTypeLocalizeText);
    CheckTermOfEach<ItemName>(problems, [](ItemName item) { return ItemManager::GetItemStatsSo(item).NameTerm(); });
    CheckTermOfEach<RarityType>(problems, GetManager::RarityTerm);
    CheckTermOfEach<PowerupType>(problems, [](PowerupType type) {
        const bool hasNumbers = !PowerupManager::BaseStats(type).CustomStats.empty();
        return hasNumbers ? PowerupManager::GetDescriptionLocalizeText(type) : std::string();
    });
}

/// Both those that the game has named and those that merely lie in the folder.
void CheckDrawings(Problems& problems) {
    const auto verify = [&](Sprite sprite) { Try(problems, [&] { Art::Verify(sprite); }); };
    const auto named = Sprite::All();
    std::ranges::for_each(named, verify);

    for (const std::filesystem::path file : Assets::List("art", ".svg")) {
        const Sprite sprite(file.lexically_relative("art").replace_extension().string());
        if (!Contains(named, sprite)) verify(sprite);
    }
}

/// Each on the track that the game plays it on, since an effect is decoded whole and music is streamed.
void CheckSounds(Problems& problems) {
    const std::vector<AudioClip> missing = Audio::MissingClips();
    for (const AudioClip clip : missing) {
        problems.insert(fmt::format("audio/{}.recipe: there is no such sound", clip.Name()));
    }
    std::vector<Playback> played;
    const auto add = [&](AudioClip clip, AudioTrack track) {
        if (!Contains(missing, clip)) played.push_back({clip, track});
    };
    const MyScript::SoundManager& sounds = MyScript::SoundManager::Instance();
    for (const auto* musics : {&sounds.MusicSounds, &sounds.MenuSounds}) {
        for (const MyScript::SoundManager::SoundStat& music : *musics) add(music.Clip, AudioTrack::Music);
    }
    for (const auto& [type, sound] : sounds.SoundStats) add(sound.Clip, sound.Track);
    for (std::string& refusal : Audio::Refusals(played)) problems.insert(std::move(refusal));
}

} // namespace

std::vector<std::string> FindAssetProblems() {
    Problems problems;
    // Clips and translations name drawings of their own, so they come first.
    CheckClips(problems);
    CheckTerms(problems);
    CheckBuiltTerms(problems);
    CheckDrawings(problems);
    CheckSounds(problems);
    return {problems.begin(), problems.end()};
}

} // namespace Playtest
