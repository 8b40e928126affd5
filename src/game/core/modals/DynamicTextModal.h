/*
 * Declares a window whose content is a list of stat rows and sentences, together with the plain
 * data that describes them, so callers can prepare the content before any window is open.
 */
#pragma once

#include "game/core/modals/Modal.h"

namespace MyScript {

/// Rows of stats, then sentences.
struct DynamicTextStats {
    struct StatContainer {
        std::string LocalizeTextTerm;
        // Stays empty in rows made from a powerup.
        std::string MiddleText;
        std::string ValueText;
    };

    struct TextLocalizeParam {
        std::string LocalizeTextTerm;
        Engine::TextParameters Params;
    };

    // Starts empty, for callers that fill both lists themselves.
    DynamicTextStats() = default;

    /// What a powerup gives at the level it has now.
    explicit DynamicTextStats(PowerupType type);

    std::vector<StatContainer> StatContainers;
    std::vector<TextLocalizeParam> TextLocalizeParams;
};

class DynamicTextModal final : public Modal {
public:
    using DynamicTextStats = MyScript::DynamicTextStats;

    static void Build(Node& root);

    void UpdateModal(std::string_view titleText, const DynamicTextStats& dynamicTextStats, bool isTextLocalize,
                     bool shouldQuickClose);
    void CloseModal() override;

    // Parent of the spawned rows, emptied on each close.
    Ref<Node> ContentTransform;
};

} // namespace MyScript
