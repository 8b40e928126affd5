/*
 * Turns a recipe into its finished sound. `PerformAll` renders each player alone, levels the part
 * and adds it to the mix and to the shared echo and reverb. `Mixdown` then filters out the rumble,
 * folds the tail into the start of a loop or trims it from an effect, and sets the loudness last,
 * since the steps before it change the level.
 */
#include "synth/Mixdown.h"

#include <random>

#include <fmt/format.h>

#include "synth/Room.h"

namespace Synth {
namespace {

constexpr float HighestPeak = -1.5f;
// Extra time after the score, in which notes, echo and reverb can ring out.
constexpr double TailSeconds = 8.0;

// Nobody plays two notes quite alike, and music that does is tiring.
constexpr double LatestNote = 0.007;
constexpr float WeakestNote = 0.84f;

void Perform(const Player& player, const Recipe& recipe, std::mt19937& random, Sound& part) {
    // Effects are played exactly as written. In a loop a slip of 0.5 weakens a note to 0.92 or
    // delays it by 3.5 milliseconds; the two are drawn separately.
    const auto slip = [&] { return recipe.IsLoop ? static_cast<float>(random() % 1000) / 1000.0f : 0.0f; };
    // Notes of the same key and length in frames share one rendering, as strength and start are
    // applied only when it is added.
    std::map<std::pair<int, std::size_t>, Sound> rendered;
    for (const Note& note : player.Notes) {
        const auto held = static_cast<float>(note.Length * recipe.BarSeconds);
        Sound& sound = rendered[{note.Key, FramesIn(held)}];
        if (sound.empty()) sound = RenderNote(player.Instrument, note.Key, held);
        const float strength = note.Strength * std::lerp(1.0f, WeakestNote, slip());
        Add(part, sound, {strength, strength}, FramesIn(note.Start * recipe.BarSeconds + LatestNote * slip()));
    }
}

Sound PerformAll(const Recipe& recipe, std::size_t frames) {
    // The default seed gives the same slips on every run, and sharing the generator keeps players
    // from slipping in step.
    std::mt19937 random;
    Sound part;
    Sound mix(frames);
    Sound toEcho(frames);
    Sound toHall(frames);
    for (const auto& [name, player] : recipe.Players) {
        if (player.Notes.empty()) continue;
        part.assign(frames, {});
        Perform(player, recipe, random, part);
        // Measures the part first, so that `Level` sets how loud a player is, whatever the raw
        // volume of the instrument.
        const float gain = GainOf(player.Level - LoudnessOf(part));
        Add(mix, part, Panned(player.Pan, gain));
        if (player.Echo > 0.0f) Add(toEcho, part, Panned(0.0f, gain * player.Echo));
        if (player.Reverb > 0.0f) Add(toHall, part, Panned(0.0f, gain * player.Reverb));
    }
    Add(mix, Echo(toEcho, recipe.EchoSeconds), {1.0f, 1.0f});
    Add(mix, Reverberate(toHall, recipe.ReverbSeconds), {1.0f, 1.0f});
    return mix;
}

/// What is too low to hear would only use up headroom.
void RemoveRumble(Sound& sound) {
    Filter left(28.0f);
    // Each channel needs a filter of its own, because a filter remembers the samples it has seen.
    Filter right = left;
    for (Frame& frame : sound) frame = {left.Process(frame.Left).High, right.Process(frame.Right).High};
}

void WrapTail(Sound& sound, std::size_t loopFrames) {
    // Copied before the resize, which drops these frames.
    const Sound tail(sound.begin() + static_cast<std::ptrdiff_t>(loopFrames), sound.end());
    sound.resize(loopFrames);
    Add(sound, tail, {1.0f, 1.0f});
}

void TrimTail(Sound& sound) {
    // Silence is relative: 48 dB below the sound's own peak.
    const float silence = GainOf(PeakOf(sound) - 48.0f);
    const auto isSilent = [silence](Frame frame) { return std::abs(frame.Left) + std::abs(frame.Right) < silence; };
    while (!sound.empty() && isSilent(sound.back())) sound.pop_back();

    // The last eighth fades out, counted from the end. Of 8000 frames the last gets gain 0 and
    // frame 7000 gets 0.999.
    const std::size_t fadeFrames = sound.size() / 8;
    for (std::size_t i = 0; i < fadeFrames; ++i) {
        const float gain = static_cast<float>(i) / static_cast<float>(fadeFrames);
        Frame& frame = sound[sound.size() - 1 - i];
        frame = {frame.Left * gain, frame.Right * gain};
    }
}

void SetLoudness(Sound& sound, float loudness) {
    const float change = loudness - LoudnessOf(sound);
    // Checked before any frame is changed. Raising a sound by 6 dB when its peak is at -6 would
    // put the peak at 0, which is 1.5 too high.
    if (const float excess = PeakOf(sound) + change - HighestPeak; excess > 0.0f)
        throw RecipeError(fmt::format("the loudness is {:.1f} dB too high for the peaks", excess));
    const float gain = GainOf(change);
    for (Frame& frame : sound) frame = {frame.Left * gain, frame.Right * gain};
}

} // namespace

Sound Mixdown(const Recipe& recipe) {
    const std::size_t scoreFrames = FramesIn(static_cast<double>(recipe.Bars) * recipe.BarSeconds);
    Sound sound = PerformAll(recipe, scoreFrames + FramesIn(TailSeconds));
    // Comes before the wrap, so that the filter runs through the end of the score without a break
    // and what it leaves there is wrapped too.
    RemoveRumble(sound);
    if (recipe.IsLoop) {
        WrapTail(sound, scoreFrames);
    } else {
        TrimTail(sound);
    }
    if (sound.empty()) throw RecipeError("the recipe makes no sound");
    SetLoudness(sound, recipe.Loudness);
    return sound;
}

} // namespace Synth
