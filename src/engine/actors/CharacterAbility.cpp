/*
 * Looks up the parts an ability needs once, and routes the health's death and revival signals to
 * the virtual hooks that subclasses override.
 */
#include "engine/actors/CharacterAbility.h"

namespace Engine {

void CharacterAbility::OnCreate() {
    _character = &GetNode().Get<Character>();
    _controller = &GetNode().Get<Controller>();
    _health = &GetNode().Get<Health>();
    _health->OnDeath.Connect(*this, &CharacterAbility::OnDeath);
    _health->OnRevive.Connect(*this, &CharacterAbility::OnRevive);
}

} // namespace Engine
