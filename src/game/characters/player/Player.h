#pragma once

#include "game/characters/MyCharacter.h"
#include "game/config/characters/PlayerStatsSo.h"

namespace Engine {
class Camera;
} // namespace Engine

namespace MyScript {

/// The hero. It sets itself up as the selected hero whenever the game's state becomes `Playing`.
class Player final : public MyCharacter {
public:
    /// The template behind `PlayerStatsSo::HeroTemplate`.
    static Engine::Prefab<Player> MakeTemplate(const struct PlayerStatsSo& hero);

    /// Writes the hero's shares of the stats and hands out its starting items, then brings it to life.
    /// It takes a `PlayerStatsSo`, and keeps a pointer to it.
    void Initialization(const CharacterStatsSo& characterStatsSo) override;

    /// The configuration of the last set-up, and null before the first.
    const struct PlayerStatsSo* PlayerStatsSo = nullptr;

    /// At the middle of the body. Weapons circle it.
    Node* WeaponContainer = nullptr;
    Engine::Camera* MinimapCamera = nullptr;
    class PlayerHealth* PlayerHealth = nullptr;
    class PlayerMovement* PlayerMovement = nullptr;
    class PlayerDash* PlayerDash = nullptr;

private:
    void OnEnable() override;

    void WriteStatModifications() const;
    void WriteBonuses() const;
};

} // namespace MyScript
