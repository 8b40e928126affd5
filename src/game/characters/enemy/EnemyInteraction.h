#pragma once

#include "game/core/interaction/BaseInteractable.h"

namespace MyScript {

/// A tap on an enemy outlines it in red and makes it the weapons' focus.
class EnemyInteraction final : public BaseInteractable {
public:
    /// On a child of its own, which covers the drawing.
    static EnemyInteraction& AddTo(Enemy& enemy);

    Node& GetRootTransform() const override;
    void Interact(Node& interactor) override;

private:
    void OnCreate() override;
    void OnDisable() override { Highlight(false, false); }

    void DropFocus();

    Enemy* _enemy = nullptr;
};

} // namespace MyScript
