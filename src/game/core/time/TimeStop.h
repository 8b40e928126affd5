#pragma once

#include "engine/scene/Component.h"
#include "game/config/Vocabulary.h"

namespace MyScript {

/// Stops time while its panel is shown, if the panel came up in the dungeon, and in a fight if it pauses only a fight.
/// The stop ends when the panel is hidden, whoever hides it and however, so the game never stands still behind a
/// panel that has gone.
class TimeStop final : public Engine::Component {
public:
    explicit TimeStop(StopTimeType reason, bool isOnlyInFight = false) : Reason(reason), IsOnlyInFight(isOnlyInFight) {}

    const StopTimeType Reason;
    const bool IsOnlyInFight;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace MyScript
