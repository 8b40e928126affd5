#pragma once

#include "engine/actors/Character.h"
#include "engine/actors/Controller.h"
#include "engine/actors/Health.h"

namespace Engine {

/// Something a character can do, on the character's own node. A subclass that overrides `OnCreate` calls this one
/// first.
class CharacterAbility : public Component {
protected:
    void OnCreate() override;

    virtual void OnDeath() {}
    virtual void OnRevive() {}

    Character* _character = nullptr;
    Controller* _controller = nullptr;
    Health* _health = nullptr;
};

} // namespace Engine
