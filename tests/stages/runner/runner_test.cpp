// The runner stages: speed-up zones and power-ups, hazards and respawns, the finish lines and the
// best time, the two ways to jump, the rolling ball, the walker's hazard and the key sequences.
#include <gtest/gtest.h>

#include <optional>

#include "core/clock/Timer.h"
#include "core/clock/Timer6.h"
#include "platform/engine/engine.h"
#include "platform/game.h"
#include "stages/runner/ball.h"
#include "stages/runner/ball2.h"
#include "stages/runner/playerscript.h"
#include "stages/runner/playerspawn.h"
#include "tests/support/keys.h"

namespace arcade {
namespace {

// Both runners on a floor, with a zone, three power-ups, two hazards and a finish line for each.
std::string runnerScene() {
  // The floor is centred at y -0.5 and is 1 high, so its top lies at y 0. Zone, Start, the
  // power-ups, hazards and finishes get no collider, so the tests deliver their trigger events by
  // hand through enter().
  std::string s = R"({"objects": [
    {"name": "Floor", "position": [0, -0.5, 0], "collider": {"type": "box", "size": [400, 1, 40]}},
    {"name": "Zone", "tag": "speedup"}, {"name": "Start", "position": [-3, 0.5, 0]},
    {"name": "Clock", "components": [{"component": "Timer5"}]})";
  // The suffix picks a whole set of classes: "" gives playerscript, powerups and scorepoint, "1"
  // gives playerscript1, powerups1 and scorepoint1. The runners stand at z 0 and z 10, both on the
  // floor, which is 40 deep and so reaches from z -20 to 20.
  for (std::string n : {"", "1"}) {
    std::string z = n.empty() ? "0" : "10", runner = "Runner" + n;
    s += R"(, {"name": ")" + runner + R"(", "tag": "Player", "position": [0, 0.5, )" + z + R"(],
      "collider": {"type": "sphere"}, "body": {"freezeRotation": true},
      "animation": {"states": {"running": {"loop": true}, "jumping": {"loop": true}, "hit": {"loop": true}}},
      "components": [{"component": "playerscript)" + n + R"("}]})";
    for (int i = 1; i <= 3; ++i)
      s += R"(, {"name": "Power)" + n + std::to_string(i) + R"(", "components": [{"component": "powerups)" + n + R"("}]})";
    // The hazard classes break the suffix pattern: collisionsscene5 belongs to the first runner
    // and collisionsscene6 to the second. Both send their runner to the same Start point at x -3.
    for (int i = 1; i <= 2; ++i)
      s += R"(, {"name": "Hazard)" + n + std::to_string(i) + R"(", "components": [{"component": "collisionsscene)" +
           (n.empty() ? "5" : "6") + R"(", "player": ")" + runner + R"(", "point": "Start"}]})";
    s += R"(, {"name": "Finish)" + n + R"(", "components": [{"component": "scorepoint)" + n + R"("}]})";
  }
  return s + "]}";
}

class RunnerStageTest : public ::testing::Test {
protected:
  // Speed, boost, hit flag, clock and best time are class-wide fields that outlive an Engine, so
  // without this reset one test's values would leak into the next.
  void SetUp() override {
    log::setEcho(false);
    log::clear();
    registry::resetGlobals();
  }
  // The stored best has to be in the prefs before the scene loads, because the finish tests expect
  // Timer6::highscore to hold it straight afterwards. Passing nothing leaves the key absent, which
  // is a different case from a stored 0. The asset is looked up first so that a broken scene text
  // fails with its own error message.
  void load(std::optional<int> storedBest = std::nullopt) {
    if (storedBest) e.prefs().setInt("abc", *storedBest);
    e.setBuildList({"runner", "racemobile"});
    e.addScene("runner", runnerScene());
    e.addScene("racemobile", R"({"objects": []})");
    std::string error;
    ASSERT_NE(e.asset("runner", &error), nullptr) << error;
    ASSERT_TRUE(e.loadNow("runner"));
    e.runFrames(1);
  }
  // Dereferences without a check, so use it only for objects that must still exist; where one may
  // be gone, call e.find and compare with nullptr.
  GameObject& obj(const std::string& name) { return *e.find(name); }
  // An object entering the trigger of `trigger` (its components), or `what` entering a runner's.
  void enter(const std::string& trigger, const std::string& who) {
    // Calls the handlers directly, with no physics step or overlap, so positions don't matter and
    // the immediate effects can be checked before the next frame.
    for (auto& c : obj(trigger).components()) c->onTriggerEnter(obj(who));
  }
  Engine e;
};

