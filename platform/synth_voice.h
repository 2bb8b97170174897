// The sound toolkit game code writes its clips with: voices (oscillator, envelope, glide, filters)
// played into a mix, effect recipes and tracker-style songs written as scale degrees, and the
// registration that makes them clips by name.
//
//   const synth::Effect kEffects[] = {{"blip", [](synth::Mix& m) { m.play(voice, {.length = 0.3, .hz = 880}); }}};
//   const synth::SoundRegistration sounds(kEffects);
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace arcade::synth {

inline constexpr int kRate = 44100;

// Per-clip noise source, so every clip comes out the same on every run.
class Lcg {
public:
  explicit Lcg(uint32_t seed) : state_(seed ? seed : 1u) {}
  float next() {  // uniform in [-1, 1)
    state_ = state_ * 1664525u + 1013904223u;
    return float(state_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
  }

private:
  uint32_t state_;
};

double midiHz(int note);

enum class Wave { Sine, Triangle, Square, Saw, Noise, Bell };

struct Voice {
  Wave wave = Wave::Square;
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
  explicit Mix(uint32_t seed, size_t loopSamples = 0) : noise_(seed), loop_(loopSamples), out_(loopSamples) {}

  void play(const Voice& v, const Note& n);
  std::vector<float> take() { return std::move(out_); }

private:
  Lcg noise_;
  size_t loop_;
  std::vector<float> out_;
};

// Notes `gap` seconds apart, each held for `length`.
void arpeggio(Mix& m, const Voice& v, double start, double gap, std::initializer_list<int> notes, double length,
              float velocity = 1);

// A sound effect: a recipe played into a fresh mix.
struct Effect {
  const char* name;
  void (*make)(Mix&);
  double loopSeconds = 0;  // >0: a seamless loop of this length
};

inline constexpr int kMajor[] = {0, 2, 4, 5, 7, 9, 11};
inline constexpr int kMinor[] = {0, 2, 3, 5, 7, 8, 10};
inline constexpr int kDorian[] = {0, 2, 3, 5, 7, 9, 10};
inline constexpr int kMixolydian[] = {0, 2, 4, 5, 7, 9, 10};
inline constexpr int kLydian[] = {0, 2, 4, 6, 7, 9, 11};
inline constexpr int kPhrygian[] = {0, 1, 3, 5, 7, 8, 10};
inline constexpr int kHarmonicMinor[] = {0, 2, 3, 5, 7, 8, 11};
inline constexpr int kMajorPentatonic[] = {0, 2, 4, 7, 9};
inline constexpr int kMinorPentatonic[] = {0, 3, 5, 7, 10};
inline constexpr int kBlues[] = {0, 3, 5, 6, 7, 10};

// Patterns: one character per step (a sixteenth note). '0'-'9' and 'a'-'z' are scale degrees counted up from
// the root ('7' is the octave in a seven-note scale), '-' holds the previous note, '.' rests; spaces are
// ignored. Drums: 'k' kick, 's' snare, 'h' hat, 'o' open hat, 'K' kick and hat, 'S' snare and hat.
// A pattern repeats until the song ends.
struct Song {
  const char* name;
  double bpm;
  int root;  // MIDI note of the melody's degree 0
  std::span<const int> scale;
  int bars;
  Voice lead;
  const char* melody;
  Voice bass;
  const char* bassline;
  const char* drums = "";
  int stepsPerBar = 16;
  int bassOctave = -2;  // octaves from the melody's root to the bass's
  float swing = 0;      // share of a step by which off-beat eighths come late
  float echo = 0;       // level of the melody's repeats
};

// Makes a table of effects or songs clips by name. Effects are listed before songs; each table keeps
// its order. The tables must live as long as the program (static tables do).
struct SoundRegistration {
  explicit SoundRegistration(std::span<const Effect> effects);
  explicit SoundRegistration(std::span<const Song> songs);
};

}  // namespace arcade::synth
