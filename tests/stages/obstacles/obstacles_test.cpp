// The obstacle props: timetables counted from each prop's own start, the class-wide animation
// holders, the rollers' clock win, the one-time spawners, the every-frame effect and the debug lines.
#include <gtest/gtest.h>

#include "core/clock/Timermobile.h"
#include "core/stage/LevelControlScript.h"
#include "platform/engine/engine.h"
#include "platform/game.h"

namespace arcade {
namespace {

// Props are built as JSON with an idle state and one timed state, run for a fixed number of
// frames, and judged by the frames in which the engine recorded that state starting. The fixture
// owns a fresh engine for each test, but the stage clock, the class-wide holders and the log are
// global, so they are reset before anything is loaded. At 60 frames a second, a time in seconds
// becomes a frame number by multiplying by 60.
std::string prop(const std::string& name, const std::string& cls, const std::string& state, bool active = true) {
  return R"({"name": ")" + name + R"(", "active": )" + (active ? "true" : "false") +
         R"(, "animation": {"default": "idle", "states": {"idle": {}, ")" + state + R"(": {"length": 0.2}}},
            "components": [{"component": ")" + cls + R"("}]})";
}

class ObstacleTest : public ::testing::Test {
protected:
  void SetUp() override {
    log::setEcho(false);
    log::clear();
    registry::resetGlobals();
    // The clock is static and outlives a test; the rollers test moves it to 31 and 30.
    Timermobile::timeLeft = 60;
  }
  // Lists a second, empty scene so that a win has a next build index to go to. The asset is
  // fetched first so that a malformed scene text fails with its parse error. A failed ASSERT here
  // leaves only this helper, not the test that called it.
  void load(const std::string& objects, const std::string& templates = "[]") {
    e.setBuildList({"stage", "next"});
    e.addScene("stage", R"({"objects": [)" + objects + R"(], "templates": )" + templates + "}");
    e.addScene("next", R"({"objects": []})");
    std::string error;
    ASSERT_NE(e.asset("stage", &error), nullptr) << error;
    ASSERT_TRUE(e.loadNow("stage"));
  }
  // Frames (counted from the first) in which `object` started `state`.
  std::vector<int> plays(const std::string& object, const std::string& state) const {
    std::vector<int> out;
    for (auto& a : e.animations())
      if (a.object == object && a.state == state) out.push_back(a.frame);
    return out;
  }
  Engine e;
};

struct Timetable {
  const char* cls;
  const char* state;
  std::vector<float> seconds;  // plays in the first 4.5 s after the prop starts (0: its first frame)
};

class ObstacleTimetable : public ObstacleTest, public ::testing::WithParamInterface<Timetable> {};

TEST_P(ObstacleTimetable, CountsFromThePropsOwnStart) {
  const Timetable& t = GetParam();
  // Loaded inactive, so a timetable counted from the scene's start would run 30 frames early, far
  // outside the tolerance of one frame.
  load(prop("Prop", t.cls, t.state, false));
  e.runFrames(30);  // the prop shows up half a second into the stage
  const int shown = e.frameCount();
  e.findAny("Prop")->setActive(true);
  e.runFrames(270);
  std::vector<int> want;
  // The prop's first frame is the one after shown, hence the 1. A play at 2 s is expected at shown
  // + 121.
  for (float s : t.seconds) want.push_back(shown + 1 + int(std::lround(s * 60)));
  std::vector<int> got = plays("Prop", t.state);
  // Must be fatal, because the loop below indexes both lists by the size of one.
  ASSERT_EQ(got.size(), want.size()) << t.cls;
  for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1) << t.cls << " play " << i;
}

// number1barrel plays in pairs one frame apart, and each round of 1.1 s slips by a frame: offsets
// 1, then 67 and 68, then 134 and 135. Its last play is due at shown + 270, the very last frame
// run. number2barrel repeats every 2 s, and number3barrel's fourth play, at 4.8 s, falls outside
// the run.
INSTANTIATE_TEST_SUITE_P(Obstacles, ObstacleTimetable, ::testing::Values(
    Timetable{"largebarrel", "largebarrel", {2}},
    Timetable{"number1barrel", "barrel", {1.0f / 60, 1.1f + 1.0f / 60, 1.1f + 2.0f / 60, 2.2f + 2.0f / 60,
                                          2.2f + 3.0f / 60, 3.3f + 3.0f / 60, 3.3f + 4.0f / 60, 4.4f + 4.0f / 60,
                                          4.4f + 5.0f / 60}},
    Timetable{"number2barrel", "2barrels", {0.4f, 2.0f, 2.4f, 4.0f, 4.4f}},
    Timetable{"number3barrel", "3barrels", {1.2f, 2.4f, 3.6f}}),
    [](const ::testing::TestParamInfo<Timetable>& i) { return std::string(i.param.cls); });

