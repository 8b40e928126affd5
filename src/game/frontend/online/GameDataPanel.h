#pragma once

#include "engine/ui/Controls.h"
#include "game/config/Forward.h"

namespace MyScript {

/// The settings' game-data page: who the player is online, and the two ways of the cloud copy.
struct GameDataPanel {
    Ref<Engine::Text> GameDataSupportID;
    Ref<Engine::Text> IsCloudConnectedText;
    Ref<Engine::Text> IsBackEndConnectedText;
    Ref<Engine::Widget> OnDeviceNotice;
    Ref<Engine::Button> UploadButton;
    Ref<Engine::Button> DownloadButton;

    /// The parent is a column.
    static GameDataPanel Build(Node& parent);
};

} // namespace MyScript
