/*
 * Counts a stun down in game time, but only while the condition is `Stunned`.
 */
#include "engine/actors/CharacterStun.h"

#include "engine/scene/Time.h"

namespace Engine {

void CharacterStun::StunFor(float seconds) {
    _remaining = seconds;
    if (_character->IsNormal()) _character->SetCondition(CharacterCondition::Stunned);
}

void CharacterStun::ExitStun() {
    // A character that died or was paused during its stun must not be turned back to `Normal`.
    if (_character->Condition() == CharacterCondition::Stunned) _character->SetCondition(CharacterCondition::Normal);
}

void CharacterStun::Update() {
    if (_character->Condition() != CharacterCondition::Stunned) return;
    _remaining -= Time::Delta();
    if (_remaining <= Time::Tolerance) ExitStun();
}

} // namespace Engine
