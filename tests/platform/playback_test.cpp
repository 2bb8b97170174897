// Sounds, animators and particle effects on their own: each plays into what it was given, with no
// engine about.
#include <gtest/gtest.h>

#include "platform/objects/object.h"
#include "platform/sound/synth.h"

namespace arcade {
namespace {

// A sound device that writes down what it is asked, on a clock the test moves.
class TestPlayback final : public Playback, public AudioDevice {
public:
  std::vector<std::string> calls;
  double now = 0, gameNow = 0;
  Journal log;

  AudioDevice& audio() override { return *this; }
  double time() const override { return gameNow; }
  double unscaledTime() const override { return now; }
  Journal& journal() override { return log; }

  int play(const std::string& clip, float volume, bool loop) override {
    calls.push_back("play " + clip + " " + std::to_string(int(volume * 100)) + (loop ? " loop" : ""));
    return next_++;
  }
  void stop(int voice) override { calls.push_back("stop " + std::to_string(voice)); }
  void pause(int voice, bool paused) override { calls.push_back((paused ? "pause " : "resume ") + std::to_string(voice)); }
  void setVolume(int, float) override {}
  void setMasterVolume(float) override {}

private:
  int next_ = 1;
};

TEST(PlaybackAlone, ASoundSourcePlaysIntoItsSinkAndEndsWithItsClip) {
  TestPlayback sink;
  GameObject speaker("Speaker", 1);
  AudioSource src;
  src.clip = "tone:440:0.5";
  src.volume = 0.5f;
  src.owner = &speaker;
  src.playback = &sink;

  src.play();
  src.playOneShot("tone:880:0.1", 0.5f);
  EXPECT_EQ(sink.calls, (std::vector<std::string>{"play tone:440:0.5 50", "play tone:880:0.1 25"}));
  EXPECT_TRUE(src.isPlaying());
  sink.now = 0.6;  // past the clip's end
  EXPECT_FALSE(src.isPlaying());
  src.play();  // restarts: the voice of the first play is stopped first
  EXPECT_EQ(sink.calls.back(), "play tone:440:0.5 50");
  EXPECT_EQ(sink.calls[sink.calls.size() - 2], "stop 1");
  ASSERT_EQ(sink.log.sounds().size(), 3u);
  EXPECT_EQ(sink.log.sounds()[1].clip, "tone:880:0.1");
  EXPECT_TRUE(sink.log.sounds()[1].oneShot);
  EXPECT_EQ(sink.log.sounds()[1].object, "Speaker");

  AudioSource silent;  // given nothing to play into
  silent.clip = "tone:440:0.5";
  silent.play();
  EXPECT_FALSE(silent.isPlaying());
}

TEST(PlaybackAlone, MusicOnAHiddenObjectStartsPaused) {
  TestPlayback sink;
  GameObject jukebox("Jukebox", 1);  // made outside an engine: not active until shown
  AudioSource song;
  song.clip = "tone:220:1";
  song.loop = song.music = true;
  song.owner = &jukebox;
  song.playback = &sink;
  song.play();
  EXPECT_EQ(sink.calls, (std::vector<std::string>{"play tone:220:1 100 loop", "pause 1"}));
}

AnimKey key(float time, Vec3 offset, Vec3 rotation) {
  AnimKey k;
  k.time = time;
  k.offset = offset;
  k.rotation = rotation;
  return k;
}

TEST(PlaybackAlone, AnAnimatorAdvancedAloneSamplesItsKeysAndWritesItsStates) {
  Journal journal;
  Animator a;
  a.journal = &journal;
  // "rise" plays twice as fast as its length says.
  a.states = {{.name = "rise", .length = 1, .speed = 2, .keys = {key(0, {}, {}), key(1, {0, 4, 0}, {})}},
              {.name = "spin", .length = 1, .loop = true, .keys = {key(0, {}, {}), key(1, {}, {0, 360, 0})}}};

  a.play("rise");
  a.advance(0.25f);
  EXPECT_FLOAT_EQ(a.sample().offset.y, 2);  // half way: the state's own speed doubles the time
  a.advance(1);
  EXPECT_FLOAT_EQ(a.sample().offset.y, 4);  // an ended state holds its last key
  EXPECT_FALSE(a.isPlaying());

  a.play("spin");
  a.advance(1.25f);
  EXPECT_FLOAT_EQ(a.sample().rotation.y, 90);  // a loop wraps
  a.play("spin");                              // asked again while it loops: it goes on
  EXPECT_FLOAT_EQ(a.sample().rotation.y, 90);

  a.play("fly");  // unknown: written, and the playing state stays
  EXPECT_EQ(a.current(), "spin");
  std::vector<std::string> states;
  for (const AnimationRecord& r : journal.animations()) states.push_back(r.state);
  EXPECT_EQ(states, (std::vector<std::string>{"rise", "spin", "fly"}));
}

TEST(PlaybackAlone, AParticleEffectPlaysForItsLifetimeOnTheGameClock) {
  TestPlayback sink;
  ParticleEffect sparks;
  sparks.lifetime = 0.5f;
  EXPECT_FALSE((sparks.play(), sparks.isPlaying()));  // nothing to play by
  sparks.playback = &sink;
  sink.gameNow = 10;
  sparks.play();
  sink.gameNow = 10.4;
  EXPECT_TRUE(sparks.isPlaying());
  sink.gameNow = 10.6;
  EXPECT_FALSE(sparks.isPlaying());
  EXPECT_EQ(sink.log.particles().size(), 1u);
}

}  // namespace
}  // namespace arcade
