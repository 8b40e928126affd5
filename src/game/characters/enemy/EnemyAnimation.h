#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "game/config/Forward.h"

namespace Engine {
class Animator;
}

namespace MyScript {

struct EnemyStatsSO;

/// What an enemy shows between its clips with events. Each is a clip of the same name.
namespace EnemyPose {
inline const Symbol Charge{"Charge"}, Leap{"Leap"}, Channel{"Channel"}; ///< Held.
inline const Symbol Appear{"Appear"}, Land{"Land"};                     ///< Played once.
} // namespace EnemyPose

/// On the model, beside the animator. It gives an enemy its action clips, and passes their events on.
class EnemyAnimation final : public Engine::Component {
public:
    static void AddClips(Engine::Animator& animator, const EnemyStatsSO& kind);

    /// Throws `AssetError` for a clip whose events could not be bound.
    static void CheckClips();

    /// Takes up the difficulty's pace.
    void Initialization();

    void Hold(Symbol pose, bool isHeld) const;
    void Play(Symbol pose) const;

    // A cast raises the same three as a basic attack.
    Engine::Signal<> OnAttackAnimationStarted;
    Engine::Signal<> OnAttackAnimationHit;
    Engine::Signal<> OnAttackAnimationDone;

    Engine::Signal<> OnDeathAnimationDone;
    Engine::Signal<> OnTeleportFromAnimationStarted;
    Engine::Signal<> OnTeleportFromAnimationEnded;
    Engine::Signal<> OnTeleportToAnimationStarted;
    Engine::Signal<> OnTeleportToAnimationEnded;

private:
    void OnCreate() override;

    void Bind(std::string_view clip, std::initializer_list<Engine::Signal<>*> signals);

    Engine::Animator* _animator = nullptr;
};

} // namespace MyScript
