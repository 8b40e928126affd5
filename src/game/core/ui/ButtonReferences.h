#pragma once

#include "game/core/ui/DotNotification.h"
#include "game/core/ui/FocusImageReference.h"
#include "game/core/ui/IconRarityReference.h"
#include "game/core/ui/UIOnHoldEvent.h"

namespace MyScript {

/// What the kit's buttons share. Listen to `Button->OnClick`; a pooled one needs `OnClick.Clear()` first.
/// `Image` and `Text` are absent from a kind whose name lacks them. A text shows terms and plain words alike.
class ButtonHolder : public Holder {
public:
    ButtonStateType StateType() const { return _stateType; }

    /// A full button is off, and says "Max" in place of its price.
    void SetStateType(ButtonStateType state);

    Ref<Engine::Button> Button;
    Ref<Engine::Image> Image;
    Ref<Engine::Text> Text;
    Ref<class FocusImageReference> FocusImageReference;
    Ref<class DotNotification> DotNotification;

private:
    ButtonStateType _stateType = ButtonStateType::Normal;
};

class ImageButtonReference final : public Engine::Component, public ButtonHolder {
public:
    static ImageButtonReference& Build(Node& parent, Engine::Ui::Name name, Sprite icon = {},
                                       const Engine::ButtonLook& look = Engine::Theme::Secondary,
                                       const Engine::Layout& layout = {});
};

/// A picture that fills a card.
class RawImageButtonReference final : public Engine::Component, public ButtonHolder {
public:
    static RawImageButtonReference& Build(Node& parent, Engine::Ui::Name name, float size = 96.0f);
};

class TextLocalizeButtonReference final : public Engine::Component, public ButtonHolder {
public:
    static TextLocalizeButtonReference& Build(Node& parent, Engine::Ui::Name name, Engine::Ui::Term term = {},
                                              const Engine::ButtonLook& look = Engine::Theme::Secondary,
                                              const Engine::Layout& layout = {});

    Ref<Engine::LocalizedText> LocalizeText;
};
using TextButtonReference = TextLocalizeButtonReference;

/// An icon and a price. It can be held.
class ImageTextButtonReference final : public UIOnHoldEvent, public ButtonHolder {
public:
    static ImageTextButtonReference& Build(Node& parent, Engine::Ui::Name name, Sprite icon = {},
                                           const Engine::ButtonLook& look = Engine::Theme::Secondary,
                                           const Engine::Layout& layout = {});

    Ref<Engine::LocalizedText> LocalizeText;
};
using ImageTextLocalizeButtonReference = ImageTextButtonReference;

/// What it does, then an icon and a price.
class TextLocalizeImageTextButton final : public Engine::Component, public ButtonHolder {
public:
    static TextLocalizeImageTextButton& Build(Node& parent, Engine::Ui::Name name, Engine::Ui::Term term,
                                              Sprite icon = {},
                                              const Engine::ButtonLook& look = Engine::Theme::Secondary,
                                              const Engine::Layout& layout = {});

    Ref<Engine::LocalizedText> TextLocalize;
    Ref<Engine::Text> ValueText;
};

/// A powerup's chip, which opens its card when tapped.
class ImageTextButtonReference2 final : public Engine::Component, public ButtonHolder {
public:
    static ImageTextButtonReference2& Build(Node& parent, Engine::Ui::Name name, const Engine::Layout& layout = {});

    void UpdateUI(PowerupType type, int level);

    Ref<class IconRarityReference> IconRarityReference;
};

/// A strip with a label and a priced button.
class InfoLocalizeTextImageTextButtonReference final : public Engine::Component, public Holder {
public:
    static InfoLocalizeTextImageTextButtonReference& Build(Node& parent, Engine::Ui::Name name,
                                                           Engine::Ui::Term term = {},
                                                           const Engine::Layout& layout = {});

    Ref<Engine::LocalizedText> InfoLocalizeText;
    Ref<class ImageTextButtonReference> ImageTextButtonReference;
};

} // namespace MyScript