TEST_F(ObstacleTest, OneBallTimetableEach) {
  load(prop("Flight", "soccorballanimation", "sballfly") + "," + prop("Bounce", "soccerball", "soccerball"));
  e.runFrames(12 * 60);
  EXPECT_EQ(plays("Flight", "sballfly").size(), 1u);
  EXPECT_NEAR(plays("Flight", "sballfly").front(), 1 + 600, 1);
  EXPECT_NEAR(plays("Bounce", "soccerball").front(), 1 + 660, 1);
}

TEST_F(ObstacleTest, TwoInstancesOfOneClassDriveTheLastStartedTwiceAsOften) {
  // The second prop starts a frame later, so it is certain which instance set the shared animation
  // holder last.
  load(prop("Pair1", "number2barrel", "2barrels") + "," + prop("Pair2", "number2barrel", "2barrels", false));
  e.runFrames(1);
  e.findAny("Pair2")->setActive(true);
  e.runFrames(4 * 60 + 10);  // both timetables play at 0.4, 2, 2.4 and 4 s
  EXPECT_TRUE(plays("Pair1", "2barrels").empty());
  // Four plays from each of the two timetables, all landing on Pair2; the next, at 4.4 s, lies
  // beyond the 250 frames.
  EXPECT_EQ(plays("Pair2", "2barrels").size(), 8u);
}

TEST_F(ObstacleTest, RollersRunAt17SecondsAndWinInEveryFrameFromThirty) {
  load(prop("Rollers", "rollers", "rollers") +
       R"(, {"name": "StageController", "components": [{"component": "LevelControlScript"}]})");
  e.runFrames(17 * 60 + 2);
  EXPECT_EQ(plays("Rollers", "rollers").size(), 1u);
  Timermobile::timeLeft = 31;
  e.runFrames(2);
  auto* stage = e.find("StageController")->get<LevelControlScript>();
  EXPECT_FALSE(stage->timestop);
  Timermobile::timeLeft = 30;
  // Several frames at 30, so that a win accepted more than once would leave more than one
  // timescore coroutine running.
  e.runFrames(4);
  EXPECT_TRUE(stage->timestop);
  EXPECT_EQ(stage->runningCoroutines("timescore"), 1);  // a win is taken once
}

TEST_F(ObstacleTest, SpawnerSpawnsOnceFromItsList) {
  load(R"({"name": "Spawn", "components": [{"component": "spawner", "spawnees": ["crate"], "spawnPos": "Here"}]},
          {"name": "Here", "position": [3, 1, 0]},
          {"name": "Many", "components": [{"component": "spawner", "spawnees": ["crate", "ball"]}]})",
       R"([{"name": "crate"}, {"name": "ball"}])");
  e.runFrames(30);
  int crates = 0, balls = 0;
  for (auto& o : e.objects()) {
    crates += o->name == "crate";
    balls += o->name == "ball";
    // Many has no spawnPos, so a crate away from x = 0 came from Spawn and must stand at Here.
    if (o->name == "crate" && o->position().x != 0) {
      EXPECT_EQ(o->position().x, 3);
    }
  }
  EXPECT_EQ(crates + balls, 2);
  // Spawn's list holds only the crate, so one is certain whichever entry Many picks.
  EXPECT_GE(crates, 1);
}

TEST_F(ObstacleTest, InstantiaterPlacesItsTemplateAfterASecondAndGoes) {
  load(R"({"name": "Maker", "components": [{"component": "instantiater", "timer": "clock"}]})",
       R"([{"name": "clock", "position": [2, 3, 4]}])");
  // Two frames short of a second; the four frames after it reach just past it.
  e.runFrames(58);
  EXPECT_EQ(e.find("clock"), nullptr);
  e.runFrames(4);
  ASSERT_NE(e.find("clock"), nullptr);
  EXPECT_EQ(e.find("clock")->position().y, 3);
  EXPECT_EQ(e.find("Maker"), nullptr);
}

TEST_F(ObstacleTest, HitEffectsPlayEveryFrame) {
  load(R"({"name": "Sparks", "particles": {}, "components": [{"component": "hiteffects"}]})");
  e.runFrames(10);
  EXPECT_EQ(e.particlesPlayed().size(), 10u);
}

TEST_F(ObstacleTest, DebugLoopWritesItsLinesEveryFrameAndTheLogStaysBounded) {
  load(R"({"name": "Loop", "components": [{"component": "whileloop"}]})");
  e.runFrames(2);
  const auto& lines = log::lines();
  // Exact only because SetUp cleared the log: 99 lines at start and 99 in each of two frames make
  // 297.
  ASSERT_EQ(lines.size(), 3u * 99);  // at start and in both frames
  EXPECT_EQ(lines.front().text, "value1");
  EXPECT_EQ(lines[98].text, "value99");
  // Another 600 frames write 59,400 lines, far beyond the bound, so old lines must have been
  // dropped.
  e.runFrames(600);
  EXPECT_LE(log::lines().size(), 20000u);
}

}  // namespace
}  // namespace arcade
