#pragma once

#include <span>

#include "synth/Filter.h"

namespace Synth {

/// A positive value that slides to another, quickly at first, and stays there. A default one is "off".
struct Glide {
    float From = 0.0f;
    float To = 0.0f;
    float Seconds = 1.0f;

    explicit operator bool() const { return From > 0.0f; }
    float At(float time) const;
};

enum class Wave { Sine, Triangle, Saw, Square, Noise, String };

/// One oscillator with its filters and envelope. An instrument is a few of them sounding together.
/// assets/audio/README.md describes each field.
struct Layer {
    Wave Shape = Wave::Sine;
    float Gain = 1.0f;
    float Pan = 0.0f;
    float Delay = 0.0f;

    Glide Hertz;
    Glide Ratio{1.0f, 1.0f};
    float Cents = 0.0f;
    Glide Fm;
    float FmRatio = 1.0f;

    float Vibrato = 0.0f;
    float Tremolo = 0.0f;
    float Rate = 5.0f;

    float Drive = 0.0f;
    Glide Lowpass;
    Glide Bandpass;
    Glide Highpass;
    float Resonance = Filter::Flat;

    float Attack = 0.003f;
    float Decay = 0.3f;
    float Sustain = 0.0f;
    float Release = 0.0f;
};

/// `key` counts semitones, with 69 for the A at 440 Hz. The sound goes on after `heldSeconds` for as long as it rings.
Sound RenderNote(std::span<const Layer> instrument, int key, float heldSeconds);

} // namespace Synth
