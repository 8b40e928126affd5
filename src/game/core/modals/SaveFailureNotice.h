#pragma once

#include <filesystem>

#include "engine/scene/Component.h"
#include "game/config/Forward.h"

namespace MyScript {

class TextModal;

/// Tells the player that their progress is not being kept, why in plain words, and where the saves are. It stays until
/// the player closes it. The game plays on meanwhile and keeps trying, so it says nothing when the saves work again.
class SaveFailureNotice final : public Engine::Singleton<SaveFailureNotice> {
public:
    /// A notice that is still open is brought up to date instead of being joined by a second.
    static TextModal& Show(int errorNumber, const std::filesystem::path& folder, bool isReading = false);

    static constexpr std::string_view Title = "Modal/Save Failed/Title";

private:
    void OnEnable() override;

    Ref<TextModal> _open;
};

} // namespace MyScript
