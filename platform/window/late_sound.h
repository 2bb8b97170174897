// Stands in for the sound device while it opens: what the game plays meanwhile is kept, and started on
// the device once it is there (late by the time the open took, never lost). Its voices are numbered
// far above any the device gives, so both kinds can be told apart for as long as they play.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sound/audio.h"

namespace arcade {

class LateSound final : public AudioDevice {
public:
  static constexpr int kFirstVoice = 1 << 30;

  int play(const std::string& clip, float volume, bool loop) override;
  void stop(int voice) override;
  void pause(int voice, bool paused) override;
  void setVolume(int voice, float volume) override;
  void setMasterVolume(float v) override;
  // The device, once open (null: there is none, and the game runs silent): the kept sounds start on it,
  // and from then on every call goes to it.
  void attach(std::unique_ptr<AudioDevice> device);

private:
  struct Kept {
    int id;
    std::string clip;
    float volume;
    bool loop, paused;
  };
  Kept* kept(int voice);
  int real(int voice) const;

  std::vector<Kept> kept_;
  std::unordered_map<int, int> started_;  // our voices started on the device: its voice for each
  std::unique_ptr<AudioDevice> device_;
  float master_ = 1;
  int next_ = kFirstVoice;
  bool attached_ = false;
};

}  // namespace arcade
