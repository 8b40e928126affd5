/*
 * Gathers references to the parts of both screens that are filled, shown, hidden or pressed after
 * building, so that no one has to search the node tree by name.
 */
#pragma once

#include "game/config/Forward.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace MyScript {

// A forward declaration is enough, as the panel holds only a reference to it.
class RecapTextContainer;

/// The two screens that a run can end on: the offer to revive, and the recap.
struct RunEndPanel {
    // The root of the screen, backdrop included. Like DungeonRecapObj, it starts hidden.
    Ref<Node> DungeonReviveObj;
    Ref<Engine::Text> ReviveDefeatedLocalizeText;
    Ref<Engine::Text> ReviveTimesText;
    Ref<Engine::Button> ReviveButton;
    Ref<Node> ReviveButtonImageObj;
    Ref<Engine::Button> ReviveRecapButton;

    Ref<Node> DungeonRecapObj;
    Ref<Engine::Text> RecapTitle;
    Ref<Engine::Image> RecapHero;
    Ref<RecapTextContainer> TotalSecondsText, EnemyDefeatedText, ChestCollectedText;
    Ref<RecapTextContainer> TotalDamageDealtText, TotalDamageTakenText;
    Ref<Node> RecapRewardObj;
    Ref<RecapTextContainer> GoldCollectedText, CharacterProgressionExperienceText, CharacterProgressionLevelText;
    Ref<Node> RecapEndlessGameModeObj;
    Ref<RecapTextContainer> HighestEndlessFloorText;
    // The first two sit inside RecapRewardObj and RecapEndlessGameModeObj and vanish with them;
    // the other two are outside both.
    Ref<Engine::Button> x2RewardsButton, LeaderboardButton, RestartButton, CharacterSelectionButton;

    static RunEndPanel Build(Node& parent);
};

} // namespace MyScript
