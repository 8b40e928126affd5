/*
 * Checks how health changes through hits, shields, healing, powerups and death in a hero's arena.
 * Tests strike with `game.Hit`, which returns the damage as it was dealt, or raise the game's
 * events and then read the health. Amounts that belong to a powerup come from `Grant`, so the
 * expected numbers follow its settings. Much takes effect at once; `Run` is called where an effect
 * has to run out or a new floor has to be reached.
 */
#include "game/characters/HeroArena.h"
#include "game/characters/MyCharacterVisual.h"
#include "game/characters/MyStatusEffect.h"
#include "game/characters/player/PlayerDash.h"
#include "game/characters/player/PlayerHealth.h"
#include "game/core/Events.h"
#include "game/dungeon/DungeonGameManager.h"
#include "game/dungeon/DungeonRealtimeData.h"
#include "game/dungeon/rooms/DungeonRoomManager.h"
#include "game/items/inventory/Inventory.h"
#include "game/stats/registries/BuffRegistry.h"

namespace MyScript {
namespace {

TEST(CharacterHealth, AShieldTakesHitsFirstAndPassesOnTheRest) {
    HeroArena game;
    // A hit of 15 on a shield of 10 leaves 5 for the health; a hit of exactly 10 breaks the shield
    // and costs no health.
    const struct { float Hit, Shield, Health; } cases[] = {{4, 6, 100}, {10, 0, 100}, {15, 0, 95}};
    for (const auto& [hit, shield, left] : cases) {
        Enemy& enemy = game.AddDummy();
        MyCharacterHealth& health = enemy.GetMyCharacterHealth();
        health.CreateShield(10.0f);
        game.Hit(game.Hero(), enemy, hit);
        EXPECT_EQ(health.CurrentShieldHealth(), shield) << hit;
        EXPECT_EQ(health.CurrentHealth, left) << hit;
        // The effect must go as soon as the shield is used up, not a frame later.
        EXPECT_EQ(enemy.ShieldEffect->IsActiveSelf(), shield > 0) << hit;
    }
}

TEST(CharacterHealth, LifeStealHealsTheDealerUnlessTheHitIsRefused) {
    HeroArena game;
    Enemy& enemy = game.AddDummy();
    PlayerHealth& hero = *game.Hero().PlayerHealth;
    OtherBuffStats::Set(OtherBuffStatType::LifeStealEffective, 20.0f);
    hero.SetHealth(10.0f);

    game.Hit(game.Hero(), enemy, 50.0f, 10.0f);
    // The 6 gained fit ten per cent of the 50 dealt, raised by the twenty of the stat: 5 * 1.2.
    EXPECT_FLOAT_EQ(hero.CurrentHealth, 16.0f);

    // No frame runs from here on, so the effect cannot end early. It refuses `Kill` as well as the
    // hit, and a refused hit gives the dealer no health.
    enemy.GetMyStatusEffect().AddInvulnerableStatusEffect(1.0f, nullptr);
    const DamageStats refused = game.Hit(game.Hero(), enemy, 50.0f, 10.0f);
    enemy.GetMyCharacterHealth().Kill();
    EXPECT_EQ(refused.ValueType, DamageValueType::Blocked);
    EXPECT_EQ(refused.FinalDamage, 0.0f);
    EXPECT_EQ(enemy.GetMyCharacterHealth().CurrentHealth, 50.0f);
    EXPECT_FLOAT_EQ(hero.CurrentHealth, 16.0f);
}

TEST(PlayerHealth, TheDeadAreNotHealedButAReviveBringsEverythingBack) {
    HeroArena game;
    Player& hero = game.Hero();
    PlayerHealth& health = *hero.PlayerHealth;
    // The hit is exactly as large as the health left, so reaching zero is already death.
    game.Hit(game.AddDummy({0.0f, 3.0f}), hero, health.CurrentHealth);
    // Healing must not lift a dead hero above zero, or he would be dead with health left.
    Events::PlayerHeal::Trigger(30.0f, nullptr, HealingSourceType::Powerup);
    EXPECT_TRUE(health.IsDead());
    EXPECT_EQ(health.CurrentHealth, 0.0f);
    EXPECT_FALSE(hero.PlayerDash->CanDash);

    game.Run(0.5f);
    Events::PlayerRevive::Trigger();
    // The revive is given time to finish before the look is checked; both tints must be back to
    // white, or the hero would keep the colour of his death.
    game.Run(3.0f);
    EXPECT_FALSE(health.IsDead());
    EXPECT_TRUE(health.IsFullHealth());
    EXPECT_TRUE(hero.PlayerDash->CanDash);
    EXPECT_EQ(hero.MainSprite->Tint, Engine::Palette::White);
    EXPECT_EQ(hero.MainSprite->ClipTint, Engine::Palette::White);
}

TEST(PlayerHealth, TheRescueFromALethalHitIsSpentOnceAndNeverOnADodgedOne) {
    HeroArena game;
    Enemy& enemy = game.AddDummy({0.0f, 3.0f});
    Player& hero = game.Hero();
    // The number granted is how long the rescue keeps the hero from harm, in seconds.
    const float seconds = game.Grant(PowerupType::Invulnerable);
    const float lethal = hero.PlayerHealth->CurrentHealth;

    hero.PlayerDash->DashStart();
    // The dash blocks the hit, so the rescue must still be there afterwards.
    EXPECT_EQ(game.Hit(enemy, hero, lethal).ValueType, DamageValueType::Blocked);
    // Outlasts the dash, and also a rescue if one had wrongly begun; otherwise that could hide the
    // mistake from the next hit.
    game.Run(seconds + 0.5f);

    game.Hit(enemy, hero, lethal);
    // Falls within the time that the rescue gives, and so does nothing.
    game.Hit(enemy, hero, lethal);
    EXPECT_TRUE(hero.PlayerHealth->IsFullHealth());

    game.Run(seconds + 0.1f);
    // The time is over and the rescue is spent, so the same hit now kills.
    game.Hit(enemy, hero, lethal);
    EXPECT_TRUE(hero.PlayerHealth->IsDead());
}

TEST(PlayerHealth, RiskyPlayRaisesAHitAndThornsAnswerIt) {
    HeroArena game;
    Enemy& enemy = game.AddDummy();
    const float extra = game.Grant(PowerupType::RiskyPlay);
    game.Grant(PowerupType::ThornArmor);

    // `extra` is in per cent, and that share of 20 is extra / 5: with 25 the hit would be 25.
    EXPECT_FLOAT_EQ(game.Hit(enemy, game.Hero(), 20.0f).FinalDamage, 20.0f + extra / 5.0f);
    const float afterThorns = enemy.GetMyCharacterHealth().CurrentHealth;
    EXPECT_LT(afterThorns, 100.0f);

    // A hit that does no harm gets no answer from the thorns.
    game.Hero().PlayerHealth->DamageDisabled();
    game.Hit(enemy, game.Hero(), 20.0f);
    EXPECT_EQ(enemy.GetMyCharacterHealth().CurrentHealth, afterThorns);

    // Damage has to be on again, or the thorns would be silent for the reason just tested and not
    // because the enemy is in the pool.
    game.Hero().PlayerHealth->DamageEnabled();
    Engine::Pool::Despawn(enemy);
    enemy.IDamageable->OnTakeDamage.Connect(enemy, [] { ADD_FAILURE() << "thorns struck a pooled enemy"; });
    game.Hit(enemy, game.Hero(), 20.0f);
}

TEST(PlayerHealth, TheWitchGainsStacksFromHitsAndLifeStealOnly) {
    HeroArena game(CharacterType::Witch);
    Player& witch = game.Hero();
    // No hit has been taken yet, so this life steal counts for nothing.
    witch.PlayerHealth->Heal(1.0f, nullptr, false, HealingSourceType::LifeSteal);
    EXPECT_EQ(DungeonRealtimeData::WitchDamageCounter(), 0);

    game.Hit(game.AddDummy(), witch, 20.0f);
    witch.PlayerHealth->Heal(1.0f, nullptr, false, HealingSourceType::Powerup);
    witch.PlayerHealth->Heal(1.0f, nullptr, false, HealingSourceType::LifeSteal);
    // One stack for the hit and one for the life steal after it; the powerup's healing between
    // them adds none.
    EXPECT_EQ(DungeonRealtimeData::WitchDamageCounter(), 2);
}

TEST(PlayerHealth, PowerupsHealForKillsAndRoomsAndOnlyTheGentlerDifficultiesForANewFloor) {
    for (const DifficultyType difficulty : {DifficultyType::Hard, DifficultyType::VeryHard}) {
        HeroArena game(CharacterType::Lyra, difficulty);
        PlayerHealth& health = *game.Hero().PlayerHealth;
        const float perKill = game.Grant(PowerupType::LifeSteal);
        // Granted as a percentage of the maximum health, while the healing for a kill is a plain
        // amount.
        const float perRoom = game.Grant(PowerupType::Restoration) * health.MaximumHealth / 100.0f;
        // Starts low, so that neither healing is cut short at the maximum.
        health.SetHealth(10.0f);

        game.AddDummy({4.0f, 0.0f}).GetMyCharacterHealth().Kill();
        EXPECT_FLOAT_EQ(health.CurrentHealth, 10.0f + perKill);
        const auto& rooms = DungeonGameManager::Instance().RoomManagers;
        Events::DungeonOnRoomCleared::Trigger(rooms.front());
        // Kept from before the floor changes, as on the harder difficulty the new floor must leave
        // it just so.
        const float healed = health.CurrentHealth;
        EXPECT_FLOAT_EQ(healed, 10.0f + perKill + perRoom);

        const auto exit =
            *std::ranges::find(rooms, DungeonRoomType::Exit, [](const auto& room) { return room->Room.Type; });
        Events::DungeonOnRoomEnter::Trigger(exit->RoomInstance, exit);
        game.RunToFloor();
        // Stops here if the second floor was not reached, since the health would then prove
        // nothing.
        ASSERT_EQ(DungeonRealtimeData::GetValue(StatisticType::HighestDungeonLevel), 2.0f);
        EXPECT_EQ(health.CurrentHealth, difficulty == DifficultyType::Hard ? health.MaximumHealth : healed);
    }
}

TEST(PlayerHealth, OnlyANewItemKeepsTheShareOfHealth) {
    HeroArena game;
    PlayerHealth& health = *game.Hero().PlayerHealth;
    const auto item = Inventory::EquippedItems().front();
    const struct {
        // A new item keeps the share: 50 of 100 becomes 75 of 150. With any other the amount
        // stays, and is only cut to the new maximum, as when 140 meets 100.
        bool IsNew;
        float Before, After, Health, Expected;
    } cases[] = {{true, 100, 150, 50, 75}, {false, 100, 150, 50, 50}, {false, 150, 100, 140, 100}};
    for (const auto& [isNew, before, after, current, expected] : cases) {
        item->IsNewItem = isNew;
        // The maximum is already the new one when the event is raised; the event brings the old
        // one along.
        health.SetMaximumHealth(after, false);
        health.SetHealth(current);
        Events::PlayerOnItemEquippedMaxHealthChanged::Trigger(before, after, item);
        EXPECT_FLOAT_EQ(health.CurrentHealth, expected);
    }
}

} // namespace
} // namespace MyScript
