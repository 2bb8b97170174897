// Animation playback: the current state's time and the pose sampled from its keys.
#include "platform/visuals/animation.h"

#include <cmath>

#include "platform/base/owner.h"
#include "platform/base/log.h"

namespace arcade {

const AnimState* Animator::find(const std::string& name) const {
  for (const AnimState& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

bool Animator::hasState(const std::string& state) const { return find(state) != nullptr; }

void Animator::play(const std::string& state) {
  // A looping state asked for again while it plays goes on (controllers ask every frame).
  if (state == current_ && isPlaying() && find(state)->loop) return;
  // Recorded before the lookup, so an unknown name still shows up in lastPlayed and the journal,
  // while the current state and its time stay as they were.
  lastPlayed_ = state;
  if (journal) journal->animation(nameOf(owner), state);
  if (!find(state)) {
    log::warn("animation state \"" + state + "\" is not on " + (owner ? nameOf(owner) : std::string("?")));
    return;
  }
  current_ = state;
  time_ = 0;
}

bool Animator::isPlaying() const {
  const AnimState* s = find(current_);
  // A looping state counts as playing however long it has run; any other stops counting once its
  // time reaches its length.
  return s && (s->loop || time_ < s->length);
}

void Animator::advance(float dt) {
  const AnimState* s = find(current_);
  // Time runs on without wrapping or clamping, which stateTime does on reading. Only the state's
  // own speed is applied here, not the animator's.
  time_ += dt * (s ? s->speed : 1);
}

void Animator::setStateSpeed(const std::string& state, float v) {
  for (AnimState& s : states)
    if (s.name == state) s.speed = v;
}

float Animator::stateSpeed(const std::string& state) const {
  const AnimState* s = find(state);
  return s ? s->speed : 1;
}

AnimKey sampleKeys(const std::vector<AnimKey>& k, float t) {
  if (k.empty()) return {};
  if (t <= k.front().time) return k.front();
  if (t >= k.back().time) return k.back();  // an ended state holds its last key
  for (size_t i = 1; i < k.size(); ++i) {
    if (t <= k[i].time) {
      const AnimKey &a = k[i - 1], &b = k[i];
      // With keys in ascending time, t lies after a and no later than b: keys at 0 and 0.5 with t
      // = 0.2 give u = 0.4. Two keys at the same time make a jump, the first holding at that
      // instant and the second just after it.
      float u = b.time > a.time ? (t - a.time) / (b.time - a.time) : 1;
      AnimKey r;
      r.time = t;
      r.offset = lerp(a.offset, b.offset, u);
      // Angles blend as plain numbers, so going from 350 to 10 degrees turns back through 340
      // rather than on through 20.
      r.rotation = lerp(a.rotation, b.rotation, u);
      r.scale = lerp(a.scale, b.scale, u);
      r.tint = {a.tint.r + (b.tint.r - a.tint.r) * u, a.tint.g + (b.tint.g - a.tint.g) * u,
                a.tint.b + (b.tint.b - a.tint.b) * u, a.tint.a + (b.tint.a - a.tint.a) * u};
      return r;
    }
  }
  return k.back();
}

float Animator::stateTime() const {
  const AnimState* s = find(current_);
  if (!s) return 0;
  float t = s->loop ? std::fmod(time_, s->length) : std::min(time_, s->length);
  // fmod keeps the sign, so a loop played backwards is brought back into range: length 1 and time
  // -0.25 give 0.75.
  if (t < 0) t += s->length;
  return t;
}

AnimKey Animator::sample() const {
  const AnimState* s = find(current_);
  if (!s || s->keys.empty()) return {};
  return sampleKeys(s->keys, stateTime());
}

AnimKey Animator::sampleTrack(const std::string& target) const {
  const AnimState* s = find(current_);
  if (!s) return {};
  for (const AnimTrack& tr : s->tracks)
    if (tr.target == target) return sampleKeys(tr.keys, stateTime());
  return {};
}

void Animator::bindTracks() {
  // Rebuilding drops the objects found and the poses noted as applied. A target named by several
  // states gets one entry.
  bound.clear();
  for (const AnimState& s : states)
    for (const AnimTrack& tr : s.tracks) {
      bool known = false;
      for (const Bound& b : bound) known = known || b.target == tr.target;
      if (!known) bound.push_back({tr.target, {}, {}, false});
    }
}

}  // namespace arcade
