// Particle effects: a burst or stream of small coloured billboards that fade.
#pragma once
#include "platform/base/math.h"
#include "platform/base/playback.h"
#include "platform/visuals/render.h"

namespace arcade {

class GameObject;

struct ParticleEffect {
  Color color{1, 0.8f, 0.2f, 1};
  int count = 20;        // particles per play
  float lifetime = 0.8f; // seconds
  float speed = 2;       // units per second, outward
  float size = 0.15f;
  bool playOnAwake = false;

  void play();
  void stop();
  bool isPlaying() const;

  GameObject* owner = nullptr;
  Playback* playback = nullptr;  // the clock it plays by and the journal; without one it never plays
  double startedAt = -1;  // game time of the last play
};

}  // namespace arcade
