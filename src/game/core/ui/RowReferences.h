#pragma once

#include "game/core/ui/FocusImageReference.h"

// Where a row has a term and its parameters, both fields are the one text.

namespace MyScript {

/// A strip with a stat's name on the left and its value on the right.
class StatContainerReference final : public Engine::Component, public Holder {
public:
    static StatContainerReference& Build(Node& parent, Engine::Ui::Name name, Engine::Ui::Term term = {},
                                         const Engine::Layout& layout = {});

    /// Sets all that a pooled row could have kept from its last use.
    void Show(Engine::Ui::Term term, std::string_view value, std::string_view middle = {});

    Ref<Engine::LocalizedText> LocalizeText;
    Ref<Engine::Text> MiddleText;
    Ref<Engine::Text> ValueText;
};

/// The same on a card that is tapped.
class StatContainerButtonReference final : public Engine::Component, public Holder {
public:
    static StatContainerButtonReference& Build(Node& parent, Engine::Ui::Name name, Engine::Ui::Term term = {},
                                               const Engine::Layout& layout = {});

    Ref<Engine::Button> Button;
    Ref<Engine::LocalizedText> LocalizeText;
    Ref<Engine::Text> MiddleText;
    Ref<Engine::Text> ValueText;
    Ref<class FocusImageReference> FocusImageReference;
};

/// A strip whose name has parameters.
class GlobalStatContainerReference final : public Engine::Component, public Holder {
public:
    static GlobalStatContainerReference& Build(Node& parent, Engine::Ui::Name name, const Engine::Layout& layout = {});

    Ref<Engine::LocalizedText> LocalizeText;
    Ref<Engine::LocalizedText> LocalizeParams;
    Ref<Engine::Text> ValueText;
};

class RecapTextContainer final : public Engine::Component, public Holder {
public:
    static RecapTextContainer& Build(Node& parent, Engine::Ui::Name name, Engine::Ui::Term term = {},
                                     const Engine::Layout& layout = {});

    void SetValueText(std::string_view value) { ValueText->SetText(value); }

    Ref<Engine::LocalizedText> TextLocalize;
    Ref<Engine::Text> ValueText;
};

/// A sentence on a strip.
class TextLocalizeParamReference final : public Engine::Component, public Holder {
public:
    static TextLocalizeParamReference& Build(Node& parent, Engine::Ui::Name name, Engine::Ui::Term term = {},
                                             const Engine::LabelStyle& style = Engine::Theme::Caption);

    Ref<Engine::LocalizedText> TextLocalize;
    Ref<Engine::LocalizedText> LocalizeParams;
};

/// A word or two on a capsule, such as an item's type.
class TextLocalizeReference final : public Engine::Component, public Holder {
public:
    static TextLocalizeReference& Build(Node& parent, Engine::Ui::Name name, Engine::Ui::Term term = {});

    Ref<Engine::LocalizedText> TextLocalize;
};

class TextReference final : public Engine::Component, public Holder {
public:
    static TextReference& Build(Node& parent, Engine::Ui::Name name);

    Ref<Engine::Text> Text;
};

/// An icon with an outlined text beside or under it, which reads on the world as well as on a panel.
class ImageTextReference final : public Engine::Component, public Holder {
public:
    static ImageTextReference& Build(Node& parent, Engine::Ui::Name name, Engine::Flow flow = Engine::Flow::Row,
                                     float iconSize = 36.0f);

    Ref<Engine::Image> IconImage;
    Ref<Engine::Text> Text;
};

class ImageTextLocalizeTextReference final : public Engine::Component, public Holder {
public:
    static ImageTextLocalizeTextReference& Build(Node& parent, Engine::Ui::Name name, Sprite icon = {},
                                                 Engine::Ui::Term term = {}, const Engine::Layout& layout = {});

    Ref<Engine::Image> IconImage;
    Ref<Engine::LocalizedText> LocalizeText;
    Ref<Engine::Text> ValueText;
};

class CurrencyRewardContainerReference final : public Engine::Component, public Holder {
public:
    static CurrencyRewardContainerReference& Build(Node& parent, Engine::Ui::Name name);

    void SetObjActive(bool isActive) { SetActive(isActive); }
    void SetIcon(Sprite sprite) { Icon->Sprite = sprite; }
    void SetValue(std::string_view value) { Value->SetText(value); }
    void Initialization(Sprite icon, std::string_view value);

    Ref<Engine::Image> Icon;
    Ref<Engine::Text> Value;
};

/// A small panel with a title and a description.
class TooltipModal final : public Engine::Component, public Holder {
public:
    static TooltipModal& Build(Node& parent, Engine::Ui::Name name, const Engine::Layout& layout = {.MaxWidth = 420});

    void UpdateModal(std::string_view titleText, std::string_view descriptionText, bool isLocalize);

    Ref<Engine::Text> TitleText;
    Ref<Engine::Text> DescriptionText;
};

} // namespace MyScript
