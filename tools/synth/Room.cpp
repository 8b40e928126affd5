/*
 * Mixes a sound to one channel, takes out its bass and sends the rest through delay lines,
 * returning the reflections alone. Hall smears each sample through four lines in a row, then
 * passes it among eight that feed each other; Echo bounces it between two. In both, a line must be
 * read before it is pushed, since a push replaces its oldest sample.
 */
#include "synth/Room.h"

#include <array>

#include "synth/Filter.h"

namespace Synth {
namespace {

/// Bass in a hall or an echo is only mud.
constexpr float LowestReflected = 220.0f;

// A ring in which _next is both the oldest sample and the next to be replaced. It needs at least
// one frame, as Oldest and Push index it unchecked.
class DelayLine {
public:
    // Not explicit, so that the arrays in Hall can be written as bare lengths.
    DelayLine(std::size_t frames) : _samples(frames) {}

    float Seconds() const { return static_cast<float>(_samples.size()) / SampleRate; }
    float Oldest() const { return _samples[_next]; }

    void Push(float sample) {
        _samples[_next] = sample;
        if (++_next == _samples.size()) _next = 0;
    }

    /// Smears a sound in time without colouring it.
    float Diffuse(float sample) {
        constexpr float Feedback = 0.62f;
        const float fed = sample + Feedback * Oldest();
        const float smeared = Oldest() - Feedback * fed;
        Push(fed);
        return smeared;
    }

private:
    std::vector<float> _samples;
    std::size_t _next = 0;
};

/// Eight paths between walls, each feeding all the others. Their lengths are primes, so that no pitch is favoured.
class Hall {
public:
    explicit Hall(float seconds) {
        // A longer path loses more at each pass, so all fade at the same rate. For 0.6 seconds,
        // 1427 frames (0.032 s) lose 3.2 dB, a gain of 0.69.
        for (Path& path : _paths) path.Gain = GainOf(-60.0f * path.Line.Seconds() / seconds);
    }

    Frame Process(float sample) {
        constexpr float Brightness = 0.55f;
        for (DelayLine& diffuser : _diffusers) sample = diffuser.Diffuse(sample);

        float mean = 0.0f;
        for (Path& path : _paths) {
            // Moves only part of the way to the new value, so high pitches die away sooner.
            path.Arrival += Brightness * (path.Line.Oldest() * path.Gain - path.Arrival);
            mean += path.Arrival / static_cast<float>(_paths.size());
        }
        // Taking away twice the mean spreads sound without adding energy: a lone arrival of 1
        // becomes 0.75 there and -0.25 in the other seven, whose squares still add up to 1. The
        // mean needs every arrival, hence two loops.
        for (Path& path : _paths) path.Line.Push(sample + path.Arrival - 2.0f * mean);
        return {HeardFrom(0), HeardFrom(1)};
    }

private:
    struct Path {
        DelayLine Line;
        float Gain = 0.0f;
        float Arrival = 0.0f;
    };

    // Even paths are heard on the left and odd on the right, which makes the single channel wide.
    float HeardFrom(std::size_t side) const {
        const auto arrival = [&](std::size_t pair) { return _paths[2 * pair + side].Arrival; };
        return 0.25f * (arrival(0) - arrival(1) + arrival(2) - arrival(3));
    }

    std::array<DelayLine, 4> _diffusers{{{163}, {251}, {433}, {617}}};
    std::array<Path, 8> _paths{{{1427}, {1637}, {1949}, {2239}, {2617}, {2953}, {3371}, {3833}}};
};

float Middle(Frame frame) {
    return (frame.Left + frame.Right) / 2.0f;
}

} // namespace

Sound Reverberate(const Sound& sound, float seconds) {
    Hall hall(seconds);
    Filter thinner(LowestReflected);
    Sound reflections(sound.size());
    std::ranges::transform(sound, reflections.begin(),
                           [&](Frame frame) { return hall.Process(thinner.Process(Middle(frame)).High); });
    return reflections;
}

Sound Echo(const Sound& sound, float seconds) {
    constexpr float Feedback = 0.5f;
    DelayLine left(FramesIn(seconds));
    DelayLine right(FramesIn(seconds));
    Filter thinner(LowestReflected);
    Filter duller(2800.0f);
    Sound repeats(sound.size());
    std::ranges::transform(sound, repeats.begin(), [&](Frame frame) {
        // Both are read before either push, as each line feeds the other. A click is heard at 1 on
        // the left, 0.5 on the right, then 0.25 on the left, before filtering.
        const Frame heard{left.Oldest(), right.Oldest()};
        left.Push(duller.Process(thinner.Process(Middle(frame)).High + heard.Right * Feedback).Low);
        right.Push(heard.Left * Feedback);
        return heard;
    });
    return repeats;
}

} // namespace Synth
