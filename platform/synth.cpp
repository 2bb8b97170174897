// Clip generator: a small voice renderer (oscillator, envelope, glide, filters) driven by effect recipes
// and by tracker-style song patterns written as scale degrees.
#include "platform/synth.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string_view>

namespace arcade {
namespace {

// Every clip is rendered at this sample rate, and all times and frequencies in the renderer turn
// into per-sample steps through it.
constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
// Upper limit on the length asked for in a parametric name, checked by playableSeconds; effects
// and songs take their length from their own tables.
constexpr double kMaxSeconds = 60;

// Per-clip noise source, so every clip comes out the same on every run.
class Lcg {
public:
  // A seed of 0 is replaced by 1, so those two seeds give the same sequence.
  explicit Lcg(uint32_t seed) : state_(seed ? seed : 1u) {}
  float next() {  // uniform in [-1, 1)
    // Unsigned arithmetic wraps modulo 2^32, which is the generator's modulus.
    state_ = state_ * 1664525u + 1013904223u;
    // Dropping the low 8 bits leaves 24, which a float holds exactly. State 0 maps to -1, and the
    // largest value, 16777215, lands just under 1.
    return float(state_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
  }

private:
  uint32_t state_;
};

// 32-bit FNV-1a hash of the name. It depends on the bytes alone, so a clip's noise follows its
// spelling; the uint8_t cast makes the result the same whether char is signed or not.
uint32_t seedFor(std::string_view name) {
  uint32_t h = 2166136261u;
  for (char c : name) h = (h ^ uint8_t(c)) * 16777619u;
  return h;
}

// Takes a phase in cycles, not radians, and accepts values below 0 or above 1. The table is filled
// on first use and read with linear interpolation.
float sine(double cycles) {
  constexpr int kSize = 4096;
  // One entry more than kSize, so that table[i + 1] is still valid when i is 4095.
  static const std::array<float, kSize + 1> table = [] {
    std::array<float, kSize + 1> t{};
    for (int i = 0; i <= kSize; ++i) t[i] = float(std::sin(2 * kPi * i / kSize));
    return t;
  }();
  const double x = cycles * kSize;
  int64_t whole = int64_t(x);
  // The cast truncates towards zero, so negative positions that aren't whole need one more step
  // down to become a floor; otherwise f would be negative.
  if (double(whole) > x) --whole;
  // The mask works as a modulo because kSize is a power of two, and it also wraps negatives: -0.25
  // cycles gives whole = -1024, which masks to 3072, three quarters of the way round, where the
  // sine is -1.
  const size_t i = size_t(whole & (kSize - 1));
  const float f = float(x - double(whole));
  return table[i] + (table[i + 1] - table[i]) * f;
}

// Equal temperament around note 69 at 440 Hz: each 12 notes double the frequency, so 81 gives 880
// Hz.
double midiHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

enum class Wave { Sine, Triangle, Square, Saw, Noise, Bell };

// How a note sounds, apart from its pitch and timing. The recipes use designated initializers,
// which must follow declaration order, so moving a field here breaks them; fields they leave out
// keep these defaults.
struct Voice {
  Wave wave = Wave::Square;
  // Effects and songs are normalized after mixing, so there volume sets only the balance between
  // the voices of one clip, not its final loudness.
  float volume = 0.3f;
  float attack = 0.005f;  // seconds to full level
  float decay = 0.2f;     // seconds for the level to fall by 1/e towards sustain
  float sustain = 0.6f;   // level held until the note ends
  float release = 0.05f;  // seconds from the note's end to silence
  float duty = 0.5f;      // Square: share of the cycle spent high
  float vibratoHz = 0, vibratoSemitones = 0;
  float lowpassHz = 0, highpassHz = 0;  // 0: off
  float bellRatio = 0, bellIndex = 0;   // Bell: modulator/carrier ratio and depth (in cycles)
};

struct Note {
  double start = 0;   // seconds
  double length = 0;  // seconds held before the release
  double hz = 440;    // Noise: rate at which a new random value is drawn
  double endHz = 0;   // glide target over the held part; 0: steady
  float velocity = 1;
};

// A buffer that voices are added into. With a loop length, sound past the end wraps to the start,
// so a looping clip has no seam.
class Mix {
public:
  // A loop length of 0 means a plain mix: the buffer starts empty and play() grows it. Otherwise
  // the buffer has its final size from the start.
  explicit Mix(uint32_t seed, size_t loopSamples = 0) : noise_(seed), loop_(loopSamples), out_(loopSamples) {}