// The runner starts at speed 5 and each zone adds the current charge: 5 + 0 = 5 before a power-up,
// then with a charge of 3, 5 + 3 = 8 and 8 + 3 = 11. The charge is not used up by a zone.
TEST_F(RunnerStageTest, ZonesAddTheChargedBoostEachTimeAndNothingBeforeAPowerUp) {
  load();
  enter("Runner", "Zone");
  EXPECT_EQ(playerscript::speed, 5);
  for (int i = 1; i <= 3; ++i) enter("Power" + std::to_string(i), "Runner");
  e.runFrames(1);
  EXPECT_EQ(e.find("Power1"), nullptr) << "a power-up is taken once";
  EXPECT_EQ(playerscript::speedup, 3);
  EXPECT_EQ(playerscript1::speedup, 0) << "the other runner's boost is its own";
  enter("Runner", "Zone");
  EXPECT_EQ(playerscript::speed, 8);
  enter("Runner", "Zone");
  EXPECT_EQ(playerscript::speed, 11);
  float x = obj("Runner").position().x;
  e.runFrames(60);
  EXPECT_NEAR(obj("Runner").position().x - x, 11, 0.01) << "runs along its forward axis at its speed";
}

// The zone lifts the speed to 8 and the hazard drops it to 0. After the respawn it is 5, not 8:
// the zone's gain is lost while the charge of 3 remains for the next zone.
TEST_F(RunnerStageTest, HazardKnocksTheBoostedRunnerDownAndTwoSecondsLaterItRunsAtFiveFromTheRespawn) {
  load();
  playerscript::speedup = 3;
  enter("Runner", "Zone");
  enter("Hazard1", "Runner");
  EXPECT_TRUE(playerscript::isHit);
  EXPECT_EQ(playerscript::speed, 0);
  e.runFrames(60);
  EXPECT_EQ(obj("Runner").get<playerscript>()->gameObject()->animator->current(), "hit");
  // 60 + 59 = 119 frames end just short of two seconds, and the next two pass it, so the check
  // doesn't depend on how rounding falls on frame 120 itself.
  e.runFrames(59);
  EXPECT_TRUE(playerscript::isHit);
  e.runFrames(2);
  EXPECT_FALSE(playerscript::isHit);
  EXPECT_EQ(playerscript::speed, 5);
  EXPECT_EQ(playerscript::speedup, 3) << "the charge stays";
  // By now the runner may have covered one frame of road from Start, 5 / 60 or about 0.08.
  EXPECT_NEAR(obj("Runner").position().x, -3 + 5.0 / 60, 0.05);
}

// Each touch keeps its own two-second delay. Counted from the first touch, the respawns fall near
// frames 120 and 180. At frame 151 the runner has covered about 2.5 from x -3 and is near -0.5; at
// 181 it is back within 0.2 of Start.
TEST_F(RunnerStageTest, TwoHazardTouchesWithinTwoSecondsPutTheRunnerBackTwice) {
  load();
  enter("Hazard1", "Runner");
  e.runFrames(60);
  enter("Hazard2", "Runner");
  e.runFrames(61);  // the first respawn: running again
  EXPECT_EQ(playerscript::speed, 5);
  e.runFrames(30);
  EXPECT_GT(obj("Runner").position().x, -1);
  EXPECT_FALSE(playerscript::isHit);
  e.runFrames(30);  // the second respawn
  EXPECT_LT(obj("Runner").position().x, -2.8);
}

