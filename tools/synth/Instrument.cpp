/*
 * Renders a note by running a `Voice` for each layer of the instrument and mixing the results.
 * Every 16 frames `Steer` works out pitch, filters and the slope of the level; in between, each
 * frame passes from `Oscillate` through `Shape` and is scaled by the level. Phases are kept in
 * cycles, from 0 to 1, and steps in cycles per frame.
 */
#include "synth/Instrument.h"

#include <random>

namespace Synth {
namespace {

constexpr float Turn = 2.0f * std::numbers::pi_v<float>;

/// Pitch, filters and envelope move this many frames at a time.
constexpr std::size_t ControlFrames = 16;

/// A player lets a note settle before leaning into the vibrato.
constexpr float VibratoOnset = 0.35f;

float Fraction(float value) {
    return value - std::floor(value);
}

/// Rounds off a saw's jump over two samples, so that its overtones do not fold back as whistles.
float Saw(float phase, float step) {
    // Both terms are zero except within one step of the jump. With a step of 0.01, phase 0.005
    // gives -0.99 + 0.25 = -0.74, and phase 0.995 mirrors it with 0.74.
    const float sinceJump = std::max(0.0f, 1.0f - phase / step);
    const float untilJump = std::max(0.0f, 1.0f - (1.0f - phase) / step);
    return 2.0f * phase - 1.0f + sinceJump * sinceJump - untilJump * untilJump;
}

float LengthOf(const Layer& layer, float heldSeconds) {
    return layer.Release > 0.0f ? heldSeconds + layer.Release : layer.Attack + layer.Decay;
}

float EnvelopeOf(const Layer& layer, float time, float heldSeconds) {
    const float rise = std::sin(std::min(time / layer.Attack, 1.0f) * Turn / 4.0f);
    // The decay takes the level 60 dB down, towards the sustain level rather than towards silence.
    const float fall = GainOf(-60.0f * std::max(time - layer.Attack, 0.0f) / layer.Decay);
    // Stays at 1 or more until the release begins. With a hold of 1 and a release of 0.5, time
    // 1.25 leaves 0.5, which is squared to 0.25. A layer without a release still fades over its
    // last 0.01 seconds, so it does not end in a click.
    const float left = (LengthOf(layer, heldSeconds) - time) / std::max(layer.Release, 0.01f);
    const float release = std::clamp(left, 0.0f, 1.0f);
    return rise * rise * std::lerp(layer.Sustain, 1.0f, fall) * release * release;
}

/// One layer playing one note.
class Voice {
public:
    Voice(const Layer& layer, float hertz, float heldSeconds, unsigned seed)
        : _layer(layer), _hertz(hertz), _heldSeconds(heldSeconds), _random(seed) {}

    Sound Render() {
        Sound sound(FramesIn(LengthOf(_layer, _heldSeconds)));
        for (std::size_t i = 0; i < sound.size(); ++i) {
            // Steers by the time at the end of the block, because the level moves there in a
            // straight line. The first block thus rises from zero.
            if (i % ControlFrames == 0) Steer(static_cast<float>(i + ControlFrames) / SampleRate);
            _level += _levelStep;
            const float sample = Shape(Oscillate()) * _level;
            sound[i] = {sample, sample};
        }
        return sound;
    }

private:
    void Steer(float time) {
        const float wobble = std::sin(Turn * _layer.Rate * time);
        const float cents = _layer.Cents + _layer.Vibrato * wobble * std::min(time / VibratoOnset, 1.0f);
        // A layer with its own `Hertz` ignores the key that is played.
        const float hertz = _layer.Hertz ? _layer.Hertz.At(time) : _hertz;
        _step = hertz * _layer.Ratio.At(time) * std::exp2(cents / 1200.0f) / SampleRate;

        if (_layer.Fm) _fmDepth = _layer.Fm.At(time);
        if (_layer.Lowpass) _lowpass.Tune(_layer.Lowpass.At(time), _layer.Resonance);
        if (_layer.Bandpass) _bandpass.Tune(_layer.Bandpass.At(time), _layer.Resonance);
        if (_layer.Highpass) _highpass.Tune(_layer.Highpass.At(time), Filter::Flat);

        // Swings between 1 - `Tremolo` and 1, so tremolo only takes level away.
        const float tremolo = 1.0f - _layer.Tremolo * (1.0f - wobble) / 2.0f;
        _levelStep = (EnvelopeOf(_layer, time, _heldSeconds) * tremolo - _level) / ControlFrames;
    }

