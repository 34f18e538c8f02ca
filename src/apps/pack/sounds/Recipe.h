#pragma once

#include "apps/pack/source/Yaml.h"
#include "engine/Engine.h"

namespace pack {

ENUM(Wave, Sine, Triangle, Square, Saw, Noise, Pluck, Bell);

/// Frequencies in hertz that a note glides through, evenly spaced over its length.
using Glide = engine::List<float>;

/// How the notes of a layer sound.
struct Instrument {
    Wave wave = Wave::Sine;
    float gain = 1;
    float attack = 0.003f;
    /// The seconds in which it dies away to a twentieth; at 0 it holds.
    float decay = 0;
    /// The seconds of fading after the note's length.
    float release = 0.03f;
    Glide lowpass, highpass, bandpass;
    float resonance = 0.7f;
    /// Cycles a second, and the depth: in semitones for vibrato, from 0 to 1 for tremolo.
    engine::Vec2 vibrato, tremolo;
    float drive = 0;
};

struct Note {
    float start = 0;
    float length = 0;
    Glide pitch;
};

struct SoundLayer {
    Instrument instrument;
    engine::List<Note> notes;
};

/// What a sound is made from. See docs/content/sounds.md.
struct Recipe {
    engine::List<SoundLayer> layers;
    /// Where the last note or rest ends. What rings on past it is added to the end, or in a loop to the start.
    float length = 0;
    bool loop = false;
    float reverb = 0;
    /// The level of the loudest sample.
    float volume = 0.7f;
    /// Faster is shorter and higher.
    float speed = 1;

    static Recipe Read(const Yaml& definition);
};

}  // namespace pack
