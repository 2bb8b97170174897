// While the sound device opens, the game plays into a stand-in; once the device is there, every sound
// still meant to play starts on it with its volume and pause, stopped ones do not, and the game's
// later calls on its early voices reach the device's voices for them.
#include "platform/window/late_sound.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace arcade {
namespace {

// A device that writes down what it is asked.
struct Recorder final : AudioDevice {
  struct Voice {
    std::string clip;
    float volume;
    bool loop, paused = false, stopped = false;
  };
  std::map<int, Voice> voices;
  float master = -1;
  int next = 1;
  int play(const std::string& clip, float volume, bool loop) override {
    voices[next] = {clip, volume, loop};
    return next++;
  }
  void stop(int v) override { voices.at(v).stopped = true; }
  void pause(int v, bool p) override { voices.at(v).paused = p; }
  void setVolume(int v, float volume) override { voices.at(v).volume = volume; }
  void setMasterVolume(float v) override { master = v; }
};

TEST(LateSound, StartsWhatWasPlayedMeanwhileOnTheDeviceWhenItOpens) {
  LateSound late;
  late.setMasterVolume(0.7f);
  const int coin = late.play("coin", 1, false);
  const int music = late.play("music", 0.5f, true);
  const int gone = late.play("click", 1, false);
  const int hidden = late.play("hum", 0.3f, true);
  late.stop(gone);
  late.pause(hidden, true);
  late.setVolume(music, 0.25f);
  EXPECT_GE(coin, LateSound::kFirstVoice);  // never taken for a voice the device gives

  auto device = std::make_unique<Recorder>();
  Recorder& d = *device;
  late.attach(std::move(device));
  EXPECT_FLOAT_EQ(d.master, 0.7f);
  struct Want {
    const char* clip;
    float volume;
    bool loop, paused;
  } want[] = {{"coin", 1, false, false}, {"music", 0.25f, true, false}, {"hum", 0.3f, true, true}};
  ASSERT_EQ(d.voices.size(), std::size(want));  // the stopped click is not played
  int v = 1;
  for (const Want& w : want) {
    SCOPED_TRACE(w.clip);
    const Recorder::Voice& got = d.voices.at(v++);
    EXPECT_EQ(got.clip, w.clip);
    EXPECT_FLOAT_EQ(got.volume, w.volume);
    EXPECT_EQ(got.loop, w.loop);
    EXPECT_EQ(got.paused, w.paused);
  }

  // The early voices reach the device's; new ones are the device's own.
  late.pause(hidden, false);
  late.setVolume(music, 0.9f);
  late.stop(coin);
  EXPECT_FALSE(d.voices.at(3).paused);
  EXPECT_FLOAT_EQ(d.voices.at(2).volume, 0.9f);
  EXPECT_TRUE(d.voices.at(1).stopped);
  const int later = late.play("jump", 1, false);
  EXPECT_EQ(later, 4);
  late.stop(later);
  EXPECT_TRUE(d.voices.at(4).stopped);
  late.setMasterVolume(0.2f);
  EXPECT_FLOAT_EQ(d.master, 0.2f);
}

TEST(LateSound, WithoutADeviceTheGameRunsSilent) {
  LateSound late;
  const int early = late.play("coin", 1, false);
  late.attach(nullptr);
  late.stop(early);
  late.pause(early, true);
  EXPECT_EQ(late.play("coin", 1, false), -1);
}

}  // namespace
}  // namespace arcade
