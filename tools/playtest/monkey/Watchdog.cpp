/*
 * Checks the running game against a table of rules and compares saved records with what their
 * owners write back. Each rule is a function that returns a description of the breach, or nothing
 * while the rule holds. Watchdog::Check runs them in table order, remembers since when each has
 * been broken, and throws BrokenRule for the first that outlasts its grace. CurrentRecords and
 * CheckReadBack stand apart from the table and serve the restarts and downloads of the Monkey.
 */
#include "playtest/monkey/Watchdog.h"

#include "engine/levels/GeneratedLevel.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/characters/MyCharacterHealth.h"
#include "game/characters/enemy/Enemy.h"
#include "game/characters/enemy/EnemyManager.h"
#include "game/characters/player/Player.h"
#include "game/core/GetManager.h"
#include "game/core/save/SaveSystem.h"
#include "game/dungeon/DungeonGameManager.h"
#include "game/dungeon/economy/CurrencyManager.h"
#include "game/dungeon/rooms/DungeonDoor.h"
#include "game/dungeon/rooms/DungeonRoomManager.h"
#include "game/frontend/SettingManager.h"
#include "game/items/ItemManager.h"
#include "game/items/inventory/InventoryUI.h"
#include "game/progression/powerups/PowerupOffer.h"
#include "game/progression/quests/QuestAchievementManager.h"
#include "game/stats/registries/BuffRegistry.h"
#include "playtest/bot/FloorMap.h"

