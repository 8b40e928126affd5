#pragma once

#include "playtest/bot/Shopper.h"

namespace Playtest {

/// Answers whatever is on the screen, topmost first, whoever opened it.
class Panels {
public:
    Panels(Thumbs& thumbs, bool revives) : _thumbs(thumbs), _shopper(thumbs), _revives(revives) {}

    /// Makes one gesture, and says whether there was one to make.
    bool Attend();

    /// The panels that a player stops to read.
    static bool IsAskingToChoose();

private:
    bool CloseTopWindow();
    bool AnswerDeath();
    bool PickPowerup();
    bool Shop();
    bool FollowTutorial();

    Thumbs& _thumbs;
    Shopper _shopper;
    bool _revives;
};

} // namespace Playtest
