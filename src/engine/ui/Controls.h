#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Engine {

/// A widget that the player works. While it is not interactable it looks dimmed, and takes fingers without answering.
class Control : public Widget {
public:
    bool IsInteractable = true;

protected:
    bool WantsPress() const override { return true; }
    bool WantsClick() const override { return true; }
    void OnSized() override;
};

/// A button's colours. Its label and icon are drawn in `Content`.
struct ButtonLook {
    Color Face = Palette::Clear;
    Color Lip = Palette::Clear;
    Color Content = Palette::Paper;

    bool operator==(const ButtonLook&) const = default;
};

/// Listen to `OnClick`. A button with a look is a raised key that sinks under the finger. One without shows its skin
/// and its children, which is how a card or a row is made tappable, and shrinks a little instead.
class Button final : public Control {
public:
    std::optional<ButtonLook> Look;

    /// A backdrop is a button that neither moves nor sounds.
    bool IsQuiet = false;

    /// Those that its builder made.
    Ref<Text> Label;
    Ref<Image> Icon;

    /// A second text in the look's colour, for a button that has words before its price.
    Ref<Text> Caption;

private:
    void OnSized() override;
    void Draw(Brush& brush) const override;
    void Click(const Pointer& pointer) override;
};

/// A switch. Setting a different value tells the listeners, whoever sets it.
class Toggle final : public Control {
public:
    bool IsOn() const { return _isOn; }
    void SetOn(bool isOn);
    void SetOnWithoutNotify(bool isOn) { _isOn = isOn; }

    Signal<bool> OnValueChanged;

private:
    void OnEnable() override;
    void Update() override;
    void Draw(Brush& brush) const override;
    void Click(const Pointer& pointer) override;

    bool _isOn = false;
    float _knob = 0.0f;
};

/// A number within a range, from 0 to 1 at first. Setting a different value tells the listeners, whoever sets it.
class Slider final : public Control {
public:
    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    float Min() const { return _min; }
    float Max() const { return _max; }
    void SetRange(float min, float max);

    Signal<float> OnValueChanged;

private:
    void Draw(Brush& brush) const override;
    bool WantsClick() const override { return false; }
    bool WantsDrag() const override { return true; }
    void Press(const Pointer& pointer) override;
    void Drag(const Pointer& pointer) override;

    Rect Track() const;
    void Follow(const Pointer& pointer);

    float _value = 0.0f;
    float _min = 0.0f;
    float _max = 1.0f;
};

/// A gauge from 0 to 1, which glides to each new value while it is shown. Children lie on top of it.
class Bar final : public Widget {
public:
    Color FillColor = Palette::Green;

    float Value() const { return _value; }

    /// Clamps, and takes "not a number" as 0.
    void SetValue(float value);

private:
    void OnEnable() override;
    void Update() override;
    void Draw(Brush& brush) const override;

    float _value = 0.0f;
    std::optional<float> _shownValue;
};

/// One line that the player types. It takes the keyboard when it is shown or tapped, and shows its text literally.
class InputField final : public Control {
public:
    std::size_t CharacterLimit = 32;
    Ref<Text> Label;

    const std::string& Value() const { return _value; }
    void SetValue(std::string value);

    Signal<const std::string&> OnValueChanged;

    /// The player pressed Enter.
    Signal<const std::string&> OnSubmit;

private:
    void OnEnable() override;
    void Update() override;
    void Draw(Brush& brush) const override;
    void Click(const Pointer& pointer) override;

    bool HasFocus() const;

    std::string _value;
};

} // namespace Engine
