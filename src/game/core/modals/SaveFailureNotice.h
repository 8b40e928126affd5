#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/config/Forward.h"
#include "game/core/events/FlowEvents.h"

namespace MyScript {

class TextModal;

/// Tells the player that their progress is not being kept, why in plain words, and where the saves are. It stays until
/// the player closes it. The game plays on meanwhile and keeps trying, so it says nothing when the saves work again.
class SaveFailureNotice final : public Engine::Singleton<SaveFailureNotice> {
public:
    /// A notice that is still open takes the failure in, rather than being joined by a second: it gives each reason
    /// once, in the order they came.
    static TextModal& Show(int errorNumber, const std::filesystem::path& folder,
                           SaveFailureKind kind = SaveFailureKind::Writing);

    static constexpr std::string_view Title = "Modal/Save Failed/Title";

private:
    void OnEnable() override;
    void Retranslate();

    Ref<TextModal> _open;
    std::vector<std::string_view> _reasons;
    std::filesystem::path _folder;
};

} // namespace MyScript
