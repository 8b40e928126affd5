#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipTarget.h"
#include "engine/base/FlatMap.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace Engine {

/// When an animator plays a clip. The default is "always".
struct PlayWhen {
    enum class Kind { Always, State, Bool, Trigger };

    Kind Test = Kind::Always;
    Symbol Parameter{};
    int Value = 0;
    bool PlaysToEnd = false;

    template <class Enum>
    static PlayWhen State(Enum state) {
        return {.Test = Kind::State, .Value = static_cast<int>(state)};
    }
    static PlayWhen Bool(Symbol parameter, bool value = true) { return {Kind::Bool, parameter, value}; }

    /// Plays once through. A trigger that finds a more important clip playing is forgotten.
    static PlayWhen Trigger(Symbol parameter) { return {Kind::Trigger, parameter, 0, true}; }

    /// Once begun, only a more important clip can cut this one short.
    PlayWhen ToTheEnd() const { return {Test, Parameter, Value, true}; }
};

/// Plays clips on its node and the nodes below it, in game time, seen or not:
///
///     auto& animator = node.Add<Animator>();
///     animator.Add(AnimationClip::Load("weapons", "Swing").Named("Sword_Attack"), PlayWhen::Bool(Attack));
///     animator.Add(AnimationClip::Load("weapons", "Hover"));
///     animator.OnEvent(Hit).Connect(*this, &Sword::Strike);
///
/// The first clip whose condition holds is the one that plays, so add the most important first. A clip starts afresh
/// whenever its condition becomes true, and one that does not loop then holds its last pose.
///
/// Events fire once each and in order however long the frame, with the nodes posed as at the event's time, and never
/// from inside a setter. A listener may change the clip or pool the animator: the old clip's later events are dropped.
/// Disabling an animator clears its parameters and puts the nodes back as they were built. The channels that its
/// clips animate are the animator's alone, so give anything else that moves a node a parent of its own to move.
class Animator final : public Component {
public:
    float Speed = 1.0f;

    /// Seconds in which one clip's pose gives way to the next one's.
    float BlendTime = 0.07f;

    /// The clip's nodes must exist once the template is built.
    void Add(AnimationClip clip, PlayWhen when = {});

    /// The first clip that matches, for listing or rebinding its events.
    AnimationClip* FindClip(const std::function<bool(const AnimationClip&)>& matches);

    Signal<>& OnEvent(Symbol name);

    template <class Enum>
    void SetState(Enum state) {
        SetStateNumber(static_cast<int>(state));
    }
    void SetBool(Symbol parameter, bool value);
    bool GetBool(Symbol parameter) const { return _bools.ValueOr(parameter); }
    void SetTrigger(Symbol parameter);

    /// Null when no condition holds.
    const AnimationClip* CurrentClip() const { return _current ? &_current->Clip : nullptr; }

    /// From 0 to 1. Setting it skips the events before it, which is how a crowd avoids moving in step.
    float Progress() const { return _progress; }
    void SetProgress(float progress);

    /// Forgets every parameter and whatever was playing.
    void Reset();

private:
    struct Entry {
        AnimationClip Clip;
        PlayWhen When;

        /// For each track, its place in `_targets`.
        std::vector<std::size_t> Targets;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Bind(Entry& entry);
    void SetStateNumber(int state);
    bool Holds(const PlayWhen& when) const;
    void Choose(bool currentHeld);
    void Begin(Entry* entry);
    void Tick();
    bool PlayTo(float progress);
    void Pose();

    std::deque<Entry> _entries;
    std::vector<ClipTarget> _targets;
    std::deque<std::pair<Symbol, Signal<>>> _signals;
    FlatMap<Symbol, bool> _bools;
    std::optional<int> _state;
    Symbol _trigger;

    Entry* _current = nullptr;
    float _progress = 0.0f;
    float _blend = 1.0f;
    std::size_t _nextEvent = 0;

    /// Moves on whenever a clip starts or stops, which is how playback notices what a listener did.
    unsigned _playCount = 0;
    bool _isBound = false;
    bool _isSettled = false;
};

} // namespace Engine
