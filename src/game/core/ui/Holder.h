#pragma once

#include "engine/scene/Pool.h"
#include "engine/ui/Ui.h"
#include "game/config/Forward.h"

namespace MyScript {

/// What every bundle of widgets has. Each kind has a `Build` that works as the engine's builders do, for a fixed part
/// of a screen; rows that come and go are spawned from `UIManager`'s prefabs.
struct Holder {
    Ref<Node> Obj;

    void SetActive(bool isActive) const { Obj->SetActive(isActive); }

    /// For changing its layout or skin.
    Engine::Widget& Root() const { return Obj->Get<Engine::Widget>(); }
};

/// Puts a holder on the widget that is its root.
template <class T>
T& AddHolder(Engine::Widget& root) {
    T& holder = root.GetNode().Add<T>();
    holder.Obj = root.GetNode();
    return holder;
}

} // namespace MyScript
