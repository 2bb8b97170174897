// Sound sources on objects, the master volume and the device that plays them (a null device plays nothing).
#pragma once
#include <string>
#include <vector>

#include "platform/records/journal.h"
#include "platform/base/playback.h"
#include "platform/base/ref.h"

namespace arcade {

class GameObject;

class AudioSource : public Lifetime {
public:
  std::string clip;          // a generated clip name: one the game registered, "tone:440:0.2", ...
  bool loop = false;
  bool playOnAwake = false;
  bool music = false;        // plays while its object is shown, pauses while hidden
  float volume = 1;
  float pitch = 1;

  void play();                               // from the start (restarts a playing source)
  void stop();
  void playOneShot(const std::string& clip, float volume = 1);
  bool isPlaying() const;

  GameObject* owner = nullptr;
  Playback* playback = nullptr;  // what it plays into; without one it stays silent
  // Engine side.
  double startedAt = -1;  // unscaled time of the last play(); <0 while stopped
  bool paused = false;
  int voice = -1;         // the device's handle
};

// The sound output. The window's mixer implements it; headless, the null device only records.
class AudioDevice {
public:
  virtual ~AudioDevice() = default;
  virtual int play(const std::string& clip, float volume, bool loop) = 0;  // returns a voice
  virtual void stop(int voice) = 0;
  virtual void pause(int voice, bool paused) = 0;
  virtual void setVolume(int voice, float volume) = 0;
  virtual void setMasterVolume(float v) = 0;
};

class NullAudio final : public AudioDevice {
public:
  int play(const std::string&, float, bool) override { return next_++; }
  void stop(int) override {}
  void pause(int, bool) override {}
  void setVolume(int, float) override {}
  void setMasterVolume(float) override {}

private:
  int next_ = 1;
};

float masterVolume();
void setMasterVolume(float v);
// The music's or the other sounds' volume (0..1) beneath the master volume; a change reaches the
// sounds already playing.
float channelVolume(bool music);
void setChannelVolume(bool music, float v);

}  // namespace arcade
