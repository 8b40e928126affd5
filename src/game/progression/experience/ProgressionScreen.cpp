/*
 * Shows the selected hero's lasting experience and what each level gives. `OnCreate` makes the bar
 * and one block for each level, and these blocks are reused for every hero. Events from the menu,
 * the save, the language and the hero selection all lead to `SetUIContent`, which refreshes the
 * bar, rewrites every block through a `LevelWriter` and scrolls to the next level to reach.
 * Nothing is updated piece by piece, so any change means a full rewrite.
 */
#include "game/progression/experience/ProgressionScreen.h"

#include "game/core/Events.h"
#include "game/core/GetManager.h"
#include "game/core/KorvUtils.h"
#include "game/core/modals/ModalManager.h"
#include "game/core/ui/UIManager.h"
#include "game/dungeon/DungeonGameManager.h"
#include "game/frontend/CharacterSelectionManager.h"
#include "game/items/ItemManager.h"
#include "game/progression/experience/CharacterProgressionManager.h"
#include "game/progression/powerups/PowerupManager.h"
#include "game/stats/StatsManager.h"

namespace MyScript {
namespace {

using Engine::Pool;
using Progression = CharacterProgressionManager;

std::string Signed(float value) {
    return StatsManager::GetPlusMinusText(value) + KorvUtils::StatToStr(value);
}

std::string Good(std::string_view text) {
    return Engine::RichText::Colored(text, GetManager::Colors().PositiveColor);
}

/// Writes what a level gives into its block, in place of whatever was there.
class LevelWriter {
public:
    // The old rows go back to the pool and the references to them are dropped with them, as the
    // pool may hand those rows out again elsewhere. Without this, each hero's rows would pile up
    // below the last one's.
    explicit LevelWriter(ProgressionLevelContainer& block) : _block(block) {
        Pool::DespawnChildren(*block.StatsContainer);
        block.StatContainerReferences.clear();
        block.TextLocalizeParamReferences.clear();
    }

    // The order of the calls is the order of the lines in the block.
    void Write(const CharacterProgressionLevelData& row) {
        row.EachStat([this](auto type, float value) { AddStat(type, value); });
        row.EachModifier([this](auto type, float value) { AddModifier(type, value); });
        AddBonus("Stat/Weight/Base Weight/Description", row.Weight.BaseWeight);
        AddBonus("Stat/Weight/Weight per Level/Description", row.Weight.WeightPerLevel);
        AddPowerups(row.Powerup);
        AddStartingItems(row.StartingItems);
        for (const auto& [effect, values] : row.CustomStats) {
            AddNumbers(Progression::GetCustomValueTermText(effect), values);
        }
    }

    void WriteOverMaximum(CharacterType hero) {
        const auto& statsSo = Progression::Instance().StatsSo;
        const auto total = Progression::GetOverMaximumBonus(hero);
        // The sentence gets four numbers: `value1` and `value2` are the damage and health for each
        // further level, `value3` and `value4` what the hero has from them so far.
        AddNumbers("UI/Character Progression/Maximum Level",
                   {statsSo.BonusDamagePerMaximumLevel, statsSo.BonusMaximumHealthPerMaximumLevel, total.Damage,
                    total.MaximumHealth});
    }

private:
    void AddStat(auto type, float value) {
        auto& row = Pool::Spawn(UIManager::StatContainerReference, *_block.StatsContainer);
        row.Show(StatsManager::GetStatTypeLocalizeTerm(type, LocalizeTextType::Title, true),
                 Good(Signed(value) + StatsManager::GetStatUnitTypeText(type, true)));
        _block.StatContainerReferences.emplace_back(row);
    }

    void AddSentence(std::string_view term, Engine::TextParameters parameters) {
        auto& row = Pool::Spawn(UIManager::TextLocalizeParamReference, *_block.StatsContainer);
        row.TextLocalize->SetTerm(term, std::move(parameters));
        _block.TextLocalizeParamReferences.emplace_back(row);
    }

    void AddModifier(auto type, float value) {
        AddSentence("Stat/Stat Modification",
                    {{"value1", StatsManager::GetStatTypeTranslationText(type, LocalizeTextType::Title, true)},
                     {"value2", Good(Signed(value))}});
    }

    // An amount of 0 leaves no line. The format always writes the sign, so 2 is shown as +2.
    void AddBonus(std::string_view term, int amount) {
        if (amount != 0) AddSentence(term, {{"value", Good(fmt::format("{:+}", amount))}});
    }

    void AddCount(std::string_view term, int count) {
        if (count > 0) AddSentence(term, {{"value", Good(std::to_string(count))}});
    }

    // The parameters are numbered from 1 in the order of the values, and the translated sentence
    // refers to them by these names: two values become `value1` and `value2`. Changing the order
    // in the config therefore changes what the sentence says.
    void AddNumbers(std::string_view term, const std::vector<float>& values) {
        Engine::TextParameters parameters;
        for (int i = 1; const float value : values) parameters[fmt::format("value{}", i++)] = Good(Signed(value));
        AddSentence(term, std::move(parameters));
    }

    void AddPowerups(const PowerupBaseStats& powerup) {
        AddBonus("Powerup/Additional Count/Description", powerup.AdditionalPowerupCount);
        AddBonus("Powerup/Additional Card Option/Description", powerup.AdditionalPowerupCardOption);
        AddBonus("Powerup/Additional Re Roll/Description", powerup.AdditionalPowerupReRoll);
        for (const auto& [type, level] : powerup.StartingPowerups) {
            AddSentence(
                "Powerup/Starting Powerup Specific",
                {{"value", Good(PowerupManager::GetTitleLocalizeText(type))}, {"value1", std::to_string(level)}});
        }
    }

