/*
 * Renders a Recipe into 16-bit samples. MixNote adds each note to one shared float buffer: an
 * oscillator runs through the filters in turn, then the drive, then the envelope. Reverb works on
 * the finished mix, SettleEnd deals with what rings on past the recipe's length, and only then is
 * the peak scaled to the volume. One random stream with a fixed seed serves all notes in order, so
 * adding or moving a noisy note changes the noise of those after it.
 */
#include "apps/pack/sounds/Synthesiser.h"

namespace pack {

using namespace engine;

namespace {

using Signal = std::vector<float>;

constexpr float kTurn = 2 * kPi;
/// Pitch and filters change slowly, so they are worked out once in so many samples.
constexpr size_t kControlPeriod = 16;
constexpr float kInaudible = 0.002f;

// Moves by equal ratios, which the ear hears as an even glide: halfway from 100 to 400 hertz is
// 200, not 250. Past the end the last value holds. The glide must not be empty.
float Along(const Glide& glide, float share) {
    const int last = glide.Count() - 1;
    const float place = Clamp01(share) * static_cast<float>(last);
    const int index = static_cast<int>(place);
    return glide[index] * std::pow(glide[Min(index + 1, last)] / glide[index], place - static_cast<float>(index));
}

/// A two-pole filter whose frequency can move while it runs.
class Filter {
public:
    enum class Pass { Low, High, Band };

    Filter(Pass pass, const Glide& glide, float resonance) : pass_(pass), glide_(glide), damping_(1 / resonance) {}

    // The tangent grows without bound towards half the sample rate, so the cutoff stops at 0.48 of
    // it. The gain is 0 until the first call, so this must come before Process.
    void Tune(float share, float rate) { gain_ = std::tan(kPi * Min(Along(glide_, share) / rate, 0.48f)); }

    float Process(float input) {
        // Solves for the high-pass output with this sample's own feedback included, which keeps
        // the filter steady while its cutoff moves. band_ and low_ carry the state to the next
        // sample.
        const float high = (input - (damping_ + gain_) * band_ - low_) / (1 + gain_ * (damping_ + gain_));
        const float band = gain_ * high + band_;
        const float low = gain_ * band + low_;
        band_ = gain_ * high + band;
        low_ = gain_ * band + low;
        return pass_ == Pass::Low ? low : pass_ == Pass::High ? high : band;
    }

private:
    Pass pass_;
    Glide glide_;
    float damping_;
    float gain_ = 0, band_ = 0, low_ = 0;
};

class Oscillator {
public:
    Oscillator(Wave wave, RandomStream& chance) : wave_(wave), chance_(chance) {}

    /// `step` is the cycles to a sample.
    float Next(float step, float seconds) {
        cycles_ += step;
        const float phase = Phase(1);
        switch (wave_) {
            case Wave::Sine: return std::sin(kTurn * phase);
            case Wave::Triangle: return 4 * Abs(phase - 0.5f) - 1;
            // Two saws half a cycle apart differ by a constant: at phase 0.25 that is -0.5 - 0.5 =
            // -1, at 0.75 it is 1. Both edges get the rounding of Saw.
            case Wave::Square: return Saw(phase, step) - Saw(phase + (phase < 0.5f ? 0.5f : -0.5f), step);
            case Wave::Saw: return Saw(phase, step);
            case Wave::Noise: return chance_.Range(-1.0f, 1.0f);
            case Wave::Pluck: return String(step);
            case Wave::Bell: return Bell(step, seconds);
        }
        return 0;
    }

private:
    float Phase(double multiple) const {
        return static_cast<float>(cycles_ * multiple - std::floor(cycles_ * multiple));
    }

    /// The jump is rounded over two samples, or high notes would alias.
    static float Saw(float phase, float step) {
        const float afterJump = Max(0, 1 - phase / step);
        const float beforeJump = Max(0, 1 - (1 - phase) / step);
        return 2 * phase - 1 + afterJump * afterJump - beforeJump * beforeJump;
    }

