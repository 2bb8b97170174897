// Animation states as scene data: keyframed offsets of an object's transform and colour flashes.
#pragma once
#include <string>
#include <vector>

#include "platform/records/journal.h"
#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/visuals/render.h"

namespace arcade {

class GameObject;

struct AnimKey {
  float time = 0;
  Vec3 offset;     // added to the local position
  Vec3 rotation;   // euler degrees, applied after the object's own rotation
  Vec3 scale{1, 1, 1};
  Color tint{1, 1, 1, 1};
};

struct AnimState {
  std::string name;
  float length = 1;  // seconds
  bool loop = false;
  float speed = 1;   // this state's own playback speed, times the animator's
  std::vector<AnimKey> keys;
};

class Animator : public Lifetime {
public:
  std::vector<AnimState> states;
  std::vector<std::string> clips;  // the clip-list states, in order
  std::string defaultState;
  bool enabled = true;
  float speed = 1;

  // Plays a state from its start; a looping state that is already playing goes on. Unknown names are logged.
  void play(const std::string& state);
  bool hasState(const std::string& state) const;
  const std::vector<std::string>& clipStates() const { return clips; }
  void setStateSpeed(const std::string& state, float v);
  float stateSpeed(const std::string& state) const;
  const std::string& current() const { return current_; }
  const std::string& lastPlayed() const { return lastPlayed_; }
  bool isPlaying() const;

  // Engine side: advance and sample. Returns the pose to apply on top of the object's own.
  void advance(float dt);
  AnimKey sample() const;
  AnimKey applied;  // what the engine applied last frame, so it can be taken off again

  GameObject* owner = nullptr;
  Journal* journal = nullptr;  // where the states it is asked for are written; may be absent

private:
  const AnimState* find(const std::string& name) const;
  std::string current_, lastPlayed_;
  float time_ = 0;
};

}  // namespace arcade
