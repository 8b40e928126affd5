#pragma once

#include "game/config/Forward.h"

namespace Engine {
class Button;
class Image;
class ScrollList;
class Text;
} // namespace Engine

namespace MyScript {

class FocusImageReference;

/// The menu's first step: the heroes' portraits, what is special about the chosen one, and its lasting levels.
struct CharacterSelectionPanel {
    struct PortraitUIReference {
        Ref<Engine::Button> Button;
        Ref<Engine::Image> Image;
        Ref<FocusImageReference> Focus;
    };

    Ref<Node> Obj;
    FlatMap<CharacterType, PortraitUIReference> PortraitUIReferences;

    Ref<Engine::Text> HeroName;
    Ref<Engine::Text> OverallText;

    // The sections of the description, each of which takes pooled rows.
    Ref<Engine::ScrollList> StatsPanelContent;
    Ref<Node> StartingItemsContent;
    Ref<Node> OthersContent;
    Ref<Node> BuffStatContent;
    Ref<Node> StatModificationContent;
    Ref<Node> PowerupContent;
    Ref<Node> CantUseItemTypeContent;

    /// Left free for the hero-progression panel.
    Ref<Node> ProgressionSlot;

    static CharacterSelectionPanel Build(Node& parent);
    static std::string NameTerm(CharacterType hero);
};

} // namespace MyScript