struct FinishCase {
  const char* name;
  std::optional<int> stored;  // "abc" before the stage
  int clock;                  // seconds left at the finish
  std::optional<int> storedAfter;
};

// RunnerStageTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class RunnerStageFinish : public RunnerStageTest, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(RunnerStageFinish, StopsTheRunnerAndKeepsTheHighestTimeLeft) {
  const FinishCase& c = GetParam();
  load(c.stored);
  EXPECT_EQ(Timer6::highscore, c.stored.value_or(0));
  // Set right before the finish with no frame between, so the running clock can't change the value
  // under test.
  Timer5::timeLeft = c.clock;
  enter("Finish", "Runner");
  EXPECT_EQ(playerscript::speed, 0);
  EXPECT_EQ(e.prefs().hasKey("abc"), c.storedAfter.has_value());
  if (c.storedAfter) {
    EXPECT_EQ(e.prefs().getInt("abc"), *c.storedAfter);
    EXPECT_EQ(Timer6::highscore, *c.storedAfter);
  }
}

// A record must be strictly higher than the best, which counts as 0 when nothing is stored. That
// is why a first finish with 0 seconds left must not even create the key.
INSTANTIATE_TEST_SUITE_P(Runner, RunnerStageFinish, ::testing::Values(
    FinishCase{"FirstFinishEver", std::nullopt, 37, 37},
    FinishCase{"FirstFinishAtZero", std::nullopt, 0, std::nullopt},
    FinishCase{"EqualToTheBest", 50, 50, 50},
    FinishCase{"BelowTheBest", 50, 12, 50},
    FinishCase{"AboveTheBest", 50, 61, 61}),
    [](const ::testing::TestParamInfo<FinishCase>& i) { return std::string(i.param.name); });

TEST_F(RunnerStageTest, EqualOrLowerTimesWriteNothingToTheStore) {
  load(50);
  // Overwriting the key with a float after loading makes a needless write visible: storing the old
  // best of 50 again would replace 120.5.
  e.prefs().setFloat("abc", 120.5f);  // the best score shares the key; an unbeaten time leaves it alone
  Timer5::timeLeft = 40;
  enter("Finish", "Runner");
  EXPECT_EQ(e.prefs().getFloat("abc"), 120.5f);
}

// With 10 seconds left against a best of 90 there is no record, yet the race must still load. The
// load count starts at 1 for the runner scene itself.
TEST_F(RunnerStageTest, TheTouchFinishLoadsTheRaceTwoSecondsLaterRecordOrNot) {
  load(90);
  Timer5::timeLeft = 10;
  enter("Finish1", "Runner1");
  EXPECT_EQ(playerscript1::speed, 0);
  EXPECT_EQ(playerscript::speed, 5);
  e.runFrames(119);
  EXPECT_EQ(e.sceneLoads().size(), 1u);
  e.runFrames(2);
  ASSERT_EQ(e.sceneLoads().size(), 2u);
  EXPECT_EQ(e.sceneLoads().back().name, "racemobile");
}

TEST_F(RunnerStageTest, OnScreenJumpKeepsPushingInTheAirWhileWJumpsOnlyFromTheGround) {
  load();
  e.runFrames(30);  // both settle on the floor
  auto vy = [&](const std::string& n) { return obj(n).body->velocity().y; };
  test::tapKey(e, Key::W);
  e.runFrames(5);
  float afterJump = vy("Runner");
  EXPECT_GT(afterJump, 2);
  EXPECT_EQ(obj("Runner").animator->current(), "jumping");
  test::tapKey(e, Key::W);  // in the air: nothing
  EXPECT_LT(vy("Runner"), afterJump);

  obj("Runner1").get<playerscript1>()->jumpp();
  e.runFrames(5);
  float once = vy("Runner1");
  obj("Runner1").get<playerscript1>()->jumpp();
  e.runFrames(1);
  // One 0.02 s step of gravity takes 0.196 off the push of 4, leaving about 3.8. The tolerance of
  // 0.1 is less than one such step, so a step more or fewer would fail.
  EXPECT_NEAR(vy("Runner1") - once, 4 - 9.81f * 0.02f, 0.1) << "a second impulse of 2 x (0, 2, 0)";
}

