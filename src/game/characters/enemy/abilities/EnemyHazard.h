#pragma once

#include "engine/scene/Component.h"
#include "game/config/Forward.h"

namespace MyScript {

/// A telegraph or a beam. A boss's death and a reset of the game kill them all.
class EnemyHazard : public Engine::Component {
public:
    /// Ends it before it does any more harm. Harmless when it has ended already.
    virtual void Kill() = 0;

protected:
    void OnEnable() override;
};

} // namespace MyScript
