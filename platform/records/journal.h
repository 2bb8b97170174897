// The journal of a run: what happened in which frame (scene loads, sounds, animation states, particle
// effects), kept for the state dump and for tests. The log keeps its own lines. Each kind keeps a
// recent window and a count of all, so a cabinet running for weeks keeps a bounded record.
#pragma once
#include <string>
#include <cstdint>
#include <vector>

#include "platform/records/recent_records.h"

namespace arcade {

struct SceneLoadRecord {
  int frame;
  int index;
  std::string name;
};

struct SoundRecord {
  int frame;
  std::string object;
  std::string clip;
  bool oneShot;
};

struct AnimationRecord {
  int frame;
  std::string object;
  std::string state;
};

struct ParticleRecord {
  int frame;
  std::string object;
};

class Journal {
public:
  int frame() const { return frame_; }
  void setFrame(int frame) { frame_ = frame; }

  void sceneLoaded(int index, const std::string& name) { sceneLoads_.add({frame_, index, name}); }
  void sound(const std::string& object, const std::string& clip, bool oneShot) {
    sounds_.add({frame_, object, clip, oneShot});
  }
  void animation(const std::string& object, const std::string& state) { animations_.add({frame_, object, state}); }
  void particles(const std::string& object) { particles_.add({frame_, object}); }

  const std::vector<SceneLoadRecord>& sceneLoads() const { return sceneLoads_.items(); }
  const std::vector<SoundRecord>& sounds() const { return sounds_.items(); }
  const std::vector<AnimationRecord>& animations() const { return animations_.items(); }
  const std::vector<ParticleRecord>& particles() const { return particles_.items(); }
  // Ever recorded, the dropped ones included.
  std::uint64_t sceneLoadCount() const { return sceneLoads_.total(); }
  std::uint64_t soundCount() const { return sounds_.total(); }
  std::uint64_t animationCount() const { return animations_.total(); }
  std::uint64_t particleCount() const { return particles_.total(); }

private:
  int frame_ = 0;
  RecentRecords<SceneLoadRecord> sceneLoads_;
  RecentRecords<SoundRecord> sounds_;
  RecentRecords<AnimationRecord> animations_;
  RecentRecords<ParticleRecord> particles_;
};

}  // namespace arcade
