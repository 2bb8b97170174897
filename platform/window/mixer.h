// The sound output of the window: a small SDL2 mixer of the generated clips (one-shots and loops).
#pragma once
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/sound/audio.h"

namespace arcade {

struct Clip;

class SdlMixer final : public AudioDevice {
public:
  // Opens the default device as 44100 Hz float stereo; null (with `error` set) when there is none.
  static std::unique_ptr<SdlMixer> open(std::string& error);
  ~SdlMixer() override;

  int play(const std::string& clip, float volume, bool loop) override;
  void stop(int voice) override;
  void pause(int voice, bool paused) override;
  void setVolume(int voice, float volume) override;
  void setMasterVolume(float v) override;

  static constexpr int kMaxVoices = 48;  // beyond this the oldest one-shot makes room

private:
  struct Voice {
    int id;
    const Clip* clip;
    double position = 0;  // in clip samples
    double step = 1;      // clip samples per output frame
    float volume = 1;
    bool loop = false, paused = false;
  };
  explicit SdlMixer(SDL_AudioDeviceID device, int rate) : device_(device), rate_(rate) {}
  static void callback(void* self, Uint8* stream, int bytes);
  void mix(float* out, int frames);

  SDL_AudioDeviceID device_;
  int rate_;
  std::vector<Voice> voices_;  // guarded by the device lock
  float master_ = 1;
  int next_ = 1;
};

}  // namespace arcade
