#pragma once

#include "engine/scene/Input.h"
#include "engine/ui/Controls.h"

namespace Engine {

/// Whether keys may stand in for a finger on this widget: it shows, nothing covers it, and nobody is typing.
bool TakesKeys(const Widget& widget);

/// Lets a key click the button on its node, whenever a finger could: button.GetNode().Add<KeyShortcut>(Key::Escape);
class KeyShortcut final : public Component {
public:
    explicit KeyShortcut(Key key) : _key(key) {}

    /// For a button that answers a finger's press instead of its click.
    Signal<> OnPressed;

private:
    void Update() override;

    Key _key;
};

} // namespace Engine
