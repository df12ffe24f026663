#include "platform/audio/clip_synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>

namespace platform {
namespace {

constexpr double TAU = 2 * std::numbers::pi;
constexpr float SAMPLE_SECONDS = 1.0f / CLIP_SAMPLE_RATE;

size_t SampleCount(float seconds) {
    return static_cast<size_t>(std::lround(seconds * CLIP_SAMPLE_RATE));
}

// Frequency of a MIDI note number (69 is A4, 440 Hz).
float Note(float midi) {
    return 440.0f * std::exp2((midi - 69.0f) / 12.0f);
}

// One period of a sine, read at a 32-bit fixed-point phase (a full turn is 2^32) with linear
// interpolation: the music alone needs tens of millions of sine values, and start-up must stay
// quick. The phase wraps by itself as the integer overflows.
class SineTable {
  public:
    SineTable() {
        for (uint32_t i = 0; i <= SIZE; ++i)
            values_[i] = static_cast<float>(std::sin(TAU * i / SIZE));
    }
    float operator()(uint32_t phase) const {
        const uint32_t index = phase >> FRACTION_BITS;
        const float fraction = static_cast<float>(phase & FRACTION_MASK) * (1.0f / FRACTION_ONE);
        return values_[index] + (values_[index + 1] - values_[index]) * fraction;
    }
    // The phase step of a frequency.
    static uint32_t Step(float hz) {
        return static_cast<uint32_t>(static_cast<double>(hz) / CLIP_SAMPLE_RATE * 4294967296.0);
    }

  private:
    static constexpr uint32_t BITS = 12;
    static constexpr uint32_t SIZE = 1u << BITS;
    static constexpr uint32_t FRACTION_BITS = 32 - BITS;
    static constexpr uint32_t FRACTION_MASK = (1u << FRACTION_BITS) - 1;
    static constexpr float FRACTION_ONE = static_cast<float>(1u << FRACTION_BITS);
    std::array<float, SIZE + 1> values_{};
};

const SineTable SINE;

// Rises smoothly from 0 at sample 0 to 1 at sample `length` and stays there: a raised cosine,
// written as sin² of up to a quarter turn so that it reads the table too.
class Ramp {
  public:
    explicit Ramp(size_t length)
        : length_(length),
          turnsPerSample_(length > 0 ? 1073741824.0f / static_cast<float>(length) : 0) {}
    float operator()(size_t i) const {
        if (i >= length_)
            return 1.0f;
        const float rise = SINE(static_cast<uint32_t>(static_cast<float>(i) * turnsPerSample_));
        return rise * rise;
    }