// The third runner runs and jumps on W like the first, on class-wide fields of its own: the first
// knocked down (its speed 0) leaves it running.
TEST_F(RunnerStageTest, TheThirdRunnerRunsOnFieldsOfItsOwn) {
  e.setBuildList({"two"});
  e.addScene("two", R"({"objects": [
    {"name": "Floor", "position": [0, -0.5, 0], "collider": {"type": "box", "size": [400, 1, 40]}},
    {"name": "First", "tag": "Player", "position": [0, 0.5, 0], "collider": {"type": "sphere"}, "body": {"freezeRotation": true},
     "animation": {"states": {"running": {"loop": true}, "jumping": {"loop": true}}}, "components": [{"component": "playerscript"}]},
    {"name": "Third", "tag": "Player", "position": [0, 0.5, 10], "collider": {"type": "sphere"}, "body": {"freezeRotation": true},
     "animation": {"states": {"running": {"loop": true}, "jumping": {"loop": true}}}, "components": [{"component": "playerscript2"}]}]})");
  ASSERT_TRUE(e.loadNow("two"));
  e.runFrames(60);
  EXPECT_NEAR(obj("First").position().x, 5, 0.2);
  EXPECT_NEAR(obj("Third").position().x, 5, 0.2);
  test::tapKey(e, Key::W);
  e.runFrames(5);
  EXPECT_GT(obj("Third").body->velocity().y, 2) << "W jumps it from the ground";
  EXPECT_EQ(obj("Third").animator->current(), "jumping");
  // Zeroing the field stands in for a knock-down, as this scene has no hazard.
  playerscript::speed = 0;
  const float first = obj("First").position().x, third = obj("Third").position().x;
  e.runFrames(60);
  EXPECT_NEAR(obj("First").position().x, first, 1e-3);
  EXPECT_NEAR(obj("Third").position().x - third, 5, 0.2);
  EXPECT_EQ(playerscript2::speed, 5);
}

TEST_F(RunnerStageTest, RollingBallRollsTwiceAsFastWithSAndSteersOnDAndA) {
  e.setBuildList({"ball"});
  e.addScene("ball", R"({"objects": [{"name": "Ball", "tag": "Player", "animation": {"states": {"walk": {"loop": true}}},
                          "components": [{"component": "ball2"}]}]})");
  ASSERT_TRUE(e.loadNow("ball"));
  e.runFrames(1);
  GameObject& b = obj("Ball");
  Vec3 p0 = b.position();
  e.runFrames(60);
  EXPECT_NEAR(b.position().z - p0.z, 7, 0.01);
  // Pushed without a key-up, so S and D stay held for the whole second, in which the ball covers 2
  // x 7 = 14 forward and 5 sideways.
  e.input().push(InputEvent::keyDown(Key::S));
  e.input().push(InputEvent::keyDown(Key::D));
  Vec3 p1 = b.position();
  e.runFrames(60);
  EXPECT_NEAR(b.position().z - p1.z, 14, 0.01);
  EXPECT_NEAR(b.position().x - p1.x, 5, 0.01);
  e.input().push(InputEvent::keyUp(Key::S));
  e.input().push(InputEvent::keyUp(Key::D));
  Vec3 p2 = b.position();
  e.runFrames(60);
  EXPECT_NEAR(b.position().z - p2.z, 7, 0.01);
  EXPECT_EQ(b.animator->current(), "walk");
}

