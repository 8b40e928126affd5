/*
 * Picks an entry by its condition, moves it along on each animation tick and writes its pose to
 * the nodes. Setters only change parameters and call Choose, which may call Begin. Events fire
 * later, from Tick through PlayTo, so a setter emits nothing. OnCreate must bind the tracks to
 * `_targets` before posing has an effect. `_playCount` links the two halves: it tells a running
 * PlayTo that a listener has switched clips.
 */
#include "engine/animation/Animator.h"

#include "engine/scene/Scene.h"

namespace Engine {
namespace {

// A match under an earlier child wins over a shallower one under a later child. The starting node
// itself is not tested.
Node* FindBelow(const Node& node, std::string_view name) {
    Node* found = node.FindChild(name);
    for (auto child = node.Children().begin(); !found && child != node.Children().end(); ++child)
        found = FindBelow(**child, name);
    return found;
}

} // namespace

// A deque keeps `_current` valid while entries are appended. Before OnCreate the entry is just
// stored and is bound there.
void Animator::Add(AnimationClip clip, PlayWhen when) {
    Entry& entry = _entries.emplace_back(Entry{std::move(clip), when});
    if (!_isBound) return;
    Bind(entry);
    Choose(true);
}

AnimationClip* Animator::FindClip(const std::function<bool(const AnimationClip&)>& matches) {
    const auto entry = std::ranges::find_if(_entries, matches, &Entry::Clip);
    return entry != _entries.end() ? &entry->Clip : nullptr;
}

// The reference survives later calls, even one made by a listener during Emit, because appending
// to a deque moves no element.
Signal<>& Animator::OnEvent(Symbol name) {
    for (auto& [known, signal] : _signals) {
        if (known == name) return signal;
    }
    return _signals.emplace_back(name, Signal<>{}).second;
}

void Animator::SetStateNumber(int state) {
    // Taken before the change, so that Choose can tell a condition that stayed true from one that
    // lapsed and came back, which restarts the clip.
    const bool currentHeld = _current && Holds(_current->When);
    _state = state;
    Choose(currentHeld);
}

void Animator::SetBool(Symbol parameter, bool value) {
    const bool currentHeld = _current && Holds(_current->When);
    _bools[parameter] = value;
    Choose(currentHeld);
}

void Animator::SetTrigger(Symbol parameter) {
    const bool currentHeld = _current && Holds(_current->When);
    _trigger = parameter;
    Choose(currentHeld);
    // The trigger lasts for this one choice. A clip it started therefore no longer counts as held,
    // and the same trigger starts it again.
    _trigger = {};
}

void Animator::SetProgress(float progress) {
    if (!_current) return;
    ++_playCount;
    _progress = Clamp01(progress);
    const auto& events = _current->Clip.Events;
    // An event exactly at the new progress still fires: with events at 0.25, 0.5 and 0.75, setting
    // 0.5 makes the second one next.
    _nextEvent = std::ranges::lower_bound(events, _progress, {}, &ClipEvent::Time) - events.begin();
    _isSettled = false;
}

void Animator::Reset() {
    _bools.Clear();
    _state.reset();
    Begin(nullptr);
    // Begin set the blend to 0. A full blend makes Pose show the built pose at once, before Choose
    // starts a clip from it.
    _blend = 1.0f;
    Pose();
    Choose(true);
}

void Animator::OnCreate() {
    for (Entry& entry : _entries) Bind(entry);
    _isBound = true;
    Scene::Current().On().Animation.Connect(*this, &Animator::Tick);
}

void Animator::OnEnable() {
    Choose(true);
}

void Animator::OnDisable() {
    Reset();
}

void Animator::Bind(Entry& entry) {
    for (const ClipTrack& track : entry.Clip.Tracks()) {
        Node* node = track.Target.empty() ? &GetNode() : FindBelow(GetNode(), track.Target);
        if (!node) throw std::logic_error(fmt::format("the clip {} finds no \"{}\"", entry.Clip.Name, track.Target));

        auto target = std::ranges::find_if(_targets, [&](const ClipTarget& known) { return known.Is(*node); });
        // Clips share one target per node, so a channel claimed by one clip returns to rest while
        // another plays. Entries keep indices because this vector may move its elements as it
        // grows.
        if (target == _targets.end()) target = _targets.emplace(target, *node);
        target->Claim(track.Channel);
        entry.Targets.push_back(target - _targets.begin());
    }
}

bool Animator::Holds(const PlayWhen& when) const {
    switch (when.Test) {
        case PlayWhen::Kind::Always: return true;
        // Before any state is set this is false for every value, as an empty optional equals no
        // number.
        case PlayWhen::Kind::State: return _state == when.Value;
        case PlayWhen::Kind::Bool: return GetBool(when.Parameter) == (when.Value != 0);
        case PlayWhen::Kind::Trigger: return _trigger == when.Parameter;
    }
    return false;
}

void Animator::Choose(bool currentHeld) {
    for (Entry& entry : _entries) {
        const bool isCurrent = &entry == _current;
        if (Holds(entry.When)) {
            if (!isCurrent || !currentHeld) Begin(&entry);
            return;
        }
        // Entries after this one are not reached until the clip ends. At progress 0.6 a lapsed
        // clip keeps playing, and at 1 the search goes on past it.
        if (isCurrent && entry.When.PlaysToEnd && _progress < 1.0f) return;
    }
    if (_current) Begin(nullptr);
}

void Animator::Begin(Entry* entry) {
    ++_playCount;
    _current = entry;
    _progress = 0.0f;
    _nextEvent = 0;
    _blend = 0.0f;
    _isSettled = false;
    // Blending starts from what is on show, so a clip cut off in mid-blend causes no jump.
    for (ClipTarget& target : _targets) target.BeginBlend();
}

void Animator::Tick() {
    const float seconds = Time::Delta() * Speed;
    if (!IsActive() || _isSettled) return;
    if (seconds <= 0.0f) return Pose();

    _blend = BlendTime > 0.0f ? std::min(_blend + seconds / BlendTime, 1.0f) : 1.0f;
    if (_current) {
        float progress = _progress + seconds / _current->Clip.Duration;
        // Each lap plays its last events before starting over. From 0.9, a step of 0.25 gives
        // 1.15: play to 1, restart at 0, then play to 0.15.
        for (; _current->Clip.Loops && progress >= 1.0f; progress -= 1.0f) {
            if (!PlayTo(1.0f)) return;
            _progress = 0.0f;
            _nextEvent = 0;
        }
        if (!PlayTo(std::min(progress, 1.0f))) return;
    }
    // Set before Pose, so that a hook run by Pose can start a clip and clear it again.
    _isSettled = _blend >= 1.0f && (!_current || _progress >= 1.0f);
    Pose();
    if (_progress >= 1.0f) Choose(true);
}

/// False when a listener, or a hook of a node that the clip switched on, has changed what is playing.
bool Animator::PlayTo(float progress) {
    const unsigned playCount = _playCount;
    const auto& events = _current->Clip.Events;
    while (_nextEvent < events.size() && events[_nextEvent].Time <= progress) {
        // Copied and counted as done before any listener runs, so it cannot fire twice.
        const ClipEvent event = events[_nextEvent++];
        _progress = event.Time;
        Pose();
        if (playCount == _playCount) OnEvent(event.Name).Emit();
        if (playCount != _playCount) return false;
    }
    _progress = progress;
    return true;
}

void Animator::Pose() {
    if (!_isBound) return;
    // Samples add to and multiply the wanted pose, so it must go back to rest first.
    for (ClipTarget& target : _targets) target.Clear();
    if (_current) {
        const auto tracks = _current->Clip.Tracks();
        for (std::size_t i = 0; i < _current->Targets.size(); ++i)
            _targets[_current->Targets[i]].Sample(tracks[i], _progress);
    }
    for (ClipTarget& target : _targets) target.Show(_blend);
}

} // namespace Engine
