// A recording replayed inside a session: each way a replay ends, and what it leaves behind (the
// session's store, class-wide fields and time scale as they were, the scene it returns to, the
// player's key handed on).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/engine.h"
#include "platform/game.h"
#include "platform/base/log.h"
#include "tests/support/temp_dir.h"

namespace arcade {
namespace {

namespace fs = std::filesystem;

// Counts K presses into the store and a class-wide field; L loads "home"; S slows time.
class ReplayProbe : public Component {
public:
  static inline int presses = 0;
  void update() override {
    if (keyDown(Key::K)) prefs().setInt("probe", ++presses);
    if (keyDown(Key::L)) loadScene("home");
    if (keyDown(Key::S)) setTimeScale(0.5f);
  }
};
ARCADE_COMPONENT(ReplayProbe) { c.global("presses", &ReplayProbe::presses); }

struct EndCase {
  const char* name;
  const char* recording;
  int maxFrames;
  bool playerKey;  // the player presses K during the run
  ReplayEnd end;
  int frames;
};

class Replay : public ::testing::TestWithParam<EndCase> {};

TEST_P(Replay, EndsAndPutsTheSessionBack) {
  const EndCase& c = GetParam();
  log::setEcho(false);
  registry::resetGlobals();
  test::TempDir temp("arcade-replay");
  ASSERT_TRUE(temp.ok());
  const fs::path& dir = temp.path;
  std::ofstream(dir / "run.txt") << c.recording;
  {
    Engine e(EngineOptions{dir.string(), "", "", 1, 1280, 720, true});
    const char* probe = R"({"objects": [{"name": "P", "components": [{"component": "ReplayProbe"}]}]})";
    e.setBuildList({"home", "play"});
    e.addScene("home", probe);
    e.addScene("play", probe);
    ASSERT_TRUE(e.loadNow("home"));
    e.prefs().setInt("mine", 7);
    ReplayProbe::presses = 3;
    e.setTimeScale(2);

    ReplayRequest r;
    r.scene = "play";
    r.recording = "run.txt";
    r.maxFrames = c.maxFrames;
    ASSERT_TRUE(e.startReplay(r));
    e.runFrames(1);  // the frame that asked
    for (int i = 0; i < 20 && e.replaying(); ++i) {
      EXPECT_EQ(e.activeName(), "play");
      EXPECT_FALSE(e.prefs().hasKey("mine"));  // a store of its own
      if (c.playerKey && i == 2) e.input().push(InputEvent::keyDown(Key::K));
      e.runFrames(1);
    }
    ASSERT_FALSE(e.replaying());
    const ReplayResult& res = e.lastReplay();
    EXPECT_EQ(res.end, c.end) << replayEndName(res.end);
    EXPECT_EQ(res.frames, c.frames);
    if (c.end == ReplayEnd::SceneLeft) {
      EXPECT_EQ(res.nextScene, 0);
    }
    EXPECT_EQ(e.activeName(), "home");
    EXPECT_EQ(e.prefs().getInt("mine", 0), 7);
    EXPECT_FLOAT_EQ(e.timeScale(), 2);
    e.runFrames(1);
    // The run's presses stay in the run; the player's own press reaches the scene returned to.
    EXPECT_EQ(ReplayProbe::presses, c.playerKey ? 4 : 3);
    EXPECT_EQ(e.prefs().hasKey("probe"), c.playerKey);
  }
  log::setEcho(true);
}

INSTANTIATE_TEST_SUITE_P(Ends, Replay, ::testing::Values(
    EndCase{"quit", "0 key_down K\n1 key_up K\n0 key_down S\n4 quit\n", 100, false, ReplayEnd::Finished, 5},
    EndCase{"length", "0 key_down K\n1 key_up K\n", 6, false, ReplayEnd::TimeUp, 6},
    EndCase{"sceneLeft", "0 key_down K\n1 key_up K\n3 key_down L\n", 100, false, ReplayEnd::SceneLeft, 4},
    EndCase{"player", "0 key_down K\n1 key_up K\n", 100, true, ReplayEnd::Interrupted, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReplayRequestCheck, AMissingRecordingOrSceneIsRefusedAndNothingChanges) {
  log::setEcho(false);
  Engine e;
  e.setBuildList({"home"});
  e.addScene("home", R"({"objects": []})");
  ASSERT_TRUE(e.loadNow("home"));
  std::string error;
  ReplayRequest r;
  r.scene = "nowhere";
  EXPECT_FALSE(e.startReplay(r, &error));
  EXPECT_NE(error.find("nowhere"), std::string::npos);
  r.scene = "home";
  r.recording = "absent.txt";
  EXPECT_FALSE(e.startReplay(r, &error));
  EXPECT_NE(error.find("absent.txt"), std::string::npos);
  EXPECT_FALSE(e.replaying());
  log::setEcho(true);
}

}  // namespace
}  // namespace arcade