TEST_F(RunnerStageTest, WalkerHazardTakesControlPutsItBackAfterASecondAndGivesControlBackAfterTwo) {
  e.setBuildList({"walk"});
  e.addScene("walk", R"({"objects": [
    {"name": "Walker", "tag": "Player", "position": [5, 0, 0],
     "animation": {"states": {"walk": {"loop": true}, "attack01": {}}}, "components": [{"component": "ball"}]},
    {"name": "Back", "position": [-2, 0, 0]}, {"name": "Spark", "tag": "particle"},
    {"name": "Spikes", "particles": {}, "components": [{"component": "collisions", "player": "Walker", "point": "Back"}]}]})");
  ASSERT_TRUE(e.loadNow("walk"));
  e.runFrames(1);
  enter("Spikes", "Walker");
  EXPECT_FALSE(ball::input);
  // D stays down for the rest of the test: it must do nothing while the gate is shut and move the
  // walker again, without a new press, once it opens.
  e.input().push(InputEvent::keyDown(Key::D));
  e.runFrames(1);
  EXPECT_EQ(obj("Walker").animator->current(), "attack01");
  e.runFrames(59);
  EXPECT_NEAR(obj("Walker").position().x, 5, 1e-4) << "no walking while the gate is shut";
  e.runFrames(2);
  EXPECT_NEAR(obj("Walker").position().x, -2, 1e-4);
  e.runFrames(60);
  EXPECT_TRUE(ball::input);
  e.runFrames(60);
  EXPECT_GT(obj("Walker").position().x, -1) << "walks on D once the gate is open";
  enter("Spikes", "Spark");
  EXPECT_EQ(e.particlesPlayed().size(), 1u);

  // The gate is a class-wide field that the hit has just shut, and the reload comes before the two
  // seconds are up, so the new walker has to start with it open.
  enter("Spikes", "Walker");
  ASSERT_TRUE(e.loadNow("walk"));  // the stage left in the middle of the hit
  e.runFrames(1);
  EXPECT_TRUE(ball::input) << "the new walker can move";
}

struct SequenceCase {
  const char* component;
  std::vector<Key> typed;  // with one wrong key in the middle
};

class KeySequence : public RunnerStageTest, public ::testing::WithParamInterface<SequenceCase> {};

// The single "you" proves the place is kept. For playerspawn, A and D count, S is wrong and the
// last A completes the sequence; had S sent it back to the start, that lone A could not finish it.
TEST_P(KeySequence, AWrongKeyIsLoggedAndKeepsThePlaceReached) {
  e.setBuildList({"debug"});
  e.addScene("debug", std::string(R"({"objects": [{"name": "Watcher", "components": [{"component": ")") +
                          GetParam().component + R"("}]}]})");
  ASSERT_TRUE(e.loadNow("debug"));
  e.runFrames(1);
  int you = 0, wrong = 0;
  for (Key k : GetParam().typed) {
    // Cleared before each key so that a line logged for an earlier key is not counted again.
    log::clear();
    test::tapKey(e, k);
    for (auto& l : log::lines()) {
      you += l.text == "you";
      wrong += l.text == "wrong key";
    }
  }
  EXPECT_EQ(wrong, 1);
  EXPECT_EQ(you, 1);
}

using enum Key;
INSTANTIATE_TEST_SUITE_P(Runner, KeySequence, ::testing::Values(
    SequenceCase{"playerspawn", {A, D, S, A}},
    SequenceCase{"playerspawn1", {D, D, W, A, A}},
    SequenceCase{"playerspawn2", {A, D, A, D, A}},  // the second D is wrong: A was due
    SequenceCase{"playerspawn3", {D, Space, A, D, A}},
    SequenceCase{"playerspawn4", {D, A, D, A, Up, D, A}},
    SequenceCase{"playerspawn5", {A, D, A, D, A, D}}),  // the second A is wrong
    [](const ::testing::TestParamInfo<SequenceCase>& i) { return std::string(i.param.component); });

}  // namespace
}  // namespace arcade
