// What a replay inside the session is asked to play, and what it hands back when it ends: the
// part of the replay that game code sees (the demo starts runs and reads their outcome).
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "platform/objects/registry.h"

namespace arcade {

struct ReplayRequest {
  std::string scene;      // the scene to play, by name
  std::string recording;  // input script, relative to the scene folder
  std::string overlay;    // optional scene file (relative to the scene folder, without ".json") whose
                          // objects are laid over the replayed scene
  int returnScene = 0;    // build index loaded when the replay ends
  int maxFrames = 3600;
  double fps = 60;
  uint64_t seed = 1;
};

enum class ReplayEnd { None, Finished, TimeUp, SceneLeft, Interrupted, Stopped };
const char* replayEndName(ReplayEnd e);

struct ReplayResult {
  std::string scene;
  ReplayEnd end = ReplayEnd::None;
  int frames = 0;              // frames played
  int nextScene = -1;          // SceneLeft: the build index the scene asked for
  int endedAtFrame = -1;       // the session's frame count when it ended
  std::map<std::string, FieldValue> fields;  // class-wide fields as the replay left them
};

}  // namespace arcade
