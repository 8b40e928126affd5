#pragma once

#include "game/core/ui/RowReferences.h"

namespace MyScript {

class BaseSliderReference final : public Engine::Component, public Holder {
public:
    static BaseSliderReference& Build(Node& parent, Engine::Ui::Name name, Engine::Color fill = Engine::Palette::Blue,
                                      const Engine::Layout& layout = {});

    Ref<Engine::Bar> Slider;
};

/// A hero's lasting level, and a bar to the next.
class ExperienceInfoContainerReference final : public Engine::Component, public Holder {
public:
    static ExperienceInfoContainerReference& Build(Node& parent, Engine::Ui::Name name);

    Ref<Node> LevelObj;
    Ref<Node> ExpObj;
    Ref<Engine::Text> LevelText;
    Ref<Engine::Text> CurrentExpText;
    Ref<Engine::Text> MaxExpText;
    Ref<BaseSliderReference> SliderReference;
};

/// An item's level and experience, on the HUD.
class ItemExperienceInfoReference final : public Engine::Component, public Holder {
public:
    static ItemExperienceInfoReference& Build(Node& parent, Engine::Ui::Name name);

    void OnValueChanged(int level, int currentExperience, int nextLevelExperience);

    Ref<Engine::Image> Icon;
    Ref<Engine::Text> LevelText;
    Ref<Engine::Text> CurrentExperienceText;
    Ref<Engine::Text> NextLevelExperienceText;
    Ref<Engine::Bar> ExperienceSlider;
};

/// What one lasting level gives. It starts without rows: spawn them under `StatsContainer`, and list them here.
class ProgressionLevelContainer final : public Engine::Component, public Holder {
public:
    static ProgressionLevelContainer& Build(Node& parent, Engine::Ui::Name name);

    /// Whether the level is reached. One that is not is shown at half strength.
    bool IsActive() const { return _isReached; }
    void SetIsActive(bool isReached);

    Ref<Engine::Text> LevelText;
    Ref<Node> StatsContainer;
    std::vector<Ref<TextLocalizeParamReference>> TextLocalizeParamReferences;
    std::vector<Ref<StatContainerReference>> StatContainerReferences;

private:
    bool _isReached = false;
};

} // namespace MyScript