    float Oscillate() {
        _phase = Fraction(_phase + _step);
        switch (_layer.Shape) {
            case Wave::Sine: return std::sin(Turn * _phase + Modulate());
            case Wave::Triangle: return 4.0f * std::abs(_phase - 0.5f) - 1.0f;
            case Wave::Saw: return Saw(_phase, _step);
            // Two saws half a cycle apart cancel their slopes, leaving -1 in the first half and 1
            // in the second, with both jumps rounded.
            case Wave::Square: return Saw(_phase, _step) - Saw(Fraction(_phase + 0.5f), _step);
            case Wave::Noise: return Noise();
            case Wave::String: return Ring();
        }
        return 0.0f;
    }

    // Only the sine calls this, so `Fm` has no effect on other shapes. The modulator's step
    // follows the carrier's, which keeps their ratio through glides and vibrato.
    float Modulate() {
        if (!_layer.Fm) return 0.0f;
        _fmPhase = Fraction(_fmPhase + _step * _layer.FmRatio);
        return _fmDepth * std::sin(Turn * _fmPhase);
    }

    float Noise() { return 2.0f * static_cast<float>(_random()) / static_cast<float>(std::minstd_rand::max()) - 1.0f; }

    /// A pluck a fifth of the way along, which then runs up and down the string and loses some treble each time.
    float Ring() {
        // The place one period back in all that was played so far, usually between two samples.
        // With a step of 0.01 the first 101 samples are the pluck, and the rest are read from 100
        // samples earlier.
        const double lastPass = static_cast<double>(_string.size()) - 1.0 / _step;
        if (lastPass < 1.0) return _string.emplace_back((_phase < 0.2f ? 0.8f : -0.2f) + 0.15f * Noise());
        const auto at = [this](double position) {
            const auto index = static_cast<std::size_t>(position);
            return std::lerp(_string[index], _string[index + 1], static_cast<float>(position - index));
        };
        // Averaging two points one sample apart dulls the treble, and centring them on `lastPass`
        // keeps the pitch.
        return _string.emplace_back((at(lastPass - 0.5) + at(lastPass + 0.5)) / 2.0f);
    }

    float Shape(float sample) {
        // Drive comes first, so that the filters also shape the overtones it adds.
        if (_layer.Drive > 0.0f) sample = std::tanh(sample * _layer.Drive);
        if (_layer.Lowpass) sample = _lowpass.Process(sample).Low;
        if (_layer.Bandpass) sample = _bandpass.Process(sample).Band;
        if (_layer.Highpass) sample = _highpass.Process(sample).High;
        return sample;
    }

    // Held by reference, so the layer must outlive the voice.
    const Layer& _layer;
    float _hertz;
    float _heldSeconds;
    std::minstd_rand _random;

    float _phase = 0.0f;
    float _step = 0.0f;
    float _fmPhase = 0.0f;
    float _fmDepth = 0.0f;
    float _level = 0.0f;
    float _levelStep = 0.0f;
    std::vector<float> _string;
    Filter _lowpass;
    Filter _bandpass;
    Filter _highpass;
};

} // namespace

float Glide::At(float time) const {
    // The early return also spares a default glide the division of zero by zero.
    if (From == To || time >= Seconds) return To;
    const float left = 1.0f - time / Seconds;
    // Slides by ratio, not by difference. From 400 to 100 in one second, half the time leaves 0.25
    // of the way: 100 * 4^0.25, about 141.
    return To * std::pow(From / To, left * left);
}

Sound RenderNote(std::span<const Layer> instrument, int key, float heldSeconds) {
    const float hertz = 440.0f * std::exp2(static_cast<float>(key - 69) / 12.0f);
    // Seeding by key makes a repeated note come out the same, while each layer draws its own seed.
    std::mt19937 seeds(key);
    Sound note;
    for (const Layer& layer : instrument) {
        const Sound sound = Voice(layer, hertz, heldSeconds, seeds()).Render();
        const std::size_t start = FramesIn(layer.Delay);
        note.resize(std::max(note.size(), start + sound.size()));
        Add(note, sound, Panned(layer.Pan, layer.Gain), start);
    }
    return note;
}

} // namespace Synth
