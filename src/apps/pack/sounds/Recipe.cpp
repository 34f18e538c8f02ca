/*
 * Turns the YAML of a sound into a Recipe of plain numbers. Read takes the tempo first, since the
 * steps of written notes are counted in beats, then flattens the `like` chain of each layer and
 * passes it to AddLayer. There the layer becomes one phrase of notes, laid down once for each
 * repetition, while the recipe's length grows to the latest end. A written length replaces that
 * only after all layers are in, and the limit is checked last because it depends on the speed too.
 */
#include "apps/pack/sounds/Recipe.h"

#include <ranges>

namespace pack {

using namespace engine;

namespace {

constexpr float kConcertPitch = 440;
constexpr float kLongestSound = 300;

float Positive(const Yaml& owner, std::string_view key, float fallback) {
    const float value = owner.Float(key, fallback);
    // The negated test lets NaN fail as well, which `value <= 0` would let through.
    if (!(value > 0)) owner[key].Fail(fmt::format("{} must be above 0", key));
    return value;
}

/// Reads hertz, or a note such as A4, F#3 or Bb2.
float ReadFrequency(const Yaml& written) {
    // A letter's place here is its semitone within the octave.
    static constexpr std::string_view kScale = "C D EF G A B";
    std::string_view text = written.Text();
    const size_t letter = text.empty() ? std::string_view::npos : kScale.find(text[0]);
    if (letter == std::string_view::npos) {
        if (!(written.Float() > 0)) written.Fail("a frequency must be above 0");
        return written.Float();
    }
    text.remove_prefix(1);
    // Gives 1 for a sharp, -1 for a flat and 0 for neither. The note's own letter is already gone,
    // so a "b" here can only be a flat.
    const int accidental = text.starts_with('#') - text.starts_with('b');
    const int octave = Yaml(std::string(text.substr(accidental != 0)), written.Where()).Int();
    // Counts semitones from the A of the same octave. Bb2 gives 11 - 9 - 1 = 1 and lies two
    // octaves down, so it becomes 440 * 2^(-2 + 1/12), about 116.5 hertz.
    const int fromConcertPitch = static_cast<int>(letter) - static_cast<int>(kScale.find('A')) + accidental;
    return kConcertPitch * std::exp2(static_cast<float>(octave - 4) + static_cast<float>(fromConcertPitch) / 12);
}

// A missing key and an empty list both give the fallback. For the filters that is an empty glide,
// which the synthesiser takes as no filter.
Glide ReadGlide(const Yaml& layer, std::string_view key, Glide fallback = {}) {
    Glide glide;
    if (const Yaml* written = layer.Find(key)) {
        for (const Yaml& each : written->OneOrMany()) glide.Add(ReadFrequency(each));
    }
    return glide.IsEmpty() ? fallback : glide;
}

// Defaults come from a default Instrument, so they are kept in one place. Attack, release and
// resonance must be above 0 because the synthesiser divides by them; a decay of 0 is allowed and
// means none.
Instrument ReadInstrument(const Yaml& layer) {
    const Instrument usual;
    return {.wave = layer.Get("wave", usual.wave),
            .gain = layer.Float("gain", usual.gain),
            .attack = Positive(layer, "attack", usual.attack),
            .decay = layer.Float("decay", usual.decay),
            .release = Positive(layer, "release", usual.release),
            .lowpass = ReadGlide(layer, "lowpass"),
            .highpass = ReadGlide(layer, "highpass"),
            .bandpass = ReadGlide(layer, "bandpass"),
            .resonance = Positive(layer, "resonance", usual.resonance),
            .vibrato = layer.Get("vibrato", usual.vibrato),
            .tremolo = layer.Get("tremolo", usual.tremolo),
            .drive = layer.Float("drive", usual.drive)};
}

List<std::string> Pieces(std::string_view text, char separator) {
    List<std::string> pieces;
    for (const auto piece : std::views::split(text, separator)) {
        // Dropping empty pieces lets several spaces in a row count as one.
        if (!piece.empty()) pieces.emplace_back(piece.begin(), piece.end());
    }
    return pieces;
}

/// One pass through a layer's notes, from time 0.
struct Phrase {
    List<Note> notes;
    // Counts rests too, so a repetition waits for a rest at the end.
    float length = 0;
};

/// Reads "C4 E4:2 - G4+B4 | x": notes, lengths in steps, a rest, a chord, a bar line and the layer's own pitch.
Phrase ReadNotes(const Yaml& layer, const Glide& ownPitch, float beatSeconds) {
    const float stepSeconds = Positive(layer, "step", 1) * beatSeconds;
    const float transposition = std::exp2(layer.Float("transpose", 0) / 12);
    Phrase phrase;
    for (const Yaml& line : layer["notes"].OneOrMany()) {
        for (const std::string& word : Pieces(line.Text(), ' ')) {
            if (word == "|") continue;
            const List<std::string> parts = Pieces(word, ':');
            // At tempo 120 with a step of 0.5, a step lasts 0.25 seconds and "C4:2" takes 0.5.
            const float seconds = stepSeconds * (parts.Count() > 1 ? Yaml(parts[1], line.Where()).Float() : 1);
            if (!(seconds > 0)) line.Fail(fmt::format("\"{}\" takes no time", word));
            for (const std::string& name : Pieces(parts[0], '+')) {
                if (name == "-") continue;
                const Glide pitch =
                    name == "x" ? ownPitch : Glide{ReadFrequency(Yaml(name, line.Where())) * transposition};
                // The names of a chord share one start, as the phrase moves on only after the
                // loop. A written length changes how long a note sounds but not when the next
                // begins, so notes may overlap or leave gaps.
                phrase.notes.Add({phrase.length, Positive(layer, "length", seconds), pitch});
            }
            phrase.length += seconds;
        }
    }
    return phrase;
}

Phrase ReadPhrase(const Yaml& layer, float beatSeconds) {
    const Glide pitch = ReadGlide(layer, "pitch", {kConcertPitch});
    if (layer.Find("notes")) return ReadNotes(layer, pitch, beatSeconds);
    if (!layer.Find("length") && !layer.Find("decay")) layer.Fail("a layer needs a length, a decay or notes");
    const float length = Positive(layer, "length", layer.Float("decay", 0));
    return {{{0, length, pitch}}, length};
}

Yaml WithInheritedKeys(const Yaml& layer) {
    if (!layer.Find("like")) return layer;
    // The base is flattened first, then this layer's keys replace those it shares with it. `like`
    // has to go at the end, since AddLayer does not allow that key.
    Yaml whole = WithInheritedKeys(layer["like"]).At(layer.Where());
    for (const Yaml& member : layer.Members()) whole.Set(member.Key(), member, member.KeyPlace());
    return whole.Without("like");
}

void AddLayer(Recipe& recipe, const Yaml& written, float beatSeconds) {
    written.AllowKeys({"wave",     "gain",      "attack",  "decay",   "release", "lowpass",  "highpass",
                       "bandpass", "resonance", "vibrato", "tremolo", "drive",   "pitch",    "length",
                       "at",       "times",     "every",   "notes",   "step",    "transpose"});
    if (written.Float("at", 0) < 0) written["at"].Fail("a time cannot be negative");
    const Phrase phrase = ReadPhrase(written, beatSeconds);
    SoundLayer layer{ReadInstrument(written)};
    for (int round = 0; round < written.Int("times", 1); ++round) {
        // With `at` 1 and `every` 0.5, the rounds start at 1, 1.5 and 2 seconds. Without `every`
        // they follow each other directly.
        const float start =
            written.Float("at", 0) + static_cast<float>(round) * Positive(written, "every", phrase.length);
        for (const Note& note : phrase.notes) layer.notes.Add({start + note.start, note.length, note.pitch});
        recipe.length = Max(recipe.length, start + phrase.length);
    }
    recipe.layers.Add(std::move(layer));
}

}  // namespace

Recipe Recipe::Read(const Yaml& definition) {
    definition.AllowKeys({"layers", "tempo", "length", "loop", "reverb", "volume", "speed"});
    Recipe recipe;
    const float beatSeconds = 60 / Positive(definition, "tempo", 60);
    for (const Yaml& layer : definition["layers"].OneOrMany()) AddLayer(recipe, WithInheritedKeys(layer), beatSeconds);
    recipe.length = definition.Float("length", recipe.length);
    recipe.loop = definition.Bool("loop", recipe.loop);
    recipe.reverb = definition.Float("reverb", recipe.reverb);
    recipe.volume = Clamp01(definition.Float("volume", recipe.volume));
    recipe.speed = Positive(definition, "speed", recipe.speed);
    // Speed shortens the sound: a length of 400 at speed 2 lasts 200 seconds and passes.
    if (!(recipe.length > 0 && recipe.length / recipe.speed <= kLongestSound)) {
        definition.Fail(fmt::format("a sound must last between 0 and {} seconds", kLongestSound));
    }
    return recipe;
}

}  // namespace pack
