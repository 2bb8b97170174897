// The mini-game pieces: the timing games' grades and reloads, the rope, and the mini-game walker.
#include <gtest/gtest.h>

#include <cmath>

#include "core/clock/hearts.h"
#include "core/shared/players.h"
#include "stages/duel/minigamesmovement.h"
#include "stages/duel/twoDmovement.h"
#include "stages/minigames/sliderscript.h"
#include "stages/minigames/sliderscript1.h"
#include "tests/stages/duel/duel_world.h"

namespace arcade {
namespace {

using testing::DuelWorld;

// Each test writes a tiny scene as JSON, loads it through DuelWorld, then feeds it key taps or
// trigger events, runs frames and reads back what happened: animations started, slider values,
// parents, gravity and scene loads. One scene text serves both timing games, with only the
// component class swapped in. Time is counted in frames at 60 a second, so an expected delay is
// also a frame count.
std::string timingGame(const std::string& cls) {
  return R"({"name": "Bar", "ui": {"kind": "slider"}},
    {"name": "Grades", "animation": {"states": {"perfect": {}, "plus3": {}, "plus2": {}, "zero": {}}},
     "components": [{"component": "animationplay"}]},
    {"name": "Game", "components": [{"component": ")" + cls + R"(", "slide": "Bar"}]})";
}

// One slider value and the only grade animation it may start; the grade is a state name of the
// Grades object.
struct GradeCase {
  const char* name;
  float value;
  const char* grade;
};

class TimingGrades : public DuelWorld, public ::testing::WithParamInterface<GradeCase> {};

// The bar is frozen, set to the value, and W grades what it shows.
TEST_P(TimingGrades, WGradesTheShownValue) {
  load(timingGame("sliderscript"));
  // The sweep has to be stopped before the value is set, or the bar would have moved on by the
  // frame that grades it.
  comp<sliderscript>("Game")->stop = 1;
  obj("Bar")->ui->value = GetParam().value;
  tap(Key::W);
  e.runFrames(1);
  // All four states are checked, so a value that fell into two bands at once would fail as well as
  // one in the wrong band.
  for (const char* g : {"perfect", "plus3", "plus2", "zero"})
    EXPECT_EQ(played("Grades", g), g == std::string(GetParam().grade) ? 1 : 0) << g;
}

INSTANTIATE_TEST_SUITE_P(Minigames, TimingGrades, ::testing::Values(
    GradeCase{"ExactlyHalf", 0.5f, "perfect"},
    GradeCase{"NearestFloatTo053", 0.53f, "perfect"},
    GradeCase{"NearestFloatTo047", 0.47f, "plus3"},
    GradeCase{"NearestFloatTo073", 0.73f, "zero"},
    GradeCase{"Point4", 0.4f, "plus3"},
    GradeCase{"Point65", 0.65f, "plus2"},
    GradeCase{"Point3", 0.3f, "plus2"},
    GradeCase{"Point2", 0.2f, "zero"},
    GradeCase{"Point9", 0.9f, "zero"}),
    [](const ::testing::TestParamInfo<GradeCase>& i) { return i.param.name; });

TEST_F(DuelWorld, TimingBarSweepsOnceASecondAndFreezesOnW) {
  load(timingGame("sliderscript"));
  e.runFrames(30);
  EXPECT_NEAR(obj("Bar")->ui->value, 0.5f, 0.02f);
  // After 70 frames a bar that falls by 1 a second and starts again at 1 shows about 0.83; one
  // that rose and restarted at 0 would show about 0.17.
  e.runFrames(40);
  EXPECT_GT(obj("Bar")->ui->value, 0.7f) << "round again from 1";
  tap(Key::W);
  e.runFrames(1);
  const float frozen = obj("Bar")->ui->value;
  e.runFrames(20);
  EXPECT_EQ(obj("Bar")->ui->value, frozen);
  tap(Key::Q);
  e.runFrames(2);
  EXPECT_NE(obj("Bar")->ui->value, frozen) << "Q lets it sweep again";
}

// Each press grades and schedules its own reload; the first reload, 2 s after the first press,
// starts the game afresh.
TEST_F(DuelWorld, TwoWPressesGradeTwiceAndReloadTwoSecondsAfterTheFirst) {
  load(timingGame("sliderscript"));
  tap(Key::W);
  e.runFrames(1);
  const int first = e.frameCount();
  e.runFrames(29);
  tap(Key::W);
  e.runFrames(1);
  int played2 = 0;
  // Counts every animation started on Grades whatever its state, because the bar's value at the
  // two presses is not set here.
  for (auto& a : e.animations()) played2 += a.object == "Grades";
  EXPECT_EQ(played2, 2);
  int frames = framesUntilLoad(200);
  // The second press comes 30 frames after the first, so its own reload would be due at first +
  // 150; a load at first + 120 can only belong to the first press.
  EXPECT_EQ(e.frameCount(), first + 120);
  EXPECT_LT(frames, 200);
  EXPECT_EQ(lastLoad().name, "bombscene3");
}

TEST_F(DuelWorld, TouchTimingGameGradesOnItsButtonAndReloadsASecondLater) {
  load(timingGame("sliderscript1"));
  tap(Key::W);
  tap(Key::Q);
  // Longer than this game's one-second reload delay, so a key that graded would already have added
  // a second scene load.
  e.runFrames(70);
  EXPECT_EQ(e.sceneLoads().size(), 1u) << "no keys in the touch game";
  comp<sliderscript1>("Game")->shootarrow();
  EXPECT_EQ(comp<sliderscript1>("Game")->stop, 1);
  EXPECT_EQ(framesUntilLoad(100), 60);
  EXPECT_EQ(lastLoad().name, "arrowmobile");
}

struct RopeCase {
  const char* who;
  bool snapped;  // moved to the rope
};

class Rope : public DuelWorld, public ::testing::WithParamInterface<RopeCase> {};

TEST_P(Rope, CatchesAndLetsGo) {
  load(R"({"name": "One", "tag": "Player", "position": [1, 0, 0], "collider": {"type": "capsule"}, "body": {"mass": 1}},
          {"name": "Two", "tag": "Player2", "position": [1, 0, 4], "collider": {"type": "capsule"}, "body": {"mass": 1}},
          {"name": "Crate", "position": [0, 0, 8], "collider": {"type": "box"}, "body": {"mass": 1}},
          {"name": "Rope", "position": [0, 3, 0], "components": [{"component": "ropeclimb", "Player": "One", "Player2": "Two"}]})");
  const RopeCase& r = GetParam();
  GameObject* who = obj(r.who);
  const Vec3 before = who->position();
  enter("Rope", r.who);
  EXPECT_EQ(who->parent(), obj("Rope"));
  // The rope hangs at height 3 and both players start at 0, so the height alone tells whether the
  // player was moved.
  EXPECT_EQ(who->position().y, r.snapped ? 3 : before.y);
  EXPECT_EQ(who->body->useGravity(), r.snapped) << "player 2 hangs without gravity";
  // Player 1 still has gravity here; switching it off by hand makes the restoring on leaving
  // visible for both players.
  who->body->setUseGravity(false);
  leave("Rope", r.who);
  EXPECT_EQ(who->parent(), nullptr);
  EXPECT_TRUE(who->body->useGravity());
  enter("Rope", "Crate");
  leave("Rope", "Crate");
  // With gravity off, a leave that restored it for just any body would show on the crate.
  obj("Crate")->body->setUseGravity(false);
  leave("Rope", "Crate");
  EXPECT_FALSE(obj("Crate")->body->useGravity()) << "others are left alone";
}

INSTANTIATE_TEST_SUITE_P(Minigames, Rope, ::testing::Values(RopeCase{"One", true}, RopeCase{"Two", false}));

TEST_F(DuelWorld, WalkerKeepsAnsweringDuringTheContinueCountdown) {
  load(R"({"name": "One", "tag": "Player", "rotation": [0, 90, 0], "animation": {"states": {"walk": {}}},
           "components": [{"component": "minigamesmovement"}]},
          {"name": "Walker", "tag": "Player", "position": [0, 4, 0], "rotation": [0, 90, 0],
           "collider": {"type": "capsule"}, "body": {"mass": 1},
           "components": [{"component": "twoDmovement"}]})",
       true);
  hearts::health = 0;
  e.runFrames(70);
  // Stops the test if the countdown has not opened, since the walking below would then prove
  // nothing.
  ASSERT_FALSE(minigamesmovement::input) << "the countdown is open";
  const float x0 = obj("Walker")->position().x;
  down(Key::D);
  e.runFrames(30);
  // Half a second of D for 1 unit, so a speed of 2 units a second.
  EXPECT_NEAR(obj("Walker")->position().x - x0, 1, 0.05);
  EXPECT_GT(played("One", "walk"), 0) << "on player 1's animation";
}

}  // namespace
}  // namespace arcade
