#pragma once

#include "game/config/Forward.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace MyScript {

/// The menu's difficulty step: a card for each difficulty, and what the chosen one means.
struct DifficultyPanel {
    struct Choice {
        Ref<Engine::Button> Button;
        Ref<Engine::Image> Emblem;
        Ref<Node> LockObj;
    };

    Ref<Node> SelectionObj;
    FlatMap<DifficultyType, Choice> DifficultyUIButtons;
    Ref<Engine::Text> ContentTitle;
    Ref<Engine::Text> ContentLocalizeText;
    Ref<Engine::Button> LeaderboardButton;

    static DifficultyPanel Build(Node& parent);

    void ShowChoice(DifficultyType difficulty, bool isUnlocked, bool isSelected) const;
};

} // namespace MyScript