    // Rewards are gathered first, so that equal ones share a line: the same item given twice
    // becomes one line ending in +2. Random kinds are counted by type and named items by name, and
    // a kind that does not occur gets no line.
    void AddStartingItems(const ItemRewardsStats& items) {
        FlatMap<ItemRewardType, int> kinds;
        FlatMap<ItemName, int> named;
        for (const auto& reward : items.Rewards) {
            ++kinds[reward.Type];
            if (reward.Item != ItemName::None) ++named[reward.Item];
        }

        AddCount("Stat/Starting Item/Random Item/Description", kinds.ValueOr(ItemRewardType::Random));
        AddCount("Stat/Starting Item/Random Weapon Item/Description", kinds.ValueOr(ItemRewardType::RandomWeapon));
        for (const auto& [item, count] : named) {
            AddSentence("Stat/Starting Item/Item/Description",
                        {{"value", Good(fmt::format("{} +{}", ItemManager::GetItemName(item), count))}});
        }
    }

    ProgressionLevelContainer& _block;
};

} // namespace

void ProgressionScreen::OnCreate() {
    ExperienceInfoContainerReference = Pool::Spawn(UIManager::ExperienceInfoContainer, *Panel.ExperienceContent);
    // The one block beyond the maximum stands for all levels above it: a maximum of 30 makes 31
    // blocks. `SetUIContent` relies on it to have a next block even when every row has been
    // reached.
    for (int level = 1; level <= Progression::Instance().StatsSo.ExperienceStatsSo.MaxLevel + 1; ++level) {
        auto& block = Pool::Spawn(UIManager::ProgressionLevelContainer, *Panel.ProgressionLevelContainerContent);
        block.LevelText->SetText(std::to_string(level));
        ProgressionLevelContainers.emplace_back(block);
    }

    Panel.InfoButton->OnClick.Connect(*this, [] {
        ModalManager::CreateTextModal("Modal/Character Progression Info/Title",
                                      "Modal/Character Progression Info/Description");
    });
    Progression::Instance().OnExperienceChanged.Connect(*this, [this] {
        // Heroes earn experience during a run too, and each gain would rewrite every block. The
        // return to the menu state brings the screen up to date instead.
        if (!DungeonGameManager::IsInDungeon()) ShowSelectedHero();
    });

    // The names of stats, powerups and items are parameters here, which do not follow the language by themselves.
    Engine::Localization::Instance().OnLanguageChanged.Connect(*this, [this] { ShowSelectedHero(); });
}

void ProgressionScreen::OnEnable() {
    Listen<Events::MainMenuOnStateChanged>([this](const auto& step) {
        if (step.NewState == MainMenuState::CharacterSelection) ShowSelectedHero();
    });
    Listen<Events::GameManagerState>([this](const auto& game) {
        if (game.NewState == GameState::Menu) ShowSelectedHero();
    });
    Listen<Events::GameManagerResetGame>([this] { ShowSelectedHero(); });
    Listen<Events::SaveOnLoaded>([this] { ShowSelectedHero(); });
    Listen<Events::CharacterSelectionCharacterChanged>([this](const auto& hero) { SetUIContent(hero.CharacterType); });
}

void ProgressionScreen::ShowSelectedHero() {
    SetUIContent(CharacterSelectionManager::CurrentSelectedCharacter());
}

void ProgressionScreen::SetUIContent(CharacterType hero) {
    if (hero == CharacterType::None) return;
    ShowExperience(hero);

    const Progression::Rows rows = Progression::CharacterLevelData(hero);
    for (int i = 0; i < std::ssize(ProgressionLevelContainers); ++i) {
        ProgressionLevelContainer& block = *ProgressionLevelContainers[i];
        // Block 0 is level 1, so at level 5 the blocks 0 to 4 are active. The extra block becomes
        // active only above the maximum level.
        block.SetIsActive(i < Progression::GetCharacterLevel(hero));
        // Blocks without a row of their own show the bonus for levels above the maximum.
        if (i < std::ssize(rows)) {
            LevelWriter(block).Write(rows[i]);
        } else {
            LevelWriter(block).WriteOverMaximum(hero);
        }
    }

    // The number of reached rows is also the index of the first block after them: at level 5 it is
    // block 5, which is labelled 6. This stays in range as long as a hero has no more rows than
    // the maximum level.
    const auto& next = ProgressionLevelContainers[Progression::GetReachedLevels(hero).size()];
    // Back to the top first, so that where the list ends up does not depend on how far it was
    // scrolled before.
    Panel.ProgressionLevelContainerContent->SetPosition(0.0f);
    Panel.ProgressionLevelContainerContent->Reveal(next->Root());
}

void ProgressionScreen::ShowExperience(CharacterType hero) {
    const int current = Progression::GetCharacterCurrentLevelExperience(hero);
    const int need = Progression::GetCharacterNextLevelExperience(hero);
    const auto& bar = *ExperienceInfoContainerReference;
    bar.LevelText->SetText(std::to_string(Progression::GetCharacterLevel(hero)));
    bar.CurrentExpText->SetText(std::to_string(current));
    bar.MaxExpText->SetText(std::to_string(need));
    // Both sides are cast because a division of integers would give 0 until the level is full; 30
    // of 120 fills a quarter.
    bar.SliderReference->Slider->SetValue(static_cast<float>(current) / static_cast<float>(need));
}

} // namespace MyScript
