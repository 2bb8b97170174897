// Clip generator: renders the registered effect recipes and songs and the parametric tones, once each.
#include "platform/sound/synth.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>

#include "platform/synth_voice.h"

namespace arcade {
namespace {
using namespace synth;

constexpr double kPi = 3.14159265358979323846;
// The longest tone or noise a name may ask for, which also bounds the memory such a clip takes.
constexpr double kMaxSeconds = 60;

// FNV-1a: the same name gives the same seed on every run, which std::hash does not promise. The
// cast to uint8_t keeps the result independent of whether `char` is signed.
uint32_t seedFor(std::string_view name) {
  uint32_t h = 2166136261u;
  for (char c : name) h = (h ^ uint8_t(c)) * 16777619u;
  return h;
}

// Takes its angle in cycles, not radians, and interpolates between table entries. The table has
// one entry more than its size so that `i + 1` is valid at the last index.
float sine(double cycles) {
  constexpr int kSize = 4096;
  static const std::array<float, kSize + 1> table = [] {
    std::array<float, kSize + 1> t{};
    for (int i = 0; i <= kSize; ++i) t[i] = float(std::sin(2 * kPi * i / kSize));
    return t;
  }();
  const double x = cycles * kSize;
  int64_t whole = int64_t(x);
  // The cast rounds towards zero, so negative angles, which the bell wave can produce, need a step
  // down. For x = -0.5, `whole` becomes -1, the mask gives index 4095 and `f` is 0.5.
  if (double(whole) > x) --whole;
  const size_t i = size_t(whole & (kSize - 1));
  const float f = float(x - double(whole));
  return table[i] + (table[i + 1] - table[i]) * f;
}

// The share of the remaining distance a one-pole filter covers per sample. 0 means the filter is
// off, which Mix::play() tests for.
float onePole(float hz) { return hz > 0 ? float(1 - std::exp(-2 * kPi * hz / kRate)) : 0.0f; }

void normalize(std::vector<float>& samples, float peak) {
  float top = 0;
  for (float s : samples) top = std::max(top, std::abs(s));
  // A silent clip stays as it is; scaling it would divide by zero.
  if (top <= 0) return;
  const float k = peak / top;
  for (float& s : samples) s *= k;
}

// Two fading repeats, `delay` samples apart, wrapping around the loop.
void echo(std::vector<float>& samples, size_t delay, float level) {
  // Both repeats read this untouched copy; reading `samples` would echo the echoes already added.
  const std::vector<float> dry = samples;
  const size_t n = dry.size();
  if (n == 0) return;
  for (size_t i = 0; i < n; ++i) {
    // Adding `n` before subtracting keeps the unsigned index from going below zero. With n = 10,
    // delay = 3 and i = 1 the repeats come from samples 8 and 5, the second at the level squared.
    samples[i] += level * dry[(i + n - delay % n) % n] + level * level * dry[(i + n - (2 * delay) % n) % n];
  }
}

// The drum kit the song patterns play.
const Voice kKick{.wave = Wave::Sine, .volume = 0.8f, .attack = 0.001f, .decay = 0.1f, .sustain = 0,
                  .release = 0.02f};
const Voice kSnare{.wave = Wave::Noise, .volume = 0.35f, .attack = 0.001f, .decay = 0.07f, .sustain = 0,
                   .release = 0.03f, .highpassHz = 900};
const Voice kSnareBody{.wave = Wave::Triangle, .volume = 0.3f, .attack = 0.001f, .decay = 0.05f, .sustain = 0};
const Voice kHat{.wave = Wave::Noise, .volume = 0.15f, .attack = 0.001f, .decay = 0.02f, .sustain = 0,
                 .release = 0.01f, .highpassHz = 6000};
const Voice kOpenHat{.wave = Wave::Noise, .volume = 0.12f, .attack = 0.001f, .decay = 0.12f, .sustain = 0,
                     .release = 0.05f, .highpassHz = 5000};

// What the game registered.
struct Sounds {
  std::vector<const Effect*> effects;
  std::vector<const Song*> songs;
};

// A local static is built on first use, so registration objects in other source files can reach it
// during static initialization, in whatever order they run.
Sounds& sounds() {
  static Sounds s;
  return s;
}

}  // namespace

namespace synth {

// Note 69 is 440 Hz and 12 notes make an octave, so 81 gives 880 and 57 gives 220.
double midiHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Adds one note onto what the mix already holds, so notes may overlap freely. Each sample is an
// oscillator value, filtered, then scaled by the envelope and gain. The note lasts its held length
// plus the voice's release.
void Mix::play(const Voice& v, const Note& n) {
  const long first = std::lround(n.start * kRate);
  // At least one sample, because the glide below divides by `held`.
  const long held = std::max(1L, std::lround(n.length * kRate));
  const long tail = std::lround(v.release * kRate);
  const long count = held + tail;
  if (first < 0) return;
  // A plain mix grows to fit the note; a loop keeps its length, and a note running past the end
  // wraps round to the start.
  if (!loop_ && out_.size() < size_t(first + count)) out_.resize(size_t(first + count));

  const double attackStep = v.attack > 0 ? 1.0 / (v.attack * kRate) : 1.0;
  // `gap` falls to about 37% after `decay` seconds. With no decay it drops to 0 after one sample,
  // leaving the sustain level.
  const double decayMul = v.decay > 0 ? std::exp(-1.0 / (v.decay * kRate)) : 0.0;
  // Multiplied in once per held sample, this factor brings `hz` to `endHz` just as the release
  // begins, and the release stays at that pitch.
  const double glide = n.endHz > 0 ? std::pow(n.endHz / n.hz, 1.0 / double(held)) : 1.0;
  const double vibratoStep = v.vibratoHz / kRate;
  const double vibratoDepth = v.vibratoSemitones * std::log(2.0) / 12.0;
  const float lowA = onePole(v.lowpassHz), highA = onePole(v.highpassHz);
  const float gain = v.volume * n.velocity;

  size_t at = loop_ ? size_t(first) % loop_ : size_t(first);
  double hz = n.hz, phase = 0, modPhase = 0, vibratoPhase = 0;
  double level = v.attack > 0 ? 0.0 : 1.0, gap = 1, releaseFrom = 0;
  // Each note draws from the shared noise generator, whatever its wave, so adding or reordering
  // notes changes the noise of later ones in the same mix.
  float noise = noise_.next(), low = 0, drift = 0;
  for (long i = 0; i < count; ++i) {
    double env;
    if (i < held) {
      if (level < 1) {
        level = std::min(1.0, level + attackStep);
        env = level;
      } else {
        env = v.sustain + (1 - v.sustain) * gap;
        gap *= decayMul;
      }
      // Remembered so that a note let go in the middle of its attack fades from the level it had
      // reached, without a jump.
      releaseFrom = env;
    } else {
      // `tail` cannot be 0 here: samples past `held` exist only when there is a release.
      env = releaseFrom * (1.0 - double(i - held) / double(tail));
    }

    float s = 0;
    switch (v.wave) {
      case Wave::Sine: s = sine(phase); break;
      case Wave::Triangle: s = float(4 * std::abs(phase - 0.5) - 1); break;
      case Wave::Square: s = phase < v.duty ? 1.0f : -1.0f; break;
      case Wave::Saw: s = float(2 * phase - 1); break;
      case Wave::Noise: s = noise; break;
      case Wave::Bell: s = sine(phase + v.bellIndex * env * sine(modPhase)); break;
    }
    if (lowA > 0) {
      low += lowA * (s - low);
      s = low;
    }
    // `drift` follows the slow part of the signal, and subtracting it leaves the high part. It
    // runs on the low-passed signal, so both filters together pass a band.
    if (highA > 0) {
      drift += highA * (s - drift);
      s -= drift;
    }

    out_[at] += s * float(env) * gain;
    if (++at == out_.size()) at = 0;  // only a loop wraps: a plain mix was sized to fit

    // Vibrato bends only this sample's step. Written back to `hz`, it would pile up and spoil the
    // glide.
    const double f = vibratoDepth != 0 ? hz * (1 + vibratoDepth * sine(vibratoPhase)) : hz;
    phase += f / kRate;
    if (phase >= 1) {
      phase -= double(int64_t(phase));
      // Noise changes once per cycle, so `hz` sets how coarse it is: at `kRate` each sample gets a
      // new value, at lower pitches a value is held for several.
      noise = noise_.next();
    }
    modPhase += f * v.bellRatio / kRate;
    vibratoPhase += vibratoStep;
    if (i < held) hz *= glide;
  }
}

void arpeggio(Mix& m, const Voice& v, double start, double gap, std::initializer_list<int> notes, double length,
              float velocity) {
  for (int note : notes) {
    // `gap` runs from start to start, so notes longer than it overlap.
    m.play(v, {.start = start, .length = length, .hz = midiHz(note), .velocity = velocity});
    start += gap;
  }
}

SoundRegistration::SoundRegistration(std::span<const Effect> effects) {
  // Only pointers are kept, so the registered array must outlive every later lookup and render.
  for (const Effect& e : effects) sounds().effects.push_back(&e);
}

SoundRegistration::SoundRegistration(std::span<const Song> songs) {
  for (const Song& s : songs) sounds().songs.push_back(&s);
}

}  // namespace synth

namespace {

std::string compact(const char* pattern) {
  std::string out;
  for (const char* p = pattern; *p; ++p) {
    // Spaces only group a pattern for the reader and take up no step.
    if (*p != ' ') out += *p;
  }
  return out;
}

// Digits are degrees 0 to 9 and "a" to "z" are 10 to 35. Anything else gives -1, which starts no
// note.
int degreeOf(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  return -1;
}

int degreeNote(std::span<const int> scale, int root, int degree) {
  const int size = int(scale.size());
  // Degrees past the end of the scale carry on an octave higher: in a seven-note scale, degree 9
  // is root + 12 + scale[2]. The scale must not be empty, nor the degree negative.
  return root + 12 * (degree / size) + scale[size_t(degree % size)];
}

struct Timing {
  double step;  // seconds per step
  int steps;    // steps in the whole song
  float swing;
  // Delays the third step of every four. With a step of 0.125 s and swing 0.2, step 2 starts at
  // 0.275 s instead of 0.25 s.
  double at(int s) const { return (s + (s % 4 == 2 ? swing : 0.0f)) * step; }
};

void playMelody(Mix& m, const Voice& v, const char* pattern, std::span<const int> scale, int root,
                const Timing& t) {
  const std::string p = compact(pattern);
  if (p.empty()) return;
  const int n = int(p.size());
  for (int s = 0; s < t.steps; ++s) {
    const int degree = degreeOf(p[size_t(s % n)]);
    if (degree < 0) continue;
    // Each "-" after a note lengthens it by a step, so "4--2" holds the first note for three. A
    // hold stops at the end of the pattern or song, and a "-" with no note before it is silent.
    int length = 1;
    while (s % n + length < n && s + length < t.steps && p[size_t(s % n + length)] == '-') ++length;
    m.play(v, {.start = t.at(s), .length = length * t.step, .hz = midiHz(degreeNote(scale, root, degree))});
  }
}

void playDrums(Mix& m, const char* pattern, const Timing& t) {
  const std::string p = compact(pattern);
  if (p.empty()) return;
  for (int s = 0; s < t.steps; ++s) {
    const char c = p[size_t(s) % p.size()];
    const double at = t.at(s);
    // The tests are independent, not alternatives: a capital "K" or "S" sounds the kick or snare
    // together with the hat below.
    if (c == 'k' || c == 'K') m.play(kKick, {.start = at, .length = 0.15, .hz = 150, .endHz = 45});
    if (c == 's' || c == 'S') {
      m.play(kSnare, {.start = at, .length = 0.1, .hz = kRate});
      m.play(kSnareBody, {.start = at, .length = 0.06, .hz = 190, .endHz = 160});
    }
    if (c == 'h' || c == 'K' || c == 'S') m.play(kHat, {.start = at, .length = 0.03, .hz = kRate});
    if (c == 'o') m.play(kOpenHat, {.start = at, .length = 0.15, .hz = kRate});
  }
}

Clip renderSong(const Song& song, uint32_t seed) {
  // A step is a quarter of a beat: 0.125 s at 120 beats per minute.
  const Timing t{60.0 / song.bpm / 4.0, song.bars * song.stepsPerBar, song.swing};
  const size_t length = size_t(std::lround(t.steps * t.step * kRate));
  // Two mixes, so that the echo can be laid on the melody alone. Their equal length lets them be
  // summed sample by sample.
  Mix lead(seed, length), band(seed * 2654435761u + 1u, length);
  playMelody(lead, song.lead, song.melody, song.scale, song.root, t);
  playMelody(band, song.bass, song.bassline, song.scale, song.root + 12 * song.bassOctave, t);
  playDrums(band, song.drums, t);

  std::vector<float> melody = lead.take();
  if (song.echo > 0) echo(melody, size_t(std::lround(3 * t.step * kRate)), song.echo);
  Clip clip{kRate, band.take(), true};
  for (size_t i = 0; i < length; ++i) clip.samples[i] += melody[i];
  // Scaling after the sum keeps the balance between melody and band.
  normalize(clip.samples, 0.7f);
  return clip;
}

Clip renderEffect(const Effect& effect, uint32_t seed) {
  // With `loopSeconds` at 0 the length is 0, and the mix grows with its notes instead of wrapping.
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
  // The whole text must be a number, so "440x" is refused. from_chars() also accepts "inf" and
  // "nan", hence the finite test.
  if (ec != std::errc{} || p != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

bool playableSeconds(double seconds) {
  // The last test refuses a length so short that it rounds to no samples.
  return seconds > 0 && seconds <= kMaxSeconds && std::lround(seconds * kRate) >= 1;
}

struct Parametric {
  bool noise = false;
  double hz = 0;
  double seconds = 0;
};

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
    const auto seconds = parseNumber(rest.substr(colon + 1));
    // A tone must stay below half the sample rate, above which it would fold back to a lower
    // pitch. A further colon, as in "tone:440:0.2:1", makes the seconds unreadable and the name
    // invalid.
    if (!hz || *hz <= 0 || *hz >= kRate / 2.0 || !seconds || !playableSeconds(*seconds)) return std::nullopt;
    return Parametric{.hz = *hz, .seconds = *seconds};
  }
  return std::nullopt;
}

Clip renderParametric(const Parametric& p, uint32_t seed) {
  const size_t length = size_t(std::lround(p.seconds * kRate));
  // Short fades avoid clicks at the ends: 0.01 s for a 0.2 s tone, but 0.005 s for one of 0.02 s.
  const float fade = float(std::min(0.01, p.seconds / 4));
  const Voice v{.wave = p.noise ? Wave::Noise : Wave::Sine, .volume = 0.5f, .attack = fade, .decay = 0,
                .sustain = 1, .release = fade};
  Mix m(seed);
  m.play(v, {.start = 0, .length = p.seconds - fade, .hz = p.noise ? kRate : p.hz});
  Clip clip{kRate, m.take(), false};
  // Held part and release are rounded separately and may miss the wanted length by a sample.
  clip.samples.resize(length);
  return clip;
}

const Effect* findEffect(std::string_view name) {
  for (const Effect* e : sounds().effects) {
    if (name == e->name) return e;
  }
  return nullptr;
}

const Song* findSong(std::string_view name) {
  for (const Song* s : sounds().songs) {
    if (name == s->name) return s;
  }
  return nullptr;
}

}  // namespace

// A registered effect wins over a song of the same name, and both over a parametric name. The seed
// comes from the name alone.
std::optional<Clip> makeClip(const std::string& name) {
  const uint32_t seed = seedFor(name);
  if (const Effect* e = findEffect(name)) return renderEffect(*e, seed);
  if (const Song* s = findSong(name)) return renderSong(*s, seed);
  if (const auto p = parseParametric(name)) return renderParametric(*p, seed);
  return std::nullopt;
}

const Clip* clipByName(const std::string& name) {
  static std::mutex mutex;
  static std::map<std::string, std::unique_ptr<Clip>, std::less<>> cache;
  // Held while rendering, so two threads never render the same clip twice. An effect's `make` must
  // therefore not call clipByName(), which would lock the mutex again.
  const std::lock_guard lock(mutex);
  if (const auto it = cache.find(name); it != cache.end()) return it->second.get();
  std::optional<Clip> clip = makeClip(name);
  // A failure is not cached, so a name registered later can still be found.
  if (!clip) return nullptr;
  // Entries are never removed, so the returned pointer stays valid while the cache exists.
  return cache.emplace(name, std::make_unique<Clip>(std::move(*clip))).first->second.get();
}

// Lists registered names only, effects before songs; parametric names have no list.
std::vector<std::string> clipNames() {
  std::vector<std::string> names;
  for (const Effect* e : sounds().effects) names.emplace_back(e->name);
  for (const Song* s : sounds().songs) names.emplace_back(s->name);
  return names;
}

bool isClipName(const std::string& name) {
  // Makes the same three lookups as makeClip() without rendering; a new kind of name has to be
  // added to both.
  return findEffect(name) || findSong(name) || parseParametric(name).has_value();
}

}  // namespace arcade
