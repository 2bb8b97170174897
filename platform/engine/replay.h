// Replaying an input recording inside a running session.
//
// A replay plays a recording on a scene from its start as `--input` does in a run of its own: on a
// fresh in-memory preferences store, with class-wide fields, time scale, physics step, random numbers
// and input as at program start, and no object surviving from before. The session's store, fields
// and time settings come back when it ends, and `returnScene` loads:
//   - the recording's "quit", or `maxFrames` frames;
//   - the scene loading another one (the run was won or lost);
//   - the player's first key, mouse button or touch: the key presses and releases are handed to the
//     scene the replay returns to, so what the player pressed meanwhile still counts;
//   - Engine::stopReplay().
// While it runs the frames are whole frames of its own clock (1 / fps), whatever the caller passes.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/input/key_bindings.h"
#include "platform/engine/replay_request.h"
#include "platform/objects/registry.h"
#include "platform/script/input_script.h"

namespace arcade {

class Engine;
class Prefs;

// Applies the script's events of this frame to the engine (before the frame runs). Returns false
// once a "quit" event was applied.
bool applyScript(Engine& e, const InputScript& script, int frame, size_t& cursor);

class SessionReplay {
public:
  // Reads and checks the recording; null with `error` set when it cannot be played.
  static std::unique_ptr<SessionReplay> make(Engine& e, const ReplayRequest& r, std::string& error);
  ~SessionReplay();

  // Engine side: at the start of each frame, before the input snapshot. Returns false when the replay
  // is over (`end` says why); `seconds` becomes the replay's frame time.
  bool beforeFrame(Engine& e, double& seconds, ReplayEnd& end);
  // Puts the session back; loads the return scene when `load` (now, or at the end of this frame when
  // called inside one).
  ReplayResult finish(Engine& e, ReplayEnd end, int nextScene, bool load);
  bool begun() const { return begun_; }

private:
  SessionReplay() = default;
  bool begin(Engine& e);
  static void dropObjects(Engine& e);
  static void clearFrame(Engine& e);

  ReplayRequest request_;
  InputScript script_;
  size_t cursor_ = 0;
  int frame_ = 0;
  bool begun_ = false, quit_ = false;
  int sceneIndex_ = -1;
  std::unique_ptr<Prefs> sessionPrefs_;
  std::map<std::string, std::string> sessionFields_;
  float sessionTimeScale_ = 1, sessionFixedStep_ = 0.02f;
  std::vector<InputEvent> heldKeys_;  // the player's keys while the replay ran
  KeyBindings sessionBindings_;       // the player's keys: a recording plays on the first ones
};

}  // namespace arcade
