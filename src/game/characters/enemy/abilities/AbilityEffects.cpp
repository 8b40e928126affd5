/*
 * Turns the effect and colour types of enemy abilities into explosions, slams and actual colours.
 * ShowBlast takes its four named colours from ColorOf, so such a blast matches whatever else is
 * tinted with the same type.
 */
#include "game/characters/enemy/abilities/AbilityEffects.h"

#include "game/core/effects/EffectManager.h"

namespace MyScript {

namespace Palette = Engine::Palette;

void ShowBlast(EnemyEffectType effect, Vec2 centre, float radius) {
    const auto explode = [&](Engine::Color color) { EffectManager::CreateExplosion(centre, radius, color); };
    // There is no default case, so a compiler can warn when a new effect type is not handled. A
    // value without a case shows nothing.
    switch (effect) {
        case EnemyEffectType::YellowExplosion: return explode(ColorOf(ProjectileEnemyColorType::Yellow));
        case EnemyEffectType::GreenExplosion: return explode(ColorOf(ProjectileEnemyColorType::Green));
        case EnemyEffectType::PurpleExplosion: return explode(ColorOf(ProjectileEnemyColorType::Purple));
        case EnemyEffectType::BlueExplosion: return explode(ColorOf(ProjectileEnemyColorType::Blue));
        case EnemyEffectType::Detonate: return explode(Engine::Color::Hex(0xff6a3c));
        // The one effect that is drawn as a slam rather than an explosion.
        case EnemyEffectType::JumpSlam: return EffectManager::CreateSlam(centre, radius, Palette::Paper);
    }
}

Engine::Color ColorOf(ProjectileEnemyColorType type) {
    switch (type) {
        case ProjectileEnemyColorType::Green: return Palette::Green;
        case ProjectileEnemyColorType::Purple: return Palette::Violet;
        case ProjectileEnemyColorType::Blue: return Palette::Blue;
        // Leaves the switch for the return below, which also serves any value without a case, so
        // the function returns a colour for whatever it is given.
        case ProjectileEnemyColorType::Yellow: break;
    }
    return Engine::Color::Hex(0xffb04a);
}

} // namespace MyScript
