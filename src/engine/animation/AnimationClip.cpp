/*
 * Loads animation clips from JSON files and builds them track by track. `Load` reads a file on
 * first use and keeps all its clips; after that it hands out named copies. `Read` checks the
 * duration, then `ReadTrack` and `ReadEvents` turn rows into keys and events in order of time.
 * Copies of a clip share their tracks until `Track` gives one of them its own list.
 */
#include "engine/animation/AnimationClip.h"

#include <map>

#include "engine/storage/Config.h"

namespace Engine {
namespace {

/// Reads a list whose places mean different things. It may stop after the first two.
template <class... Fields>
void ReadRow(ConfigReader& row, Fields&... fields) {
    std::size_t count = 0;
    row.EachElement([&](ConfigReader& element) {
        // The fold runs over all the fields and reads the element into the one whose place
        // matches. An element too many matches none but is still counted, so the check below
        // catches it.
        std::size_t place = 0;
        ((place++ == count ? element.Into(fields) : void()), ...);
        ++count;
    });
    row.Check(count >= 2 && count <= sizeof...(Fields), {}, "must be a time and a value");
}

template <class Timed>
void AppendInOrder(ConfigReader& row, std::vector<Timed>& list, const Timed& entry) {
    row.Check(entry.Time >= 0.0f && entry.Time <= 1.0f, {}, "must have a time from 0 to 1");
    // Equal times are allowed; only going back is refused.
    row.Check(list.empty() || entry.Time >= list.back().Time, {}, "must not come before the entry above it");
    list.push_back(entry);
}

ClipKey ReadKey(ConfigReader& row, ClipChannel channel) {
    ClipKey key;
    if (channel == ClipChannel::Tint) {
        // The easing may be left out, and the key then keeps its default.
        ReadRow(row, key.Time, key.Tint, key.Easing);
    } else if (channel == ClipChannel::Sprite) {
        ReadRow(row, key.Time, key.Image);
    } else if (channel == ClipChannel::Active) {
        bool isActive = false;
        ReadRow(row, key.Time, isActive);
        // Keys hold numbers, so on and off are stored as 1 and 0.
        key.Value = isActive ? 1.0f : 0.0f;
    } else {
        ReadRow(row, key.Time, key.Value, key.Easing);
    }
    return key;
}

void ReadTrack(std::string_view address, ConfigReader& in, AnimationClip& clip) {
    // Splits at the last dot, so a target may contain dots itself: "Body.Arm.Tint" means the
    // channel "Tint" of "Body.Arm". Without a dot, the whole address is the channel and the target
    // is empty.
    const std::size_t dot = address.rfind('.');
    const bool hasTarget = dot != std::string_view::npos;
    const auto channel = ParseEnum<ClipChannel>(hasTarget ? address.substr(dot + 1) : address);
    // Must come before the keys are read, since `*channel` relies on it.
    in.Check(channel.has_value(), {}, "names no channel");

    std::vector<ClipKey> keys;
    in.EachElement([&](ConfigReader& row) { AppendInOrder(row, keys, ReadKey(row, *channel)); });
    in.Check(!keys.empty(), {}, "needs at least one key");
    clip.Track(std::string(hasTarget ? address.substr(0, dot) : ""), *channel, std::move(keys));
}

void ReadEvents(ConfigReader& in, std::vector<ClipEvent>& events) {
    in.EachElement([&](ConfigReader& row) {
        ClipEvent event;
        ReadRow(row, event.Time, event.Name);
        AppendInOrder(row, events, event);
    });
}

} // namespace

AnimationClip AnimationClip::Load(std::string_view file, std::string_view name) {
    using ClipFile = FlatMap<std::string, AnimationClip>;
    static std::map<std::string, ClipFile> files;

    const std::string path = fmt::format("config/clips/{}.json", file);
    auto known = files.find(path);
    // The entry is made after loading has succeeded, so a load that throws leaves nothing behind
    // and the next call tries again.
    if (known == files.end()) known = files.emplace(path, LoadConfig<ClipFile>(path)).first;

    const AnimationClip* clip = known->second.Find(std::string(name));
    if (!clip) throw AssetError(fmt::format("{}: {}: is missing", path, name));
    return clip->Named(std::string(name));
}

AnimationClip AnimationClip::Named(std::string name) const {
    AnimationClip copy = *this;
    copy.Name = std::move(name);
    return copy;
}

AnimationClip AnimationClip::Lasting(float seconds) const {
    AnimationClip copy = *this;
    // Keys and events need no change, because their times run from 0 to 1 and not in seconds.
    copy.Duration = seconds;
    return copy;
}

AnimationClip& AnimationClip::Track(std::string target, ClipChannel channel, std::vector<ClipKey> keys) {
    // Adds to a fresh list instead of the shared one, or the track would also turn up in other
    // copies, including the clip that `Load` keeps.
    auto tracks = std::make_shared<std::vector<ClipTrack>>(*_tracks);
    tracks->push_back({std::move(target), channel, std::move(keys)});
    _tracks = std::move(tracks);
    return *this;
}

void AnimationClip::Read(ConfigReader& in) {
    in.Required("Duration", Duration);
    in.Check(Duration > 0.0f, "Duration", "must be above 0");
    in.Optional("Loops", Loops);
    in.Entry("Tracks", [this](ConfigReader& tracks) {
        tracks.EachEntry([this](std::string_view address, ConfigReader& track) { ReadTrack(address, track, *this); });
    });
    in.Entry("Events", [this](ConfigReader& events) { ReadEvents(events, Events); });
}

} // namespace Engine
