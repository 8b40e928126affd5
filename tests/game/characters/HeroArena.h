#pragma once

#include "game/TestGame.h"
#include "game/characters/enemy/Enemy.h"
#include "game/characters/player/HudPanel.h"
#include "game/characters/player/Player.h"
#include "game/stats/damage/DamageStats.h"

namespace MyScript {

/// A run whose hero stands in the first room with its weapons put away, so that only the test deals damage.
class HeroArena : public TestGame {
public:
    explicit HeroArena(CharacterType hero = CharacterType::Lyra, DifficultyType difficulty = DifficultyType::Normal);

    static Player& Hero();
    static const HudPanel& Hud();

    /// An enemy with 100 health that stands still beside the hero and gives no reward.
    static Enemy& AddDummy(Vec2 fromHero = {2.0f, 0.0f});

    /// Deals a hit that is already resolved, and gives it back as the target left it.
    static DamageStats Hit(MyCharacter& dealer, MyCharacter& target, float damage, float lifeSteal = 0.0f);

    /// Gives the hero a powerup, and returns its strength.
    static float Grant(PowerupType powerup);
};

} // namespace MyScript