  private:
    size_t length_;
    float turnsPerSample_;
};

struct Partial {
    float ratio;      // of the fundamental
    float amplitude;  // relative
};

constexpr std::initializer_list<Partial> PURE = {{1, 1}};
constexpr std::initializer_list<Partial> WARM = {{1, 1}, {2, 0.25f}, {3, 0.08f}};
constexpr std::initializer_list<Partial> PAD = {{1, 1}, {2, 0.2f}};
constexpr std::initializer_list<Partial> SOFT = {{1, 1}, {2, 0.15f}};
// Slightly inharmonic upper partials give a struck, glassy tone.
constexpr std::initializer_list<Partial> BELL = {{1, 1}, {2, 0.35f}, {2.76f, 0.2f}};

// One note. Its level rises over `attack`, falls by e every `decay` seconds (higher partials in
// proportion faster; no fall when 0) and fades to exactly zero over the last `release` seconds.
struct Tone {
    float start;
    float seconds;
    float frequency;
    float endFrequency = 0;  // glides there when set, evenly in pitch
    float amplitude = 1;
    float attack = 0.004f;
    float decay = 0;
    float release = 0.02f;
    std::initializer_list<Partial> partials = WARM;
};

// Adds the tone to `out`; with `wrap`, what passes the end continues at the start. All partials
// are summed in one pass so that the envelope is worked out once a sample.
void AddTone(std::vector<float>& out, const Tone& tone, bool wrap = false) {
    constexpr size_t MAX_PARTIALS = 4;
    const size_t begin = SampleCount(tone.start);
    const size_t length = SampleCount(tone.seconds);
    const Ramp attack(SampleCount(tone.attack));
    const Ramp release(SampleCount(tone.release));
    const float glide = tone.endFrequency > 0 ? std::log2(tone.endFrequency / tone.frequency) : 0;
    const size_t count = std::min(tone.partials.size(), MAX_PARTIALS);
    std::array<float, MAX_PARTIALS> level{}, fall{}, ratio{};
    std::array<uint32_t, MAX_PARTIALS> phase{}, step{};
    for (size_t k = 0; k < count; ++k) {
        const Partial& partial = tone.partials.begin()[k];
        ratio[k] = partial.ratio;
        step[k] = SineTable::Step(tone.frequency * partial.ratio);
        level[k] = tone.amplitude * partial.amplitude;
        fall[k] = tone.decay > 0 ? std::exp(-partial.ratio * SAMPLE_SECONDS / tone.decay) : 1.0f;
    }
    size_t at = begin;
    for (size_t i = 0; i < length; ++i, ++at) {
        if (at >= out.size()) {
            if (!wrap)
                return;
            at -= out.size();
        }
        if (glide != 0) {
            const float hz = tone.frequency *
                             std::exp2(glide * static_cast<float>(i) / static_cast<float>(length));
            for (size_t k = 0; k < count; ++k)
                step[k] = SineTable::Step(hz * ratio[k]);
        }
        float sum = 0;
        for (size_t k = 0; k < count; ++k) {
            sum += level[k] * SINE(phase[k]);
            level[k] *= fall[k];
            phase[k] += step[k];
        }
        out[at] += sum * attack(i) * release(length - 1 - i);
    }
}

// A band-pass filter (Chamberlin's state-variable form) whose centre may move every sample.
class BandPass {
  public:
    float operator()(float in, float centreHz) {
        const float f =
            2 * std::sin(static_cast<float>(std::numbers::pi) * centreHz * SAMPLE_SECONDS);
        const float high = in - low_ - DAMPING * band_;
        band_ += f * high;
        low_ += f * band_;
        return band_;
    }