    /// A period of noise that circles through a slight blur, and so loses its overtones as a string does.
    float String(float step) {
        // Averaging two samples adds half a sample to the way round.
        const float delay = Max(1, 1 / step - 0.5f);
        const auto whole = static_cast<size_t>(delay);
        const auto ago = [&](size_t count) { return string_[string_.size() - count]; };
        // Fills the first period with part saw, part noise. The two extra samples are there
        // because the blur below reads back as far as whole + 2.
        if (string_.size() < whole + 2)
            return string_.emplace_back(0.6f * Saw(Phase(1), step) + chance_.Range(-0.4f, 0.4f));
        // At a step of 0.01 the delay is 99.5, so the blur averages the points 99.5 and 100.5
        // samples back. Their middle is 100, exactly one period.
        const float part = delay - static_cast<float>(whole);
        return string_.emplace_back(
            (Lerp(ago(whole), ago(whole + 1), part) + Lerp(ago(whole + 1), ago(whole + 2), part)) / 2);
    }

    /// The partials of a struck bar, of which the higher die first.
    float Bell(float step, float seconds) const {
        float sum = 0;
        for (const float multiple : {1.0f, 2.76f, 5.4f, 8.93f}) {
            // A partial at half the sample rate or above would alias. The multiples rise, so the
            // rest can be skipped too.
            if (step * multiple >= 0.5f) break;
            sum += std::sin(kTurn * Phase(multiple)) * std::exp(-2 * (multiple - 1) * seconds) / (1 + multiple / 2);
        }
        return sum;
    }

