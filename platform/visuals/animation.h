// Animation states as scene data: keyframed offsets of an object's transform and colour flashes, and
// tracks that move named children of the object the same way (a character's drawn model, its limbs).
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

// Keys for one named child of the animated object: `target` is a child's name (found among direct
// children first, then deeper) or a path of names through the children ("Model/ArmL").
struct AnimTrack {
  std::string target;
  std::vector<AnimKey> keys;
};

// The pose of `keys` at time `t` (linear between keys; before the first and after the last, those keys).
AnimKey sampleKeys(const std::vector<AnimKey>& keys, float t);

struct AnimState {
  std::string name;
  float length = 1;  // seconds
  bool loop = false;
  float speed = 1;   // this state's own playback speed, times the animator's
  float shake = 0;   // shakes the window's picture this much (scene units) as it starts, dying away: a hit
  std::vector<AnimKey> keys;     // the animated object itself
  std::vector<AnimTrack> tracks{};  // its named children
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
  const AnimState* currentState() const { return find(current_); }
  float elapsed() const { return time_; }  // seconds into the current state since it started
  const std::string& lastPlayed() const { return lastPlayed_; }
  bool isPlaying() const;

  // Engine side: advance and sample. Returns the pose to apply on top of the object's own.
  void advance(float dt);
  AnimKey sample() const;
  // The pose of one child: the current state's track for it, or the rest pose when it has none.
  AnimKey sampleTrack(const std::string& target) const;
  AnimKey applied;  // what the engine applied last frame, so it can be taken off again

  // Every child some state names, with what was applied to it last frame. A child that the current
  // state leaves out goes back to its rest pose; one that is missing or gone is skipped.
  struct Bound {
    std::string target;
    Ref<GameObject> object;
    AnimKey applied;
    bool looked = false;  // looked up once; an absent child is not searched for every frame
  };
  std::vector<Bound> bound;
  void bindTracks();  // fills `bound` from the states' tracks (the engine calls it when it builds the object)

  GameObject* owner = nullptr;
  Journal* journal = nullptr;  // where the states it is asked for are written; may be absent

private:
  const AnimState* find(const std::string& name) const;
  std::string current_, lastPlayed_;
  float time_ = 0;
  float stateTime() const;
};

}  // namespace arcade
