#pragma once

#include "engine/scene/Pool.h"
#include "game/config/dungeon/ChestRewardsSo.h"
#include "game/core/interaction/BaseInteractable.h"

namespace MyScript {

/// Pays its rewards once, when it is tapped. It comes out of the pool closed.
class InteractableChest final : public BaseInteractable {
public:
    /// Reads the chests' rewards and makes a template for each rarity from `Common` to `VeryRare`. Keep the result.
    static FlatMap<RarityType, Engine::Prefab<InteractableChest>> LoadTemplates();

    void Interact(Node& interactor) override;

    struct ChestRewardsSo ChestRewardsSo;
    Ref<Node> MinimapIcon;

private:
    void OnEnable() override;

    std::uint32_t _spawnCount = 0;
};

} // namespace MyScript