    Wave wave_;
    RandomStream& chance_;
    // Not wrapped at whole cycles, because a bell partial at 2.76 times the pitch would then jump.
    // Double precision keeps the fraction fine as the count grows.
    double cycles_ = 0;
    Signal string_;
};

float Envelope(const Instrument& instrument, float length, float seconds) {
    // The release starts at the note's length, so with a length of 0.5 and a release of 0.1 the
    // level is half at 0.55 seconds.
    float level = Min(seconds / instrument.attack, 1) * Clamp01(1 - (seconds - length) / instrument.release);
    if (instrument.decay > 0) level *= std::exp(-3 * Max(0, seconds - instrument.attack) / instrument.decay);
    if (instrument.tremolo.y > 0)
        level *= 1 - instrument.tremolo.y * (1 - std::cos(kTurn * instrument.tremolo.x * seconds)) / 2;
    return level * instrument.gain;
}

std::vector<Filter> FiltersOf(const Instrument& instrument) {
    std::vector<Filter> filters;
    const auto add = [&](Filter::Pass pass, const Glide& glide) {
        if (!glide.IsEmpty()) filters.emplace_back(pass, glide, instrument.resonance);
    };
    add(Filter::Pass::Low, instrument.lowpass);
    add(Filter::Pass::High, instrument.highpass);
    add(Filter::Pass::Band, instrument.bandpass);
    return filters;
}

void MixNote(Signal& mix, const Instrument& instrument, const Note& note, float rate, RandomStream& chance) {
    const auto first = static_cast<size_t>(note.start * rate);
    // Covers the release as well, at the end of which the envelope reaches 0 and the note stops
    // without a click.
    const auto count = static_cast<size_t>((note.length + instrument.release) * rate);
    mix.resize(Max(mix.size(), first + count));

    Oscillator oscillator(instrument.wave, chance);
    std::vector<Filter> filters = FiltersOf(instrument);
    float step = 0;
    for (size_t index = 0; index < count; ++index) {
        const float seconds = static_cast<float>(index) / rate;
        if (index % kControlPeriod == 0) {
            const float semitones = instrument.vibrato.y * std::sin(kTurn * instrument.vibrato.x * seconds);
            // Kept below half a cycle a sample, the highest pitch that samples can hold.
            step = Min(Along(note.pitch, seconds / note.length) * std::exp2(semitones / 12) / rate, 0.49f);
            for (Filter& filter : filters) filter.Tune(seconds / note.length, rate);
        }
        float sample = oscillator.Next(step, seconds);
        for (Filter& filter : filters) sample = filter.Process(sample);
        if (instrument.drive > 0) sample = std::tanh(sample * (1 + instrument.drive));
        mix[first + index] += sample * Envelope(instrument, note.length, seconds);
    }
}

/// Echoes of unrelated lengths that dull as they repeat, smeared by two all-pass stages.
void AddReverb(Signal& mix, float amount) {
    constexpr float kFeedback = 0.84f;
    constexpr float kBrightness = 0.6f;
    constexpr size_t kTail = 2 * kSampleRate;
    mix.resize(mix.size() + kTail);

    Signal wet(mix.size());
    for (const size_t delay : {617, 709, 811, 887, 971, 1049}) {
        Signal line(delay);
        float dulled = 0;
        for (size_t index = 0; index < mix.size(); ++index) {
            // Still holds what was written `delay` samples ago, so it must be read before it is
            // replaced below.
            float& slot = line[index % delay];
            wet[index] += slot;
            // Smooths the echo inside the loop, so each time round loses more of the highs.
            dulled += (slot - dulled) * kBrightness;
            slot = mix[index] + dulled * kFeedback;
        }
    }
    for (const size_t delay : {127, 41}) {
        Signal line(delay);
        for (size_t index = 0; index < wet.size(); ++index) {
            const float delayed = line[index % delay];
            line[index % delay] = wet[index] + delayed / 2;
            wet[index] = delayed - line[index % delay] / 2;
        }
    }
    for (size_t index = 0; index < mix.size(); ++index) mix[index] += wet[index] * amount / 4;
}

float PeakOf(const Signal& signal) {
    float peak = 0;
    for (const float sample : signal) peak = Max(peak, Abs(sample));
    return peak;
}

void SettleEnd(Signal& mix, size_t length, bool loop) {
    const float floor = PeakOf(mix) * kInaudible;
    // A loop folds its whole tail back onto its start, so that the ringing carries over the seam:
    // with a length of 10, sample 23 is added to sample 3. Otherwise only the quiet end is
    // dropped, up to the first audible sample and never below the length.
    while (mix.size() > length && (loop || Abs(mix.back()) < floor)) {
        if (loop) mix[(mix.size() - 1) % length] += mix.back();
        mix.pop_back();
    }
}

}  // namespace

std::vector<int16_t> Synthesise(const Recipe& recipe) {
    // Rendered for another rate than it is played at, a sound changes speed and pitch together.
    const float rate = kSampleRate / recipe.speed;
    // At speed 2, three seconds give 36,000 samples, which play in 1.5. At least one sample is
    // kept, as SettleEnd takes a remainder by this length.
    const auto length = static_cast<size_t>(Max(1, RoundToInt(recipe.length * rate)));
    Signal mix(length);
    RandomStream chance(1);
    for (const SoundLayer& layer : recipe.layers) {
        for (const Note& note : layer.notes) MixNote(mix, layer.instrument, note, rate, chance);
    }
    if (recipe.reverb > 0) AddReverb(mix, recipe.reverb);
    SettleEnd(mix, length, recipe.loop);

    // Measured after the tail is folded in, which can raise the peak. Silence gets a scale of 0
    // instead of a division by 0.
    const float peak = PeakOf(mix);
    const float scale = peak > 0 ? recipe.volume * std::numeric_limits<int16_t>::max() / peak : 0;
    std::vector<int16_t> samples;
    samples.reserve(mix.size());
    for (const float sample : mix) samples.push_back(static_cast<int16_t>(sample * scale));
    return samples;
}

}  // namespace pack