namespace Playtest {

using namespace Engine;
using namespace MyScript;

namespace {

using Finding = std::optional<std::string>;

bool IsFinite(Vec2 vector) {
    return std::isfinite(vector.X) && std::isfinite(vector.Y);
}

// Accepts null, so lists with empty entries can be passed through it unfiltered.
bool IsAlive(const MyCharacter* character) {
    return character && character->IsActive() && !character->GetMyCharacterHealth().IsDead();
}

std::vector<const MyCharacter*> LivingCharacters() {
    std::vector<const MyCharacter*> all{GetManager::Player()};
    for (const Enemy* enemy : EnemyManager::ActiveEnemies()) all.push_back(enemy);
    // The player goes in unchecked above, so this also removes a null, dead or inactive player.
    std::erase_if(all, std::not_fn(IsAlive));
    return all;
}

// Walks the tree depth first and stops at the first bad node. An inactive node ends its branch, so
// nothing below it is looked at.
Finding FindNonFiniteTransform(const Node& node) {
    if (!node.IsActiveSelf()) return std::nullopt;
    if (!IsFinite(node.LocalPosition()) || !IsFinite(node.LocalScale()) || !std::isfinite(node.LocalRotation()))
        return fmt::format("the transform of {} is not finite", node.Name());
    for (const Node* child : node.Children()) {
        if (Finding found = FindNonFiniteTransform(*child)) return found;
    }
    return std::nullopt;
}

Finding FindNonFiniteWidget() {
    for (const Widget* widget : Canvas::VisibleWidgets()) {
        if (!IsFinite(widget->Bounds().Size()))
            return fmt::format("the bounds of {} are not finite", widget->GetNode().Name());
    }
    return std::nullopt;
}

Finding FindNonFiniteHealth() {
    for (const MyCharacter* character : LivingCharacters()) {
        const MyCharacterHealth& health = character->GetMyCharacterHealth();
        // One test covers three values: a NaN or an infinity in any of them stays in the sum, and
        // opposite infinities add up to NaN.
        if (!std::isfinite(health.CurrentHealth + health.MaximumHealth + health.CurrentShieldHealth()))
            return fmt::format("the health of {} is not finite", character->GetNode().Name());
    }
    return std::nullopt;
}

template <class StatType>
Finding FindNonFiniteStat() {
    for (const StatType type : Members<StatType>()) {
        if (!std::isfinite(BuffRegistry<StatType>::Get(type))) return fmt::format("the stat {} is not finite", type);
    }
    return std::nullopt;
}

Finding FindImpossiblePurse() {
    for (const CurrencyType type : Members<CurrencyType>()) {
        const float amount = CurrencyManager::GetCurrency(type);
        // NaN is not less than zero, so the second test is needed to catch it. An empty purse of 0
        // is allowed.
        if (amount < 0.0f || !std::isfinite(amount)) return fmt::format("the purse holds {} {}", amount, type);
    }
    return std::nullopt;
}

Finding FindPauseWithoutPanel() {
    const Node* panels[] = {SettingManager::Instance().Panel.SettingObj, InventoryUI::Instance().Panel.InventoryObj,
                            ItemManager::Instance().Panel.AllItemInfoObj,
                            &PowerupOffer::Instance().Panel.Obj->GetNode(),
                            &QuestAchievementManager::Instance().Panel.Obj->GetNode()};
    // The pointers to nodes are each asked whether they and their parents are active, so a panel
    // inside a closed one is no excuse for a pause.
    const bool isExcused = SettingManager::IsAdjustingUI() || std::ranges::any_of(panels, &Node::IsActiveInHierarchy);
    if (Time::Scale() > 0.0f || isExcused) return std::nullopt;
    return "the game is paused, and no panel is open";
}

/// A gate belongs to a corridor as well as to the room that has shut it.
const DungeonRoomManager* FindLockedRoom() {
    const auto isLocked = [](const DungeonDoor* door) { return door->State() == DungeonDoor::DoorState::EnemyLocked; };
    for (const DungeonRoomManager* room : DungeonGameManager::Instance().RoomManagers) {
        if (room && !room->RoomInstance->IsCorridor() && std::ranges::any_of(room->Doors, isLocked)) return room;
    }
    return nullptr;
}

Finding FindLockedEmptyRoom() {
    const DungeonRoomManager* room = FindLockedRoom();
    // Null or dead entries may remain in the list; one living enemy is enough to justify the lock.
    if (!room || std::ranges::any_of(room->RemainingEnemies, IsAlive)) return std::nullopt;
    return fmt::format("{} is locked with no enemy alive", room->RoomInstance->Template().Name());
}

// While a room has spawned its enemies and is not cleared, every living character, the player
// included, must stand in a cell within its bounds.
Finding FindFighterOutsideTheFight() {
    for (const DungeonRoomManager* room : DungeonGameManager::Instance().RoomManagers) {
        if (!room || !room->Spawned || room->Cleared) continue;
        const RoomInstance& place = *room->RoomInstance;
        for (const MyCharacter* character : LivingCharacters()) {
            if (place.Bounds().Contains(FloorMap::CellAt(character->GetPosition()))) continue;
            return fmt::format("{} is outside the fight in {}", character->GetNode().Name(), place.Template().Name());
        }
    }
    return std::nullopt;
}

Finding FindCharacterOffTheFloor() {
    if (!DungeonGameManager::IsInDungeon()) return std::nullopt;
    // Any room would do here, since the level is looked up among its parents.
    const auto& level = *DungeonGameManager::Instance().RoomManagers.at(0)->GetNode().FindInParents<GeneratedLevel>();
    for (const MyCharacter* character : LivingCharacters()) {
        const Vec2 place = character->GetPosition();
        if (!level.IsFloor(FloorMap::CellAt(place)))
            return fmt::format("{} is off the floor, at ({}, {})", character->GetNode().Name(), place.X, place.Y);
    }
    return std::nullopt;
}

/// Bronze is written with the other currencies, but belongs to one run and is never loaded.
std::string WithoutBronze(std::string text) {
    // If Bronze were 3, the row {"CurrencyType" : 3, ...} would become {}. The text from the key
    // up to the closing brace goes, and the amount with it, while the brace itself stays. Text
    // without such a row comes back unchanged.
    const std::size_t row = text.find(fmt::format(R"("CurrencyType" : {},)", static_cast<int>(CurrencyType::Bronze)));
    if (row != std::string::npos) text.erase(row, text.find('}', row) - row);
    return text;
}

// A breach counts once it has lasted GraceSeconds on Clock. The defaults throw at the first sight
// of it, measured in game time. A rule about a pause needs RealNow, because game time stands still
// while the scale is 0 and its grace would never run out.
struct Rule {
    Finding (*FindBreach)();
    double GraceSeconds = 0.0;
    double (*Clock)() = Time::Now;
};

constexpr Rule Rules[] = {
    {[] { return FindNonFiniteTransform(Scene::Current().Root()); }},
    {FindNonFiniteWidget},
    {FindNonFiniteHealth},
    {FindNonFiniteStat<CharacterStatType>},
    {FindNonFiniteStat<WeaponStatType>},
    {FindNonFiniteStat<OtherBuffStatType>},
    {FindImpossiblePurse},
    {FindCharacterOffTheFloor},
    {FindFighterOutsideTheFight, 1.0},
    {FindPauseWithoutPanel, 1.0, Time::RealNow},

    // An enemy that splits is gone before its halves are there.
    {FindLockedEmptyRoom, 3.0},
};

} // namespace

// Suppose a pause without a panel is first seen at 10.0 on its clock, with a grace of 1.0. A check
// at 10.6 lets it pass and one at 11.0 throws. If a check in between finds the rule kept, the
// entry is erased and the next breach starts from zero. What happens between two checks goes
// unseen, so a rule broken at both counts as broken throughout.
void Watchdog::Check() {
    for (std::size_t index = 0; index < std::size(Rules); ++index) {
        const Rule& rule = Rules[index];
        const Finding breach = rule.FindBreach();
        if (!breach) {
            _brokenSince.Erase(index);
            continue;
        }
        // Only the first sighting sets the time; setting it again at each check would keep the
        // grace from ever ending.
        if (!_brokenSince.Contains(index)) _brokenSince[index] = rule.Clock();
        if (rule.Clock() - _brokenSince[index] >= rule.GraceSeconds) throw BrokenRule(*breach);
    }
}

SaveSnapshot CurrentRecords() {
    // Every owner writes first, so the files read next match what is in memory and not the last
    // save the game happened to make.
    for (const SaveDataType type : Members<SaveDataType>()) SaveSystem::Save(type);
    auto records = SaveSystem::GetDataAsDictionary();
    if (!records) throw BrokenRule("a record cannot be read");
    return std::move(*records);
}

// CurrentRecords makes the owners save again, so the comparison covers the whole way from text
// through loading to text. Bronze is cut from both sides, or money found in a run would look like
// a loss.
void CheckReadBack(const SaveSnapshot& written) {
    for (const auto& [key, text] : CurrentRecords()) {
        if (WithoutBronze(text) != WithoutBronze(written.At(key)))
            throw BrokenRule(fmt::format("\"{}\" was saved as\n{}\nbut reads back as\n{}", key, written.At(key), text));
    }
}

} // namespace Playtest
