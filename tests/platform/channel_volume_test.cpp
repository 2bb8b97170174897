// The music and the other sounds each have a volume beneath the master volume: read from the settings
// at start, multiplied into what each source sends the device, changed at once on the voices already
// playing, and kept apart from the master volume the device applies over everything.
#include <gtest/gtest.h>

#include <map>

#include "platform/game.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/temp_dir.h"

namespace arcade {
namespace {

// What a mixer receives: each voice's volume and the master volume.
class VolumeAudio final : public AudioDevice {
public:
  struct Heard {
    std::map<std::string, float> started;  // clip -> volume it started with
    std::map<int, std::string> clips;      // voice -> clip
    std::map<std::string, float> now;      // clip -> its voice's latest volume
    float master = -1;
  };
  explicit VolumeAudio(Heard* h) : heard(h) {}
  int play(const std::string& clip, float volume, bool) override {
    heard->started[clip] = heard->now[clip] = volume;
    heard->clips[next] = clip;
    return next++;
  }
  void stop(int) override {}
  void pause(int, bool) override {}
  void setVolume(int voice, float volume) override { heard->now[heard->clips[voice]] = volume; }
  void setMasterVolume(float v) override { heard->master = v; }
  Heard* heard;
  int next = 1;
};

TEST(ChannelVolume, MusicAndEffectsReachTheDeviceBeneathTheMasterVolume) {
  test::freshRun();
  test::TempDir dir{"arcade-volume"};
  ASSERT_TRUE(dir.ok());
  EngineOptions o;
  o.settingsPath = dir.file("settings.ini", "# sound\nvolume.music = 40\nvolume.effects = 250\n");
  Engine e(o);
  EXPECT_FLOAT_EQ(e.channelVolume(true), 0.4f);
  EXPECT_FLOAT_EQ(e.channelVolume(false), 1.0f) << "a volume above 100 is the full volume";

  VolumeAudio::Heard heard;
  e.setAudioDevice(std::make_unique<VolumeAudio>(&heard));
  e.setBuildList({"s"});
  e.addScene("s", R"({"objects": [
    {"name": "Music", "sounds": [{"clip": "title", "loop": true, "music": true, "volume": 0.5, "playOnAwake": true}]},
    {"name": "Hum", "sounds": [{"clip": "tone:220:1", "loop": true, "volume": 0.5, "playOnAwake": true}]},
    {"name": "Coin", "sounds": [{"clip": "coin", "volume": 0.5}]}]})");
  std::string error;
  ASSERT_NE(e.asset("s", &error), nullptr) << error;
  ASSERT_TRUE(e.loadNow("s"));
  e.setChannelVolume(false, 0.6f);
  e.find("Coin")->sound()->playOneShot("coin", 0.5f);
  e.setMasterVolume(0.5f);

  EXPECT_FLOAT_EQ(heard.started["title"], 0.5f * 0.4f);
  EXPECT_FLOAT_EQ(heard.now["tone:220:1"], 0.5f * 0.6f) << "a playing sound takes the new volume at once";
  EXPECT_FLOAT_EQ(heard.now["title"], 0.5f * 0.4f) << "the music keeps its own volume";
  EXPECT_FLOAT_EQ(heard.started["coin"], 0.5f * 0.5f * 0.6f);
  EXPECT_FLOAT_EQ(heard.master, 0.5f) << "the master volume stays the device's, over both";

  e.setChannelVolume(true, 0);
  EXPECT_FLOAT_EQ(heard.now["title"], 0);
  EXPECT_FLOAT_EQ(heard.now["tone:220:1"], 0.5f * 0.6f);
  EXPECT_FLOAT_EQ(e.masterVolume(), 0.5f);
}

}  // namespace
}  // namespace arcade
