#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Object.h"

namespace Engine {

/// Tells listeners something, oldest first. A listener ends with its owner.
/// A call reaches exactly those who listened when it began, so they may connect, disconnect, or destroy the signal.
template <class... Args>
class Signal {
public:
    /// The listener takes either all the arguments or none.
    template <class Listener>
    void Connect(const Object& owner, Listener listener) {
        Slots& slots = OwnSlots();
        std::erase_if(slots, [](const Slot& slot) { return !slot.Owner.IsAlive(); });
        if constexpr (std::is_invocable_v<Listener&, Args...>) {
            slots.push_back({owner.Id(), std::move(listener)});
        } else {
            slots.push_back({owner.Id(), [listener = std::move(listener)](Args...) mutable { listener(); }});
        }
    }

    template <class Owner, class Base, class... Parameters>
    void Connect(Owner& owner, void (Base::*method)(Parameters...)) {
        Connect(owner, [&owner, method](Parameters... arguments) { (owner.*method)(arguments...); });
    }

    /// Removes every listener of this owner.
    void Disconnect(const Object& owner) {
        if (_slots) std::erase_if(OwnSlots(), [&](const Slot& slot) { return slot.Owner == owner.Id(); });
    }

    void Clear() { _slots.reset(); }
    bool IsEmpty() const { return !_slots || _slots->empty(); }

    void Emit(Args... arguments) const {
        const std::shared_ptr<const Slots> slots = _slots;
        if (!slots) return;
        for (const Slot& slot : *slots) {
            if (slot.Owner.IsAlive()) slot.Call(arguments...);
        }
    }

private:
    struct Slot {
        ObjectId Owner;
        std::function<void(Args...)> Call;
    };
    using Slots = std::vector<Slot>;

    /// A call in progress shares the list, so a change copies it first. Calls themselves never allocate.
    Slots& OwnSlots() {
        if (_slots.use_count() != 1) _slots = _slots ? std::make_shared<Slots>(*_slots) : std::make_shared<Slots>();
        return *_slots;
    }

    std::shared_ptr<Slots> _slots;
};

} // namespace Engine
