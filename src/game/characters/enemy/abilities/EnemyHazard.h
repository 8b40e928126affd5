#pragma once

#include "engine/scene/Component.h"
#include "game/config/Forward.h"

namespace MyScript {

/// A telegraph or a beam. While it is out of the pool it is subscribed to the projectile manager, whose clear-all
/// kills it.
class EnemyHazard : public Engine::Component {
public:
    /// Ends it before it does any more harm. Harmless when it has ended already.
    virtual void Kill() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace MyScript