  void play(const Voice& v, const Note& n);
  // Moves the buffer out, so this must be the last call on a mix; a looping play() afterwards
  // would write into a buffer that is no longer there.
  std::vector<float> take() { return std::move(out_); }

private:
  // Shared by all notes of the mix. Each play() draws from it, even for tonal waves, so adding,
  // reordering or retuning notes changes the noise in the notes that follow.
  Lcg noise_;
  size_t loop_;
  std::vector<float> out_;
};

// Smoothing factor of a one-pole filter with the given cutoff: 1400 Hz gives about 0.18, so the
// filter state moves 18% of the way to its input each sample. 0 tells play() to skip the filter.
float onePole(float hz) { return hz > 0 ? float(1 - std::exp(-2 * kPi * hz / kRate)) : 0.0f; }

// Renders one note sample by sample: envelope, oscillator, filters, then adding into the buffer.
// Notes overlap freely because samples are summed, never overwritten.
void Mix::play(const Voice& v, const Note& n) {
  const long first = std::lround(n.start * kRate);
  // At least one held sample, so the glide exponent below doesn't divide by zero and releaseFrom
  // is set before the release begins.
  const long held = std::max(1L, std::lround(n.length * kRate));
  const long tail = std::lround(v.release * kRate);
  const long count = held + tail;
  if (first < 0) return;
  // Only grows the buffer. Samples already mixed stay, and the new ones start at zero, so notes
  // can be played in any time order.
  if (!loop_ && out_.size() < size_t(first + count)) out_.resize(size_t(first + count));

  const double attackStep = v.attack > 0 ? 1.0 / (v.attack * kRate) : 1.0;
  // Per-sample factor that shrinks the gap to sustain to 1/e after `decay` seconds. With decay 0
  // the factor is 0, so the level drops to sustain one sample after the peak.
  const double decayMul = v.decay > 0 ? std::exp(-1.0 / (v.decay * kRate)) : 0.0;
  // Equal ratios per sample make the glide even in pitch rather than in hertz. For "jump", 260 to
  // 620 Hz over 9702 samples, hz grows by a factor of about 1.00009 each sample. n.hz must not be
  // 0 when a glide is set.
  const double glide = n.endHz > 0 ? std::pow(n.endHz / n.hz, 1.0 / double(held)) : 1.0;
  const double vibratoStep = v.vibratoHz / kRate;
  // Small-angle form of the semitone ratio, saving a pow per sample: 0.8 semitones gives 0.046, a
  // swing of 4.6% either way, where the exact upward ratio is 1.047.
  const double vibratoDepth = v.vibratoSemitones * std::log(2.0) / 12.0;
  const float lowA = onePole(v.lowpassHz), highA = onePole(v.highpassHz);
  const float gain = v.volume * n.velocity;

  // A start beyond the loop's end folds back: in a 44100-sample loop, a note at sample 50000
  // begins at 5900.
  size_t at = loop_ ? size_t(first) % loop_ : size_t(first);
  double hz = n.hz, phase = 0, modPhase = 0, vibratoPhase = 0;
  double level = v.attack > 0 ? 0.0 : 1.0, gap = 1, releaseFrom = 0;
  float noise = noise_.next(), low = 0, drift = 0;
  for (long i = 0; i < count; ++i) {
    double env;
    if (i < held) {
      // Attack climbs in a straight line. Once the level reaches 1 it stays there, and the other
      // branch takes over with gap still 1, so the peak passes into the decay without a step.
      if (level < 1) {
        level = std::min(1.0, level + attackStep);
        env = level;
      } else {
        env = v.sustain + (1 - v.sustain) * gap;
        gap *= decayMul;
      }
      // Remembers the last held level, so a note released during its attack or decay fades from
      // where it was instead of jumping.
      releaseFrom = env;
    } else {
      // Reached only when tail is above 0, since otherwise count equals held; that keeps the
      // division valid.
      env = releaseFrom * (1.0 - double(i - held) / double(tail));
    }

    float s = 0;
    switch (v.wave) {
      case Wave::Sine: s = sine(phase); break;
      // Starts at 1, crosses 0 at a quarter cycle and reaches -1 at the half.
      case Wave::Triangle: s = float(4 * std::abs(phase - 0.5) - 1); break;
      case Wave::Square: s = phase < v.duty ? 1.0f : -1.0f; break;
      case Wave::Saw: s = float(2 * phase - 1); break;
      // Holds the current random value until the phase next wraps, so a low hz gives a coarse
      // rumble and a high one a bright hiss.
      case Wave::Noise: s = noise; break;
      // Phase modulation: one sine shifts the phase of another. The depth follows the envelope, so
      // the tone is brightest at the peak and turns into a plain sine as it fades.
      case Wave::Bell: s = sine(phase + v.bellIndex * env * sine(modPhase)); break;
    }
    if (lowA > 0) {
      // `low` trails the input and its lag removes the highs. The state belongs to this note and
      // starts at 0.
      low += lowA * (s - low);
      s = low;
    }
    if (highA > 0) {
      // `drift` is a low-passed copy of the signal; taking it away leaves the highs. With both
      // filters on, this one works on the low-passed result.
      drift += highA * (s - drift);
      s -= drift;
    }

    out_[at] += s * float(env) * gain;
    // A note longer than the loop goes round again and adds to its own earlier samples.
    if (++at == out_.size()) at = 0;  // only a loop wraps: a plain mix was sized to fit

    const double f = vibratoDepth != 0 ? hz * (1 + vibratoDepth * sine(vibratoPhase)) : hz;
    // The phase advances by cycles per sample, so changes of hz from glide or vibrato bend the
    // wave without a break.
    phase += f / kRate;
    if (phase >= 1) {
      // Removes all whole cycles, not just one, so the phase is back in [0, 1) even when f exceeds
      // the sample rate.
      phase -= double(int64_t(phase));
      // One draw per wrap. At hz = kRate the phase wraps on every sample, giving full-band noise;
      // at 400 Hz each value lasts about 110 samples.
      noise = noise_.next();
    }
    // Uses the vibrato-bent f, so the modulator keeps its ratio to the carrier. It isn't wrapped
    // here because sine() reduces it.
    modPhase += f * v.bellRatio / kRate;
    vibratoPhase += vibratoStep;
    // The pitch stops moving at the end of the held part, and the release stays at endHz.
    if (i < held) hz *= glide;
  }
}

// Scales in both directions, so quiet clips are raised to the peak as well as loud ones lowered.
void normalize(std::vector<float>& samples, float peak) {
  float top = 0;
  for (float s : samples) top = std::max(top, std::abs(s));
  // Silent or empty input is left alone, which avoids dividing by zero.
  if (top <= 0) return;
  const float k = peak / top;
  for (float& s : samples) s *= k;
}

// Two fading repeats, `delay` samples apart, wrapping around the loop.
void echo(std::vector<float>& samples, size_t delay, float level) {
  // Reading from an untouched copy keeps this to two repeats; reading `samples` would feed echoes
  // back into themselves.
  const std::vector<float> dry = samples;
  const size_t n = dry.size();
  if (n == 0) return;
  for (size_t i = 0; i < n; ++i) {
    // Adding n before subtracting keeps the unsigned index from going below zero, and the inner %
    // allows delays longer than the loop. With n = 10, delay = 3 and i = 1, it reads samples 8 and
    // 5. At level 0.35 the second repeat has 0.1225 of the original level.
    samples[i] += level * dry[(i + n - delay % n) % n] + level * level * dry[(i + n - (2 * delay) % n) % n];
  }
}

// ---- Voices -------------------------------------------------------------------------------------------

const Voice kSquareLead{.wave = Wave::Square, .volume = 0.22f, .decay = 0.25f, .sustain = 0.55f};
const Voice kPulseLead{.wave = Wave::Square, .volume = 0.22f, .decay = 0.2f, .sustain = 0.5f, .duty = 0.25f};
const Voice kThinLead{.wave = Wave::Square, .volume = 0.2f, .decay = 0.1f, .sustain = 0.45f, .duty = 0.125f};
const Voice kSoftSquareLead{.wave = Wave::Square, .volume = 0.3f, .decay = 0.3f, .sustain = 0.6f,
                            .release = 0.08f, .lowpassHz = 1400};
// Also played by the "win" effect, so a change here is heard in more than the songs.
const Voice kTriangleLead{.wave = Wave::Triangle, .volume = 0.45f, .attack = 0.01f, .decay = 0.3f,
                          .sustain = 0.7f, .release = 0.08f, .vibratoHz = 5.5f, .vibratoSemitones = 0.2f};
const Voice kFluteLead{.wave = Wave::Sine, .volume = 0.45f, .attack = 0.04f, .decay = 0.4f, .sustain = 0.8f,
                       .release = 0.12f, .vibratoHz = 5, .vibratoSemitones = 0.25f};
const Voice kSawLead{.wave = Wave::Saw, .volume = 0.25f, .attack = 0.01f, .decay = 0.3f, .sustain = 0.6f,
                     .release = 0.1f, .vibratoHz = 6, .vibratoSemitones = 0.12f, .lowpassHz = 2600};
// With sustain 0 the note dies away on its own, so a long hold in a pattern makes it ring out
// rather than stay level.
const Voice kBellLead{.wave = Wave::Bell, .volume = 0.4f, .attack = 0.002f, .decay = 0.45f, .sustain = 0,
                      .release = 0.3f, .bellRatio = 3.5f, .bellIndex = 0.35f};
const Voice kGlassLead{.wave = Wave::Bell, .volume = 0.35f, .attack = 0.002f, .decay = 0.7f, .sustain = 0,
                       .release = 0.5f, .bellRatio = 7.01f, .bellIndex = 0.2f};

const Voice kTriangleBass{.wave = Wave::Triangle, .volume = 0.55f, .decay = 0.3f, .sustain = 0.7f};
const Voice kSquareBass{.wave = Wave::Square, .volume = 0.3f, .decay = 0.2f, .sustain = 0.6f, .lowpassHz = 700};
const Voice kSawBass{.wave = Wave::Saw, .volume = 0.35f, .decay = 0.15f, .sustain = 0.5f, .lowpassHz = 900};
const Voice kPluckBass{.wave = Wave::Saw, .volume = 0.45f, .attack = 0.002f, .decay = 0.08f, .sustain = 0.15f,
                       .release = 0.04f, .lowpassHz = 1200};
const Voice kSineBass{.wave = Wave::Sine, .volume = 0.6f, .attack = 0.02f, .decay = 0.6f, .sustain = 0.6f,
                      .release = 0.3f};

// The thump comes from the pitch drop that playDrums gives it, as the voice itself is a plain
// decaying sine.
const Voice kKick{.wave = Wave::Sine, .volume = 0.8f, .attack = 0.001f, .decay = 0.1f, .sustain = 0,
                  .release = 0.02f};
const Voice kSnare{.wave = Wave::Noise, .volume = 0.35f, .attack = 0.001f, .decay = 0.07f, .sustain = 0,
                   .release = 0.03f, .highpassHz = 900};
const Voice kSnareBody{.wave = Wave::Triangle, .volume = 0.3f, .attack = 0.001f, .decay = 0.05f, .sustain = 0};
const Voice kHat{.wave = Wave::Noise, .volume = 0.15f, .attack = 0.001f, .decay = 0.02f, .sustain = 0,
                 .release = 0.01f, .highpassHz = 6000};
const Voice kOpenHat{.wave = Wave::Noise, .volume = 0.12f, .attack = 0.001f, .decay = 0.12f, .sustain = 0,
                     .release = 0.05f, .highpassHz = 5000};

// ---- Effects ------------------------------------------------------------------------------------------

// Notes `gap` seconds apart, each held for `length`.
void arpeggio(Mix& m, const Voice& v, double start, double gap, std::initializer_list<int> notes,
              double length, float velocity = 1) {
  for (int note : notes) {
    m.play(v, {.start = start, .length = length, .hz = midiHz(note), .velocity = velocity});
    start += gap;
  }
}

// A recipe is a captureless lambda, which converts to a plain function pointer; it gets a fresh
// mix and may only add notes to it.
struct Effect {
  const char* name;
  void (*make)(Mix&);
  double loopSeconds = 0;  // >0: a seamless loop of this length
};

// Names are matched exactly. Effects are looked up before songs, so a song sharing one of these
// names could not be reached.
const Effect kEffects[] = {
    {"coin",
     [](Mix& m) {
       const Voice v{.wave = Wave::Square, .volume = 0.3f, .attack = 0.001f, .decay = 0.12f, .sustain = 0.3f};
       m.play(v, {.start = 0, .length = 0.07, .hz = midiHz(83)});
       // Starts as the first note's hold ends, so that note's release sounds underneath.
       m.play(v, {.start = 0.07, .length = 0.3, .hz = midiHz(88)});
     }},
    {"click",
     [](Mix& m) {
       m.play({.wave = Wave::Sine, .volume = 0.6f, .attack = 0.0005f, .decay = 0.006f, .sustain = 0,
               .release = 0.005f},
              {.start = 0, .length = 0.015, .hz = 1800, .endHz = 900});
       // Adds a short noise tick to the falling sine.
       m.play({.wave = Wave::Noise, .volume = 0.3f, .attack = 0.0005f, .decay = 0.003f, .sustain = 0,
               .release = 0.002f, .highpassHz = 3000},
              {.start = 0, .length = 0.006, .hz = kRate});
     }},
    {"jump",
     [](Mix& m) {
       m.play({.wave = Wave::Square, .volume = 0.3f, .decay = 0.2f, .sustain = 0.5f, .release = 0.06f},
              {.start = 0, .length = 0.22, .hz = 260, .endHz = 620});
     }},
    {"hit",
     [](Mix& m) {
       m.play({.wave = Wave::Noise, .volume = 0.5f, .attack = 0.001f, .decay = 0.04f, .sustain = 0, .release = 0.03f},
              {.start = 0, .length = 0.09, .hz = 9000});
       m.play({.wave = Wave::Sine, .volume = 0.7f, .attack = 0.001f, .decay = 0.06f, .sustain = 0, .release = 0.03f},
              {.start = 0, .length = 0.12, .hz = 180, .endHz = 60});
     }},
    {"damage",
     [](Mix& m) {
       m.play({.wave = Wave::Saw, .volume = 0.4f, .decay = 0.25f, .sustain = 0.4f, .release = 0.08f,
               .vibratoHz = 18, .vibratoSemitones = 0.8f, .lowpassHz = 3000},
              {.start = 0, .length = 0.35, .hz = 420, .endHz = 110});
       m.play({.wave = Wave::Noise, .volume = 0.25f, .attack = 0.001f, .decay = 0.05f, .sustain = 0},
              {.start = 0, .length = 0.08, .hz = 4000});
     }},
    {"pickup",
     [](Mix& m) {
       const Voice v{.wave = Wave::Triangle, .volume = 0.5f, .attack = 0.002f, .decay = 0.1f, .sustain = 0.4f};
       arpeggio(m, v, 0, 0.05, {72, 76, 79}, 0.05);
       // Continues the arpeggio's spacing, three notes at 0.05 s, and holds longer as the final
       // note.
       m.play(v, {.start = 0.15, .length = 0.18, .hz = midiHz(84)});
     }},
    {"star",
     [](Mix& m) {
       const Voice v{.wave = Wave::Bell, .volume = 0.35f, .attack = 0.001f, .decay = 0.25f, .sustain = 0,
                     .release = 0.2f, .bellRatio = 2.0f, .bellIndex = 0.25f};
       arpeggio(m, v, 0, 0.06, {88, 91, 95, 100}, 0.3);
       m.play({.wave = Wave::Sine, .volume = 0.15f, .attack = 0.05f, .decay = 0.2f, .sustain = 0, .release = 0.1f,
               .vibratoHz = 12, .vibratoSemitones = 0.5f},
              {.start = 0.18, .length = 0.3, .hz = midiHz(103)});
     }},
    {"key",
     [](Mix& m) {
       const Voice v{.wave = Wave::Bell, .volume = 0.35f, .attack = 0.001f, .decay = 0.08f, .sustain = 0,
                     .release = 0.1f, .bellRatio = 5.19f, .bellIndex = 0.3f};
       for (int i = 0; i < 3; ++i) {
         m.play(v, {.start = i * 0.09, .length = 0.06, .hz = 1568});
         // Offset by half of 0.09, which spaces all six notes evenly, 0.045 s apart.
         m.play(v, {.start = i * 0.09 + 0.045, .length = 0.06, .hz = 2093, .velocity = 0.8f});
       }
     }},
    {"chest",
     [](Mix& m) {
       m.play({.wave = Wave::Saw, .volume = 0.35f, .attack = 0.02f, .decay = 0.2f, .sustain = 0.5f,
               .vibratoHz = 25, .vibratoSemitones = 0.6f, .lowpassHz = 700},
              {.start = 0, .length = 0.25, .hz = 90, .endHz = 140});
       // Begins at 0.25 s, when the low saw's held part ends; the sixth note starts at 0.5 s, just
       // before the glass tone.
       arpeggio(m, {.wave = Wave::Triangle, .volume = 0.45f, .decay = 0.1f, .sustain = 0.4f}, 0.25, 0.05,
                {67, 71, 74, 79, 83, 86}, 0.06);
       m.play(kGlassLead, {.start = 0.55, .length = 0.5, .hz = midiHz(91)});
     }},
    {"win",
     [](Mix& m) {
       arpeggio(m, kSquareLead, 0, 0.12, {72, 76, 79}, 0.1);
       // 0.36 is three gaps of 0.12, so this chord lands on the beat after the arpeggio.
       m.play(kSquareLead, {.start = 0.36, .length = 0.5, .hz = midiHz(84)});
       arpeggio(m, kTriangleLead, 0, 0.12, {64, 67, 72}, 0.1, 0.7f);
       m.play(kTriangleLead, {.start = 0.36, .length = 0.5, .hz = midiHz(76), .velocity = 0.7f});
       m.play(kTriangleBass, {.start = 0, .length = 0.3, .hz = midiHz(48)});
       m.play(kTriangleBass, {.start = 0.36, .length = 0.5, .hz = midiHz(36)});
     }},
    {"lose",
     [](Mix& m) {
       arpeggio(m, kSoftSquareLead, 0, 0.28, {67, 66, 65}, 0.24);
       // Follows three notes 0.28 s apart and sags by a semitone, from note 64 to 63, while held.
       m.play({.wave = Wave::Square, .volume = 0.3f, .decay = 0.5f, .sustain = 0.6f, .release = 0.2f,
               .vibratoHz = 6, .vibratoSemitones = 0.6f, .lowpassHz = 1400},
              {.start = 0.84, .length = 0.7, .hz = midiHz(64), .endHz = midiHz(63)});
       m.play(kTriangleBass, {.start = 0.84, .length = 0.7, .hz = midiHz(40)});
     }},
    {"countdown",
     [](Mix& m) {
       m.play({.wave = Wave::Square, .volume = 0.25f, .attack = 0.002f, .decay = 0.1f, .sustain = 0.5f,
               .release = 0.03f, .duty = 0.25f},
              {.start = 0, .length = 0.12, .hz = 880});
       m.play({.wave = Wave::Sine, .volume = 0.2f, .attack = 0.002f, .decay = 0.08f, .sustain = 0.3f},
              {.start = 0, .length = 0.12, .hz = 1760});
     }},
    {"explosion",
     [](Mix& m) {
       // The falling draw rate, 3000 down to 200 values a second, makes the noise coarser as it
       // fades.
       m.play({.wave = Wave::Noise, .volume = 0.6f, .attack = 0.002f, .decay = 0.35f, .sustain = 0.1f,
               .release = 0.3f, .lowpassHz = 2500},
              {.start = 0, .length = 0.9, .hz = 3000, .endHz = 200});
       m.play({.wave = Wave::Sine, .volume = 0.8f, .attack = 0.002f, .decay = 0.25f, .sustain = 0, .release = 0.1f},
              {.start = 0, .length = 0.5, .hz = 80, .endHz = 30});
     }},
    {"engine",
     [](Mix& m) {
       // With no attack, decay or release the level stays constant, and the note fills the
       // one-second loop exactly. 55 Hz and the 8 Hz vibrato both complete whole cycles in that
       // second, so the wave meets its own start; at 55.5 Hz it would be half a cycle off.
       const Voice hum{.wave = Wave::Saw, .volume = 0.4f, .attack = 0, .decay = 0, .sustain = 1, .release = 0,
                       .vibratoHz = 8, .vibratoSemitones = 0.3f, .lowpassHz = 500};
       m.play(hum, {.start = 0, .length = 1, .hz = 55});
       m.play({.wave = Wave::Square, .volume = 0.12f, .attack = 0, .decay = 0, .sustain = 1, .release = 0,
               .lowpassHz = 800},
              {.start = 0, .length = 1, .hz = 110});
       m.play({.wave = Wave::Noise, .volume = 0.08f, .attack = 0, .decay = 0, .sustain = 1, .release = 0,
               .lowpassHz = 1200},
              {.start = 0, .length = 1, .hz = 400});
     },
     1.0},
    {"crash",
     [](Mix& m) {
       m.play({.wave = Wave::Noise, .volume = 0.55f, .attack = 0.001f, .decay = 0.15f, .sustain = 0.05f,
               .release = 0.25f},
              {.start = 0, .length = 0.4, .hz = kRate});
       // A ratio that isn't a whole number and a deep modulation give clashing overtones, heard as
       // metal rather than a clear pitch.
       const Voice clang{.wave = Wave::Bell, .volume = 0.3f, .attack = 0.001f, .decay = 0.3f, .sustain = 0,
                         .release = 0.3f, .bellRatio = 1.41f, .bellIndex = 1.2f};
       m.play(clang, {.start = 0, .length = 0.5, .hz = 310});
       m.play(clang, {.start = 0.07, .length = 0.5, .hz = 470});
       m.play({.wave = Wave::Sine, .volume = 0.7f, .attack = 0.001f, .decay = 0.1f, .sustain = 0},
              {.start = 0, .length = 0.2, .hz = 110, .endHz = 40});
     }},
    {"shoot",
     [](Mix& m) {
       m.play({.wave = Wave::Square, .volume = 0.3f, .attack = 0.001f, .decay = 0.08f, .sustain = 0.2f,
               .release = 0.03f},
              {.start = 0, .length = 0.15, .hz = 1200, .endHz = 200});
       m.play({.wave = Wave::Noise, .volume = 0.2f, .attack = 0.001f, .decay = 0.02f, .sustain = 0},
              {.start = 0, .length = 0.03, .hz = kRate});
     }},
    {"boost",
     [](Mix& m) {
       m.play({.wave = Wave::Saw, .volume = 0.35f, .attack = 0.05f, .decay = 0.5f, .sustain = 0.8f,
               .release = 0.15f, .vibratoHz = 20, .vibratoSemitones = 0.2f, .lowpassHz = 2000},
              {.start = 0, .length = 0.6, .hz = 200, .endHz = 900});
       m.play({.wave = Wave::Noise, .volume = 0.2f, .attack = 0.2f, .decay = 0.5f, .sustain = 0.8f,
               .release = 0.15f},
              {.start = 0, .length = 0.6, .hz = 2000, .endHz = 12000});
     }},
    {"ambience",
     [](Mix& m) {
       const Voice bell{.wave = Wave::Bell, .volume = 0.4f, .attack = 0.002f, .decay = 0.6f, .sustain = 0,
                        .release = 0.6f, .bellRatio = 2.76f, .bellIndex = 0.3f};
       m.play(bell, {.start = 0, .length = 0.9, .hz = midiHz(81)});
       m.play(bell, {.start = 0.12, .length = 0.8, .hz = midiHz(88), .velocity = 0.6f});
     }},
    {"whoosh",
     [](Mix& m) {
       m.play({.wave = Wave::Noise, .volume = 0.5f, .attack = 0.2f, .decay = 1, .sustain = 1, .release = 0.3f,
               .lowpassHz = 3000},
              {.start = 0, .length = 0.25, .hz = 800, .endHz = 5000});
     }},
};

// ---- Music --------------------------------------------------------------------------------------------

constexpr int kMajor[] = {0, 2, 4, 5, 7, 9, 11};
// Each scale lists semitones above the root, in ascending order within one octave.
constexpr int kMinor[] = {0, 2, 3, 5, 7, 8, 10};
constexpr int kDorian[] = {0, 2, 3, 5, 7, 9, 10};
constexpr int kMixolydian[] = {0, 2, 4, 5, 7, 9, 10};
constexpr int kLydian[] = {0, 2, 4, 6, 7, 9, 11};
constexpr int kPhrygian[] = {0, 1, 3, 5, 7, 8, 10};
constexpr int kHarmonicMinor[] = {0, 2, 3, 5, 7, 8, 11};
// With five notes per octave, '5' is the octave in patterns; with the six of kBlues it is '6'.
// Changing a song's scale therefore moves its melody as well as its mood.
constexpr int kMajorPentatonic[] = {0, 2, 4, 7, 9};
constexpr int kMinorPentatonic[] = {0, 3, 5, 7, 10};
constexpr int kBlues[] = {0, 3, 5, 6, 7, 10};

// Patterns: one character per step (a sixteenth note). '0'-'9' and 'a'-'z' are scale degrees counted up from
// the root ('7' is the octave in a seven-note scale), '-' holds the previous note, '.' rests; spaces are
// ignored. Drums: 'k' kick, 's' snare, 'h' hat, 'o' open hat, 'K' kick and hat, 'S' snare and hat.
// A pattern repeats until the song ends.
struct Song {
  const char* name;
  // A beat is four steps, whatever stepsPerBar says.
  double bpm;
  int root;  // MIDI note of the melody's degree 0
  std::span<const int> scale;
  // Sets the song's length together with stepsPerBar. Patterns repeat independently and are cut at
  // the end: "jukebox5" has 6 * 16 = 96 steps, so its 64-step melody plays one and a half times.
  int bars;
  Voice lead;
  const char* melody;
  Voice bass;
  const char* bassline;
  const char* drums = "";
  // Affects only the total number of steps; the patterns don't know about bars and need matching
  // lengths to stay in line.
  int stepsPerBar = 16;
  int bassOctave = -2;  // octaves from the melody's root to the bass's
  float swing = 0;      // share of a step by which off-beat eighths come late
  float echo = 0;       // level of the melody's repeats
};

const Song kSongs[] = {
    {.name = "title", .bpm = 140, .root = 60, .scale = kMajor, .bars = 8, .lead = kSquareLead,
     .melody = "7-7-9-7-b---9-7- 8-8-7-5-4------- 5-5-7-5-9---8-7- 8-7-5-4-7-------",
     .bass = kTriangleBass,
     .bassline = "0-7-0-7-0-7-0-7- 4-b-4-b-4-b-4-b- 3-a-3-a-3-a-3-a- 4-b-4-b-0-7-0-7-",
     .drums = "K.h.S.h.K.hKS.h."},
    {.name = "stage1", .bpm = 150, .root = 55, .scale = kMajorPentatonic, .bars = 8, .lead = kPulseLead,
     .melody = "5-6-7-9-a---9-7- 8-7-6-5-6------- 5-6-7-9-a-b-c--- b-a-9-7-a-------",
     .bass = kSquareBass,
     .bassline = "0.0.5.0.0.0.5.0. 4.4.9.4.4.4.9.4. 1.1.6.1.1.1.6.1. 3.3.8.3.3.3.8.3.",
     .drums = "k.h.s.h.k.k.s.h."},
    {.name = "stage2", .bpm = 120, .root = 62, .scale = kDorian, .bars = 8, .lead = kSawLead,
     .melody = "0-.0-.2-3-.4--.. 5-.4-.3-2-.0---- 0-.0-.2-3-.4--.7 6-5-4-3-5-4-----",
     .bass = kPluckBass, .bassline = "0..0..7.0..0.6.7 3..3..a.3..3.2.3",
     .drums = "k..hs..hk.khs..h", .swing = 0.2f},
    {.name = "stage3", .bpm = 160, .root = 64, .scale = kMinor, .bars = 8, .lead = kThinLead,
     .melody = "7-7-6-7-4-4-2-4- 5-5-4-5-3---2-3- 4-4-3-4-2-2-0-2- 1-2-3-4-6-5-4---",
     .bass = kSawBass,
     .bassline = "0-0-7-0-0-0-7-0- 5-5-c-5-5-5-c-5- 3-3-a-3-3-3-a-3- 4-4-b-4-6-6-d-6-",
     .drums = "K.h.S.hkK.h.S.hh"},
    {.name = "stage4", .bpm = 132, .root = 57, .scale = kMixolydian, .bars = 8, .lead = kTriangleLead,
     .melody = "7---9---b---a-9- 8---6---7------- 7-9-b-9-a-8-6-8- 9-----7-7-------",
     .bass = kSquareBass,
     .bassline = "0...0.7.0...0.7. 6...6.d.6...6.d. 3...3.a.3...3.a. 0...0.7.4...4.b.",
     .drums = "k...s...k.k.s..."},
    {.name = "menu", .bpm = 96, .root = 65, .scale = kMajor, .bars = 4, .lead = kBellLead,
     .melody = "0---2---4---7--- 5-------4------- 3---5---7---9--- 8-------7-------",
     .bass = kSineBass,
     .bassline = "0-------7------- 5-------c------- 3-------a------- 4-------b-------",
     .drums = "..h...h...h...h.", .echo = 0.35f},
    {.name = "boss", .bpm = 170, .root = 61, .scale = kHarmonicMinor, .bars = 8, .lead = kSawLead,
     .melody = "7-.7-.6-7-.4-5-6 7-.7-.6-7-.a-9-8 9-.9-.8-9-.5-4-3 4-6-7-6-4---....",
     .bass = kSawBass, .bassline = "0.0.0.7.0.0.0.7. 5.5.5.c.4.4.4.b.",
     .drums = "k.k.s.k.kk..s.k."},
    {.name = "race", .bpm = 180, .root = 59, .scale = kMajor, .bars = 8, .lead = kSquareLead,
     .melody = "7-8-9-b-a-9-8-7- 9-b-c-e---c-b--- 7-8-9-b-a-9-8-9- a-9-8-6-7-------",
     .bass = kSquareBass,
     .bassline = "0-7-0-7-0-7-0-7- 5-c-5-c-5-c-5-c- 3-a-3-a-3-a-3-a- 4-b-4-b-4-b-4-b-",
     .drums = "k.hhs.hhk.hhs.hh"},
    {.name = "jukebox1", .bpm = 176, .root = 60, .scale = kMajor, .bars = 12, .lead = kPulseLead,
     .melody = "7---6-7-9-7- 4----------- 8---7-8-a-8- 5-----4-----",
     .bass = kTriangleBass, .bassline = "0---9---9--- 4---8---8--- 4---8---8--- 0---9---9---",
     .drums = "k...h...h...", .stepsPerBar = 12},
    {.name = "jukebox2", .bpm = 110, .root = 57, .scale = kMinorPentatonic, .bars = 8, .lead = kFluteLead,
     .melody = "5---6-7-8-----7- 6---5----------- 8---9-a-9---8-7- 6---7---5-------",
     .bass = kTriangleBass, .bassline = "0-----0-4---3--- 1-----1-3---4---",
     .drums = "k.....h.s.....h.", .swing = 0.33f},
    {.name = "jukebox3", .bpm = 104, .root = 52, .scale = kPhrygian, .bars = 8, .lead = kBellLead,
     .melody = "7--.8--.7--.4--- 5--.4--.2--.1--- 0--.1--.2--.4--. 5--.4--.1-------",
     .bass = kSineBass, .bassline = "0-------1-------", .drums = "k.......h..h....", .bassOctave = -1,
     .echo = 0.45f},
    {.name = "jukebox4", .bpm = 128, .root = 58, .scale = kMajor, .bars = 8, .lead = kPulseLead,
     .melody = "7.9.b.9.7.9.b--- c.b.a.9.8------- 8.a.c.a.8.a.c--- b.a.9.8.7-------",
     .bass = kPluckBass, .bassline = "0.0.7.0.4.4.b.4. 3.3.a.3.4.4.b.4.",
     .drums = "k.h.s.hkk.h.s.h."},
    {.name = "jukebox5", .bpm = 92, .root = 66, .scale = kLydian, .bars = 6, .lead = kGlassLead,
     .melody = "7-b-9-b-7-b-9-b- 8-c-a-c-8-c-a-c- 7-b-9-b-a-b-d-b- b-----9-----7---",
     .bass = kSineBass, .bassline = "0--------------- 1---------------", .echo = 0.3f},
    {.name = "jukebox6", .bpm = 190, .root = 62, .scale = kMinor, .bars = 8, .lead = kThinLead,
     .melody = "7.7.4.7.9.7.4.2. 3.3.0.3.5.3.0.3. 4.4.1.4.6.4.1.4. 7654321012345678",
     .bass = kSawBass, .bassline = "0.0.7.0.0.0.7.0. 5.5.c.5.4.4.b.4.",
     .drums = "K.S.K.S.K.S.KKSS"},
    {.name = "jukebox7", .bpm = 118, .root = 55, .scale = kDorian, .bars = 8, .lead = kSawLead,
     .melody = "4-------2---3--- 4---7---6------- 4-------2---1--- 0-------------..",
     .bass = kSquareBass, .bassline = "0-0-0-0-0-0-0-0- 3-3-3-3-3-3-3-3-",
     .drums = "K.h.S.h.K.h.S.h.", .echo = 0.4f},
    {.name = "jukebox8", .bpm = 144, .root = 52, .scale = kBlues, .bars = 8, .lead = kSoftSquareLead,
     .melody = "6-6-7-8-9-a----- b-a-9-8-7-6----- 6.6.6.7-8.8.8.9- a-9-8-7-6-------",
     .bass = kSawBass, .bassline = "0.0.4.0.5.0.4.0.", .drums = "k.kss.k.k.kss.kS"},
    {.name = "jukebox9", .bpm = 200, .root = 62, .scale = kMajorPentatonic, .bars = 10, .lead = kTriangleLead,
     .melody = "5.6.7.8.9.8.7.6. 5.6.7.8.a---9--- 8.7.6.5.4.5.6.7. 8---5---5-------",
     .bass = kSquareBass, .bassline = "0.5.0.5.0.5.0.5. 3.8.3.8.4.9.4.9.",
     .drums = "kkh.s.hkk.h.s.hh"},
};

// Drops the spaces between groups so that a character's index is its step number.
std::string compact(const char* pattern) {
  std::string out;
  for (const char* p = pattern; *p; ++p) {
    if (*p != ' ') out += *p;
  }
  return out;
}

// Returns -1 for anything that isn't a degree, including '-' and '.', which playMelody takes as no
// new note.
int degreeOf(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  return -1;
}

// Whole turns of the scale add octaves. In kMajor on root 60, 'b' is degree 11: 11 / 7 = 1 octave
// and 11 % 7 = 4, the fifth note, giving 60 + 12 + 7 = 79. The degree must not be negative.
int degreeNote(std::span<const int> scale, int root, int degree) {
  const int size = int(scale.size());
  return root + 12 * (degree / size) + scale[size_t(degree % size)];
}

struct Timing {
  double step;  // seconds per step
  int steps;    // steps in the whole song
  float swing;
  // Delays only the third step of each beat. At 120 bpm a step is 0.125 s, so with swing 0.2 step
  // 2 starts at 0.275 s instead of 0.25 s, while step 3 stays at 0.375 s.
  double at(int s) const { return (s + (s % 4 == 2 ? swing : 0.0f)) * step; }
};

void playMelody(Mix& m, const Voice& v, const char* pattern, std::span<const int> scale, int root,
                const Timing& t) {
  const std::string p = compact(pattern);
  if (p.empty()) return;
  const int n = int(p.size());
  for (int s = 0; s < t.steps; ++s) {
    const int degree = degreeOf(p[size_t(s % n)]);
    // Rests start nothing, and holds were already counted by the note before them.
    if (degree < 0) continue;
    // Counts the '-' steps that follow, so "7---" is held for 4 steps. The count stops at the
    // pattern's end and at the song's end, so a '-' that opens a pattern doesn't extend the last
    // note of the previous pass.
    int length = 1;
    while (s % n + length < n && s + length < t.steps && p[size_t(s % n + length)] == '-') ++length;
    m.play(v, {.start = t.at(s), .length = length * t.step, .hz = midiHz(degreeNote(scale, root, degree))});
  }
}

// Maps each character to one or more drum notes at the same moment; characters without a drum,
// such as '.', are silent.
void playDrums(Mix& m, const char* pattern, const Timing& t) {
  const std::string p = compact(pattern);
  if (p.empty()) return;
  for (int s = 0; s < t.steps; ++s) {
    const char c = p[size_t(s) % p.size()];
    const double at = t.at(s);
    // The quick fall from 150 to 45 Hz gives the drum its punch.
    if (c == 'k' || c == 'K') m.play(kKick, {.start = at, .length = 0.15, .hz = 150, .endHz = 45});
    if (c == 's' || c == 'S') {
      m.play(kSnare, {.start = at, .length = 0.1, .hz = kRate});
      m.play(kSnareBody, {.start = at, .length = 0.06, .hz = 190, .endHz = 160});
    }
    // The capitals trigger the hat here in addition to their own drum above.
    if (c == 'h' || c == 'K' || c == 'S') m.play(kHat, {.start = at, .length = 0.03, .hz = kRate});
    if (c == 'o') m.play(kOpenHat, {.start = at, .length = 0.15, .hz = kRate});
  }
}

// Melody and band are rendered apart so that the echo touches only the melody, then summed and
// normalized together.
Clip renderSong(const Song& song, uint32_t seed) {
  const Timing t{60.0 / song.bpm / 4.0, song.bars * song.stepsPerBar, song.swing};
  // Both mixes share this length, which lets the sum below run over one index. "title" has 128
  // steps at 140 bpm, or 604800 samples. Releases that run past it wrap to the start.
  const size_t length = size_t(std::lround(t.steps * t.step * kRate));
  // The band gets a seed derived from the first one, and its own noise sequence, so editing the
  // melody doesn't alter the drums' noise.
  Mix lead(seed, length), band(seed * 2654435761u + 1u, length);
  playMelody(lead, song.lead, song.melody, song.scale, song.root, t);
  playMelody(band, song.bass, song.bassline, song.scale, song.root + 12 * song.bassOctave, t);
  playDrums(band, song.drums, t);

  std::vector<float> melody = lead.take();
  // Repeats come three and six steps after the note, and those near the end carry over to the
  // loop's start.
  if (song.echo > 0) echo(melody, size_t(std::lround(3 * t.step * kRate)), song.echo);
  Clip clip{kRate, band.take(), true};
  for (size_t i = 0; i < length; ++i) clip.samples[i] += melody[i];
  // A lower peak than the 0.8 of effects. It must follow the sum, since adding the parts can push
  // samples beyond 1.
  normalize(clip.samples, 0.7f);
  return clip;
}

Clip renderEffect(const Effect& effect, uint32_t seed) {
  // loopSeconds of 0 gives 0 samples, which Mix reads as a plain, growing buffer.
  Mix m(seed, size_t(std::lround(effect.loopSeconds * kRate)));
  effect.make(m);
  Clip clip{kRate, m.take(), effect.loopSeconds > 0};
  normalize(clip.samples, 0.8f);
  return clip;
}

// ---- Parametric names ---------------------------------------------------------------------------------

std::optional<double> parseNumber(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [p, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be a number, so "0.5s" and an empty string fail. The isfinite test is
  // needed because from_chars also accepts "inf" and "nan".
  if (ec != std::errc{} || p != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

bool playableSeconds(double seconds) {
  // The range test runs first, so lround sees only small values. Its result must be at least one
  // sample: 0.00001 s is 0.44 of a sample and is refused.
  return seconds > 0 && seconds <= kMaxSeconds && std::lround(seconds * kRate) >= 1;
}

struct Parametric {
  bool noise = false;
  double hz = 0;
  double seconds = 0;
};

// Reads "noise:seconds" or "tone:hz:seconds", so "tone:440:0.5" is half a second at 440 Hz. Other
// names give nullopt, as do values out of range.
std::optional<Parametric> parseParametric(std::string_view name) {
  constexpr std::string_view kTone = "tone:", kNoise = "noise:";
  if (name.starts_with(kNoise)) {
    const auto seconds = parseNumber(name.substr(kNoise.size()));
    if (!seconds || !playableSeconds(*seconds)) return std::nullopt;
    return Parametric{.noise = true, .seconds = *seconds};
  }
  if (name.starts_with(kTone)) {
    const std::string_view rest = name.substr(kTone.size());
    const size_t colon = rest.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const auto hz = parseNumber(rest.substr(0, colon));
    // Everything after the first colon is parsed as one number, so a further colon makes the name
    // invalid.
    const auto seconds = parseNumber(rest.substr(colon + 1));
    // Tones must stay below half the sample rate, 22050 Hz, because higher ones would fold back to
    // a different pitch.
    if (!hz || *hz <= 0 || *hz >= kRate / 2.0 || !seconds || !playableSeconds(*seconds)) return std::nullopt;
    return Parametric{.hz = *hz, .seconds = *seconds};
  }
  return std::nullopt;
}

Clip renderParametric(const Parametric& p, uint32_t seed) {
  const size_t length = size_t(std::lround(p.seconds * kRate));
  // Short ramps avoid clicks at both ends. The quarter limit keeps the two fades within half of a
  // very short clip.
  const float fade = float(std::min(0.01, p.seconds / 4));
  const Voice v{.wave = p.noise ? Wave::Noise : Wave::Sine, .volume = 0.5f, .attack = fade, .decay = 0,
                .sustain = 1, .release = fade};
  Mix m(seed);
  // The fade-out is taken from the requested time: 0.5 s is held for 0.49 s, 21609 samples, and
  // released over 441, making 22050 in all.
  m.play(v, {.start = 0, .length = p.seconds - fade, .hz = p.noise ? kRate : p.hz});
  Clip clip{kRate, m.take(), false};
  // Hold and release are rounded separately, so their sum can miss the requested length slightly;
  // this trims or pads with silence. The clip isn't normalized and keeps the voice's 0.5 volume.
  clip.samples.resize(length);
  return clip;
}

// Returns a pointer into the static table, or null when no name matches.
const Effect* findEffect(std::string_view name) {
  for (const Effect& e : kEffects) {
    if (name == e.name) return &e;
  }
  return nullptr;
}

const Song* findSong(std::string_view name) {
  for (const Song& s : kSongs) {
    if (name == s.name) return &s;
  }
  return nullptr;
}

}  // namespace

// Tries effects, then songs, then parametric names, and renders afresh on every call. The seed
// comes from the spelling, so "noise:1" and "noise:1.0" have the same length but different noise.
std::optional<Clip> makeClip(const std::string& name) {
  const uint32_t seed = seedFor(name);
  if (const Effect* e = findEffect(name)) return renderEffect(*e, seed);
  if (const Song* s = findSong(name)) return renderSong(*s, seed);
  if (const auto p = parseParametric(name)) return renderParametric(*p, seed);
  return std::nullopt;
}

// Renders a clip on first request and returns the stored one afterwards. Null means the name is
// unknown; that result isn't stored.
const Clip* clipByName(const std::string& name) {
  static std::mutex mutex;
  static std::map<std::string, std::unique_ptr<Clip>, std::less<>> cache;
  // Held during rendering too, so two threads asking for one name don't both render it. A request
  // for a clip already cached also waits while another is being made.
  const std::lock_guard lock(mutex);
  if (const auto it = cache.find(name); it != cache.end()) return it->second.get();
  std::optional<Clip> clip = makeClip(name);
  if (!clip) return nullptr;
  // Entries are never erased or replaced, so the pointer stays valid until the cache is destroyed
  // at program exit. The cache keeps ownership, and callers must not delete the clip.
  return cache.emplace(name, std::make_unique<Clip>(std::move(*clip))).first->second.get();
}

// Lists effects first and then songs, in table order. Parametric names are left out because they
// have no fixed set.
std::vector<std::string> clipNames() {
  std::vector<std::string> names;
  for (const Effect& e : kEffects) names.emplace_back(e.name);
  for (const Song& s : kSongs) names.emplace_back(s.name);
  return names;
}

// Makes the same three lookups as makeClip without rendering, so the two agree on which names
// exist. A new kind of name has to be added to both.
bool isClipName(const std::string& name) {
  return findEffect(name) || findSong(name) || parseParametric(name).has_value();
}

}  // namespace arcade
