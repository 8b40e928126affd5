#pragma once

#include "game/characters/HeroArena.h"
#include "game/characters/enemy/EnemyHealth.h"
#include "game/characters/enemy/EnemyManager.h"
#include "game/characters/enemy/abilities/EnemyAbilityManager.h"

namespace MyScript {

/// Open ground far from the floor, with the hero in its middle, too sturdy to die. It counts as the entrance room.
/// Positions are measured from that middle.
class EnemyArena : public HeroArena {
public:
    static constexpr Vec2 Middle{400.0f, 400.0f};
    static constexpr Vec2 NearPoint{-3.0f, 3.0f}, FarPoint{8.0f, -6.0f};

    explicit EnemyArena(DifficultyType difficulty = DifficultyType::Normal, CharacterType hero = CharacterType::Lyra);

    static DungeonRoomManager& Room();
    static void MoveHero(Vec2 position) { Hero().GetNode().SetPosition(Middle + position); }
    static void AddWall(Vec2 centre, Vec2 size);
    static Enemy& Spawn(EnemyNameType kind, Vec2 position, const EnemySpawnStats& spawn = {});

    /// An enemy that neither walks nor strikes, with the abilities of a JSON list in place of its own.
    Enemy& SpawnCaster(std::string_view abilities, Vec2 position = {3.0f, 0.0f});

    [[nodiscard]] bool RunUntilInUse(const Enemy& enemy, bool isInUse = true);

    /// Pools every enemy, lets what they left fade, and puts the hero and the hit count back.
    void Clear();

    static int LivingEnemies();

    /// Telegraphs, beams and charges that are out of the pool.
    static int Hazards();

    /// Blows that have reached the hero.
    int Hits = 0;

private:
    std::vector<std::shared_ptr<const EnemyAbilityStatsSo>> _abilities;
};

} // namespace MyScript
