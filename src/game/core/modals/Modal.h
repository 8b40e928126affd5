#pragma once

#include <array>

#include "game/core/ui/Holder.h"

namespace MyScript {

/// What stands for {value}, {value1} ... {value5} in a modal's body. They are shown literally.
using ModalValues = std::array<std::string, 6>;
using ModalAction = std::function<void()>;

/// A pooled window over everything else. A text that is not a term is shown literally, since a server may have sent it.
class Modal : public Engine::Component {
public:
    virtual void CloseModal();

    void SetText(std::string_view titleText, bool isTextLocalize);
    void SetText(std::string_view titleText, std::string_view bodyText, bool isTextLocalize,
                 const ModalValues& values = {});

    /// Whether a tap beside the window closes it.
    void SetDimmedButton(bool shouldQuickClose) { _shouldQuickClose = shouldQuickClose; }

    Ref<Engine::Text> TitleText;
    Ref<Engine::Text> BodyText;
    Ref<Engine::Button> DimmedButton;
    Ref<Engine::Button> CloseButton;

protected:
    /// Each returns the column that the kind's own widgets go into.
    Engine::Widget& BuildWindow(float width);
    Engine::Widget& BuildWindowWithBody();

    void BindBackdrop(Engine::Button& backdrop);
    void CloseOnClick(Engine::Button& button);

    /// Runs the action, if there is one, and then closes.
    void Choose(ModalAction action);

private:
    bool _shouldQuickClose = false;
};

} // namespace MyScript
