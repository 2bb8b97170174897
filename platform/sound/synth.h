// Sound clips made in code: named effects, looping music and parametric tones, generated once on first use.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace arcade {

struct Clip {
  int sampleRate = 44100;
  std::vector<float> samples;  // mono, -1..1
  bool loopable = false;
};

// Names are data written in scene files: a built-in name, "tone:<hz>:<seconds>" or "noise:<seconds>"
// (at most 60 s). Unknown or malformed names give nullptr. The clip lives until the program ends.
const Clip* clipByName(const std::string& name);

// Generates the clip afresh, bypassing the cache; empty for unknown or malformed names.
std::optional<Clip> makeClip(const std::string& name);

std::vector<std::string> clipNames();  // the built-in names, effects first, then music
bool isClipName(const std::string& name);

}  // namespace arcade