  private:
    static constexpr float DAMPING = 0.8f;  // a broad, airy band
    float low_ = 0;
    float band_ = 0;
};

// A breath of noise through two band-pass stages whose centre sweeps up and back down; the
// second stage takes the hiss off the top.
void AddWhoosh(std::vector<float>& out, float lowHz, float highHz) {
    uint32_t noise = 0x9E3779B9u;  // a private generator: the game's seeded source stays untouched
    BandPass first, second;
    const size_t length = out.size();
    for (size_t i = 0; i < length; ++i) {
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        const float white = static_cast<float>(noise) / 2147483648.0f - 1.0f;
        const float t = static_cast<float>(i) / static_cast<float>(length);
        const float shape = std::sin(static_cast<float>(std::numbers::pi) * t);
        const float centre = lowHz + (highHz - lowHz) * shape * shape;
        out[i] += second(first(white, centre), centre) * shape * shape;
    }
}

// Scales the clip to the given peak and, for effects, fades both ends to silence.
SynthesizedClip Finish(std::string name, std::vector<float> samples, float peak,
                       bool loops = false) {
    float loudest = 0;
    for (const float sample : samples)
        loudest = std::max(loudest, std::abs(sample));
    const float gain = loudest > 0 ? peak / loudest : 0;
    const Ramp fadeIn(SampleCount(0.002f));
    const Ramp fadeOut(SampleCount(0.010f));
    const size_t length = samples.size();
    for (size_t i = 0; i < length; ++i) {
        samples[i] *= gain;
        if (!loops)
            samples[i] *= fadeIn(i) * fadeOut(length - 1 - i);
    }
    return {std::move(name), std::move(samples), loops};
}

std::vector<float> Silence(float seconds) {
    return std::vector<float>(SampleCount(seconds), 0.0f);
}

SynthesizedClip Click() {
    auto out = Silence(0.05f);
    AddTone(out, {.start = 0,
                  .seconds = 0.05f,
                  .frequency = 1500,
                  .endFrequency = 1150,
                  .attack = 0.001f,
                  .decay = 0.008f,
                  .partials = {{1, 1}, {2.3f, 0.3f}}});
    AddTone(out, {.start = 0,
                  .seconds = 0.05f,
                  .frequency = 190,
                  .endFrequency = 120,
                  .amplitude = 0.5f,
                  .attack = 0.001f,
                  .decay = 0.012f,
                  .partials = PURE});
    return Finish("Click", std::move(out), 0.7f);
}

SynthesizedClip TabChange() {
    auto out = Silence(0.09f);
    for (const auto& [at, hz] : {std::pair{0.0f, 950.0f}, std::pair{0.035f, 1250.0f}})
        AddTone(out, {.start = at,
                      .seconds = 0.05f,
                      .frequency = hz,
                      .endFrequency = hz * 0.85f,
                      .attack = 0.001f,
                      .decay = 0.01f,
                      .partials = SOFT});
    return Finish("TabChange", std::move(out), 0.55f);
}

SynthesizedClip Window() {
    auto out = Silence(0.34f);
    AddWhoosh(out, 300, 1800);
    return Finish("Window", std::move(out), 0.5f);
}

// A short rounded blip gliding a little in pitch: the sound of one step of a path.
SynthesizedClip Blip(std::string name, float midi, float glide, float peak) {
    auto out = Silence(0.17f);
    AddTone(out, {.start = 0,
                  .seconds = 0.17f,
                  .frequency = Note(midi),
                  .endFrequency = Note(midi) * glide,
                  .decay = 0.05f,
                  .release = 0.03f});
    return Finish(std::move(name), std::move(out), peak);
}

SynthesizedClip ChainUndo() {
    auto out = Silence(0.48f);
    const float notes[] = {79, 76, 74, 72, 67};
    for (size_t i = 0; i < std::size(notes); ++i)
        AddTone(out, {.start = 0.055f * static_cast<float>(i),
                      .seconds = 0.2f,
                      .frequency = Note(notes[i]),
                      .endFrequency = Note(notes[i]) * 0.95f,
                      .amplitude = 1.0f - 0.12f * static_cast<float>(i),
                      .decay = 0.06f,
                      .partials = SOFT});
    return Finish("ChainUndo", std::move(out), 0.6f);
}

// Struck notes one after another; each may ring past the next.
SynthesizedClip Chime(std::string name, std::initializer_list<float> notes, float spacing,
                      float seconds, float decay, float peak) {
    auto out = Silence(seconds);
    float at = 0, amplitude = 1;
    for (const float midi : notes) {
        AddTone(out, {.start = at,
                      .seconds = seconds - at,
                      .frequency = Note(midi),
                      .amplitude = amplitude,
                      .attack = 0.003f,
                      .decay = decay,
                      .release = 0.05f,
                      .partials = BELL});
        at += spacing;
        amplitude *= 0.85f;
    }
    return Finish(std::move(name), std::move(out), peak);
}

SynthesizedClip Teleport() {
    auto out = Silence(0.36f);
    AddTone(out, {.start = 0,
                  .seconds = 0.3f,
                  .frequency = 320,
                  .endFrequency = 1250,
                  .attack = 0.04f,
                  .release = 0.12f,
                  .partials = {{1, 1}, {1.5f, 0.3f}}});
    AddTone(out, {.start = 0.06f,
                  .seconds = 0.3f,
                  .frequency = 480,
                  .endFrequency = 1870,
                  .amplitude = 0.45f,
                  .attack = 0.04f,
                  .release = 0.15f,
                  .partials = PURE});
    return Finish("Teleport", std::move(out), 0.5f);
}

SynthesizedClip Win() {
    auto out = Silence(2.0f);
    const float notes[] = {72, 76, 79, 84};
    for (size_t i = 0; i < std::size(notes); ++i) {
        const float at = 0.1f * static_cast<float>(i);
        AddTone(out, {.start = at,
                      .seconds = 1.0f,
                      .frequency = Note(notes[i]),
                      .attack = 0.003f,
                      .decay = 0.35f,
                      .release = 0.1f,
                      .partials = BELL});
        AddTone(out, {.start = 0.45f,
                      .seconds = 1.55f,
                      .frequency = Note(notes[i] - 12),
                      .amplitude = 0.5f,
                      .attack = 0.08f,
                      .decay = 0.7f,
                      .release = 0.4f});
    }
    return Finish("Win", std::move(out), 0.7f);
}

// Eight chords of four seconds (32 s), each a warm pad over a soft bass with a few bell notes
// above; the second half answers the first with its own melody and rhythm, so the loop does not
// wear thin. Every note is written modulo the loop's length, so the last chord's tail rings into
// the first.
SynthesizedClip Music() {
    struct Chord {
        float bass;
        std::array<float, 4> pad;
        std::array<float, 5> bells;
    };
    constexpr Chord CHORDS[] = {
        {48, {55, 64, 67, 71}, {76, 79, 83, 79, 72}},  // C major seven
        {45, {57, 64, 67, 72}, {76, 72, 69, 72, 79}},  // A minor seven
        {41, {57, 60, 64, 69}, {77, 76, 72, 69, 72}},  // F major seven
        {43, {55, 62, 67, 71}, {74, 71, 67, 74, 79}},  // G with an added sixth
        {40, {55, 62, 64, 71}, {71, 74, 76, 79, 76}},  // E minor seven
        {45, {55, 60, 64, 69}, {72, 76, 79, 76, 72}},  // A minor seven
        {38, {57, 62, 65, 72}, {74, 77, 81, 77, 74}},  // D minor seven
        {43, {55, 60, 62, 67}, {79, 74, 72, 71, 74}},  // G, suspended, leading home
    };
    constexpr float CHORD_SECONDS = 4.0f;
    constexpr std::array<float, 5> FIRST_HALF_TIMES = {0.0f, 1.0f, 1.5f, 2.5f, 3.0f};
    constexpr std::array<float, 5> SECOND_HALF_TIMES = {0.0f, 0.5f, 1.5f, 2.0f, 3.0f};
    auto out = Silence(CHORD_SECONDS * static_cast<float>(std::size(CHORDS)));
    for (size_t c = 0; c < std::size(CHORDS); ++c) {
        const Chord& chord = CHORDS[c];
        const float start = CHORD_SECONDS * static_cast<float>(c);
        const auto& bellTimes = c < std::size(CHORDS) / 2 ? FIRST_HALF_TIMES : SECOND_HALF_TIMES;
        AddTone(out,
                {.start = start,
                 .seconds = 5.0f,
                 .frequency = Note(chord.bass),
                 .amplitude = 0.5f,
                 .attack = 0.3f,
                 .decay = 3.0f,
                 .release = 1.0f,
                 .partials = SOFT},
                true);
        for (const float midi : chord.pad)
            for (const float detune : {0.998f, 1.002f})  // two voices a hair apart: a slow shimmer
                AddTone(out,
                        {.start = start,
                         .seconds = 6.0f,
                         .frequency = Note(midi) * detune,
                         .amplitude = 0.16f,
                         .attack = 1.5f,
                         .release = 2.0f,
                         .partials = PAD},
                        true);
        for (size_t b = 0; b < bellTimes.size(); ++b)
            AddTone(out,
                    {.start = start + bellTimes[b],
                     .seconds = 2.5f,
                     .frequency = Note(chord.bells[b]),
                     .amplitude = b == 0 ? 0.22f : 0.15f,
                     .attack = 0.004f,
                     .decay = 0.7f,
                     .release = 0.4f,
                     .partials = BELL},
                    true);
    }
    return Finish(std::string(MUSIC_CLIP), std::move(out), 0.5f, true);
}

}  // namespace

std::vector<SynthesizedClip> SynthesizeClips() {
    std::vector<SynthesizedClip> clips;
    clips.push_back(Click());
    clips.push_back(TabChange());
    clips.push_back(Window());
    const float moves[] = {72, 74, 76, 79, 81};  // C major pentatonic
    for (size_t i = 0; i < std::size(moves); ++i)
        clips.push_back(Blip("Move" + std::to_string(i), moves[i], 1.03f, 0.6f));
    const float undos[] = {67, 64, 62};
    for (size_t i = 0; i < std::size(undos); ++i)
        clips.push_back(Blip("Undo" + std::to_string(i), undos[i], 0.92f, 0.5f));
    clips.push_back(ChainUndo());
    clips.push_back(Chime("Destination", {76, 83}, 0.09f, 0.6f, 0.25f, 0.6f));
    clips.push_back(Chime("Star", {84, 88, 91, 96}, 0.05f, 0.75f, 0.3f, 0.6f));
    clips.push_back(Teleport());
    clips.push_back(Win());
    const float stars[] = {79, 84, 88};
    for (size_t i = 0; i < std::size(stars); ++i)
        clips.push_back(Chime("ResultStar" + std::to_string(i), {stars[i], stars[i] + 12}, 0.06f,
                              0.8f, 0.35f, 0.6f));
    clips.push_back(Music());
    return clips;
}

}  // namespace platform
