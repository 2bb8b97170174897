// The stage props: the bounce series and its resets, the one-way platform, the carrying platform,
// fall shaping, the finish record, the falling cube, the one-shot animation and the start screen.
#include <gtest/gtest.h>

#include "core/clock/Timermobile.h"
#include "core/clock/timer8.h"
#include "core/shared/players.h"
#include "stages/props/betterjump.h"
#include "stages/props/isgrounded.h"
#include "stages/props/jumppad.h"
#include "stages/props/jumppad1.h"
#include "stages/props/lowertrigger.h"
#include "tests/stages/duel/duel_world.h"

namespace arcade {
namespace {

using testing::DuelWorld;

// The contacts are fed by hand, so only the ball takes part in physics.
constexpr const char* kPads = R"(
  {"name": "Ball", "tag": "Player", "collider": {"type": "sphere"}, "body": {"mass": 1}},
  {"name": "Crate"},
  {"name": "Pad", "components": [{"component": "jumppad"}]},
  {"name": "Pad1", "components": [{"component": "jumppad1"}]},
  {"name": "Pad2", "components": [{"component": "jumppad2"}]},
  {"name": "LatePad", "active": false, "components": [{"component": "jumppad"}]})";

struct BounceCase {
  const char* name;
  std::vector<std::string> steps;  // a pad bounced on, or "start LatePad"
  // Bounces on other pads are left out, so this list can be shorter than the steps: Pad, Pad,
  // Pad1, Pad gives three entries.
  std::vector<int> pushes;         // the upward push of each bounce on "Pad", in order
};

class BounceSeries : public DuelWorld, public ::testing::WithParamInterface<BounceCase> {};

// Each bounce is one frame of one physics step apart; the push is read back from the ball's speed.
TEST_P(BounceSeries, PushesFollowTheSharedCount) {
  load(kPads);
  Rigidbody* ball = obj("Ball")->body.get();
  std::vector<int> pushes;
  for (const std::string& step : GetParam().steps) {
    if (step == "start LatePad") {
      // Activating the pad lets its component start in the middle of the series, which resets the
      // count that pads of this class share.
      show(obj("LatePad"));
    } else {
      // Speed left from the previous bounce would add to the next push, so the ball is stopped
      // before each contact.
      ball->setVelocity({0, 0, 0});
      collide(step, "Ball");
    }
    e.runFrames(1, 50);
    // With mass 1 and a step of 0.02 s, a push of 200 gives a speed of 4, and 4 * 50 gives 200
    // back. Rounding absorbs the float error before the exact comparison.
    if (step == "Pad") pushes.push_back(int(std::lround(ball->velocity().y * 50)));
  }
  EXPECT_EQ(pushes, GetParam().pushes);
}

// The fourth bounce in a row pushes with 400. A Pad1 bounce in between does not advance the count,
// so the Pad bounce after it is still the third and gives 200. After LatePad starts, the fourth
// Pad bounce gives 200 instead of 400, because the series begins again.
INSTANTIATE_TEST_SUITE_P(Props, BounceSeries, ::testing::Values(
    BounceCase{"FiveOnOnePad", {"Pad", "Pad", "Pad", "Pad", "Pad"}, {200, 300, 200, 400, 400}},
    BounceCase{"OtherClassBetween", {"Pad", "Pad", "Pad1", "Pad"}, {200, 300, 200}},
    BounceCase{"ResetPadBetween", {"Pad", "Pad", "Pad2", "Pad"}, {200, 300, 200}},
    BounceCase{"PadStartingLater", {"Pad", "Pad", "Pad", "start LatePad", "Pad"}, {200, 300, 200, 200}}),
    [](const ::testing::TestParamInfo<BounceCase>& i) { return i.param.name; });

TEST_F(DuelWorld, BouncePadCountsItsSeriesApartAndIgnoresObjectsWithoutABody) {
  load(kPads);
  // This bounce comes first so that the jumppad1 series has something to lose when Pad is hit.
  collide("Pad1", "Ball");
  e.runFrames(1);
  collide("Pad", "Ball");
  e.runFrames(1);
  EXPECT_EQ(jumppad::jumpscount, 1);
  EXPECT_EQ(jumppad1::jumpscount, 0) << "a jumppad bounce starts the jumppad1 series again";
  collide("Pad", "Crate");
  EXPECT_EQ(jumppad::jumpscount, 1) << "no body, no bounce";
}

// Both triggers name the same Ledge and work together only through its active state: Below hides
// it, Above shows it again.
constexpr const char* kOneWay = R"(
  {"name": "Fighter", "tag": "Player"}, {"name": "Other", "tag": "Player2"},
  {"name": "Ledge", "collider": {"type": "box"}},
  {"name": "Below", "components": [{"component": "lowertrigger", "platform": "Ledge"}]},
  {"name": "Above", "components": [{"component": "oneway", "platform": "Ledge"}]})";

TEST_F(DuelWorld, OneWayPlatformOpensFromBelowAndOnlyAFreshSPressDropsThrough) {
  load(kOneWay);
  enter("Below", "Other");
  EXPECT_TRUE(obj("Ledge")->activeSelf()) << "only the fighter opens it";
  enter("Below", "Fighter");
  EXPECT_FALSE(obj("Ledge")->activeSelf());
  enter("Above", "Fighter");
  EXPECT_TRUE(obj("Ledge")->activeSelf());
  down(Key::S);
  e.runFrames(1);
  EXPECT_FALSE(obj("Ledge")->activeSelf()) << "S drops the fighter through";
  // Entering Above brings the ledge back while the key is still down, so the following frames can
  // tell a held key from a new press.
  enter("Above", "Fighter");
  e.runFrames(30);  // S still held
  EXPECT_TRUE(obj("Ledge")->activeSelf()) << "holding S does not hide it again";
  up(Key::S);
  // The release needs a frame of its own, otherwise the next tap might not count as a new press.
  e.runFrames(1);
  tap(Key::S);
  e.runFrames(1);
  EXPECT_FALSE(obj("Ledge")->activeSelf());
  enter("Above", "Fighter");
  // Called directly, the drop hides the ledge at once, with no key and no frame in between.
  comp<lowertrigger>("Below")->downjump();
  EXPECT_FALSE(obj("Ledge")->activeSelf());
}

class CarryingPlatform : public DuelWorld, public ::testing::WithParamInterface<const char*> {};

TEST_P(CarryingPlatform, CarriesWhileInsideAndLetsGoOnLeaving) {
  load(R"({"name": "Fighter", "tag": "Player"}, {"name": "Second", "tag": "Player2"}, {"name": "Crate"},
    {"name": "Lift", "position": [3, 1, 0], "components": [{"component": "movingplatform",
     "Player": "Fighter", "Player2": "Second"}]})");
  const std::string who = GetParam();
  enter("Lift", "Crate");
  EXPECT_EQ(obj("Crate")->parent(), nullptr);
  enter("Lift", who);
  // The position checks below mean something only if the object really became a child, so a
  // failure here ends the test.
  ASSERT_EQ(obj(who)->parent(), obj("Lift"));
  obj("Lift")->translate({2, 0, 0}, false);
  // The lift starts at x = 3 and the rider at 0. Becoming a child keeps the rider's world
  // position, so a move of 2 puts it at 2, not at 5.
  EXPECT_FLOAT_EQ(obj(who)->position().x, 2) << "a child moves with the platform";
  leave("Lift", who);
  EXPECT_EQ(obj(who)->parent(), nullptr);
  // The lift goes on from 5 to 7 while the released rider must stay at 2.
  obj("Lift")->translate({2, 0, 0}, false);
  EXPECT_FLOAT_EQ(obj(who)->position().x, 2);
}

INSTANTIATE_TEST_SUITE_P(Props, CarryingPlatform, ::testing::Values("Fighter", "Second"));

struct FallCase {
  const char* name;
  Vec3 runnerJump;
  float vy;        // vertical speed before the frame
  float expected;  // after one frame of 0.02 s
};

class FallShaping : public DuelWorld, public ::testing::WithParamInterface<FallCase> {};

TEST_P(FallShaping, AddsTheRunnerJumpWhileFalling) {
  // Both classes must shape the fall alike, so each gets a freshly loaded scene with the same
  // inputs, and the trace names the one that failed.
  for (const char* twin : {"betterjump", "betterjumpp2"}) {
    SCOPED_TRACE(twin);
    load(R"({"name": "Ball", "collider": {"type": "sphere"}, "body": {"mass": 1},
             "components": [{"component": ")" + std::string(twin) + R"("}]})");
    shared::ball::jump = GetParam().runnerJump;
    // The speed is set right before the single measured step. The fixture has no gravity, so any
    // change in it comes from the component.
    obj("Ball")->body->setVelocity({0, GetParam().vy, 0});
    e.runFrames(1, 50);
    EXPECT_NEAR(obj("Ball")->body->velocity().y, GetParam().expected, 1e-4);
  }
}

// A runner jump of 2 adds 3 * 0.02 = 0.06 in one step, so -2 becomes -1.94. A rising ball keeps
// its 2, and a zero jump adds nothing even while falling.
INSTANTIATE_TEST_SUITE_P(Props, FallShaping, ::testing::Values(
    FallCase{"FallingSlowsByThreeUnitsPerSecondEachSecond", {0, 2, 0}, -2, -2 + 3 * 0.02f},
    FallCase{"RisingIsLeftAlone", {0, 2, 0}, 2, 2},
    FallCase{"NoRunnerYetChangesNothing", {0, 0, 0}, -2, -2}),
    [](const ::testing::TestParamInfo<FallCase>& i) { return i.param.name; });

TEST_F(DuelWorld, GroundFlagHoldsWhileItsObjectTouchesSomethingSolid) {
  // Under the scenes' own gravity, not the zero gravity of the duel fixture.
  e.addScene("scene7", R"({"objects": [
    {"name": "Ball", "position": [0, 3, 0], "collider": {"type": "sphere"}, "body": {"mass": 1},
     "components": [{"component": "isgrounded"}]},
    {"name": "Floor", "collider": {"type": "box"}}]})");
  ASSERT_TRUE(e.loadNow(7));
  // Five frames are 0.1 s, too short to fall from height 3 to the floor; the 200 frames after that
  // give the ball 4 s to land and settle.
  e.runFrames(5, 50);
  EXPECT_FALSE(isgrounded::isGrounded) << "falling";
  e.runFrames(200, 50);
  EXPECT_TRUE(isgrounded::isGrounded) << "resting on the floor";
  obj("Ball")->body->setVelocity({0, 20, 0});
  e.runFrames(10, 50);
  EXPECT_FALSE(isgrounded::isGrounded) << "jumped off";
}

struct FinishCase {
  const char* name;
  int stored;  // under "abc"; -1 nothing stored, -2 the hazards' float best score (1342.5)
  int clock;
  int record;  // the best afterwards (also what "abc" then holds, when anything does)
};

class FinishPoint : public DuelWorld, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(FinishPoint, StopsTheFighterAndKeepsTheLowerClock) {
  const FinishCase& f = GetParam();
  // The record goes into the preferences before the scene loads, so it is in place whenever the
  // finish component reads it.
  if (f.stored >= 0) e.prefs().setInt("abc", f.stored);
  if (f.stored == -2) e.prefs().setFloat("abc", 1342.5f);
  load(R"({"name": "Fighter", "tag": "Player"}, {"name": "Second", "tag": "Player2"},
          {"name": "Finish", "components": [{"component": "scorepointmobile"}]})");
  // A speed other than zero makes the stop visible, and shows that the second player's contact
  // left it alone.
  shared::ballmobile::speed = 3;
  Timermobile::timeLeft = f.clock;
  enter("Finish", "Second");
  EXPECT_EQ(shared::ballmobile::speed, 3) << "only the fighter finishes";
  enter("Finish", "Fighter");
  EXPECT_EQ(shared::ballmobile::speed, 0);
  // A missing record counts as 0, which no clock of 0 or more can beat: with 35 on the clock the
  // best stays 0 and no key is written.
  EXPECT_EQ(timer8::highscore, f.record);
  // Reading the value back as a float also proves that its type was kept, since an integer written
  // to the same key would replace it.
  if (f.stored == -2) EXPECT_EQ(e.prefs().getFloat("abc", 0), 1342.5f) << "the best score is not overwritten";
  else if (f.stored < 0) EXPECT_FALSE(e.prefs().hasKey("abc"));
  else EXPECT_EQ(e.prefs().getInt("abc", -1), f.record);
}

// The lower number wins: 30 replaces a stored 40, but a stored 20 stands against 30. A float under
// the key reads as 0 for the integer record, so 30 does not beat it either.
INSTANTIATE_TEST_SUITE_P(Props, FinishPoint, ::testing::Values(
    FinishCase{"NothingStoredClockAtZero", -1, 0, 0},
    FinishCase{"NothingStoredClockRunning", -1, 35, 0},
    FinishCase{"LowerClockIsTheNewRecord", 40, 30, 30},
    FinishCase{"HigherClockKeepsTheRecord", 20, 30, 20},
    FinishCase{"FloatBestScoreReadsAsNoRecord", -2, 30, 0}),
    [](const ::testing::TestParamInfo<FinishCase>& i) { return i.param.name; });

TEST_F(DuelWorld, FallingCubeWaitsForTheFighterAndBarrelsRollAfterThreeSeconds) {
  load(R"({"name": "Fighter", "tag": "Player"}, {"name": "Second", "tag": "Player2"},
    {"name": "Cube", "animation": {"default": "fall", "states": {"fall": {"length": 1}}},
     "components": [{"component": "fallingcube"}]},
    {"name": "Barrels", "animation": {"states": {"barrels": {"length": 1}}},
     "components": [{"component": "animations"}]})");
  // The animator has a default state and would play by itself, so it has to be off until the
  // fighter arrives.
  EXPECT_FALSE(obj("Cube")->animator->enabled);
  enter("Cube", "Second");
  EXPECT_FALSE(obj("Cube")->animator->enabled);
  enter("Cube", "Fighter");
  EXPECT_TRUE(obj("Cube")->animator->enabled);
  // At 60 frames a second, 178 frames are just under 3 s, and the two after them complete it. The
  // pair brackets the delay without depending on the exact frame.
  e.runFrames(178);
  EXPECT_EQ(played("Barrels", "barrels"), 0);
  e.runFrames(2);
  EXPECT_EQ(played("Barrels", "barrels"), 1);
}

class StartScreen : public DuelWorld, public ::testing::WithParamInterface<std::pair<Key, bool>> {};

TEST_P(StartScreen, AMovementKeyOpensTheMenu) {
  load(R"({"name": "PressStart", "components": [{"component": "pressbutton"}]})");
  tap(GetParam().first);
  e.runFrames(2);
  if (GetParam().second) {
    // The test scene's own load is the first entry, so a second one means the menu was opened, and
    // a count of 1 means the key did nothing.
    ASSERT_EQ(e.sceneLoads().size(), 2u);
    EXPECT_EQ(lastLoad().index, 1);
  } else {
    EXPECT_EQ(e.sceneLoads().size(), 1u);
  }
}

// Only the letter keys count as movement here: the Up arrow is ignored just like Space.
INSTANTIATE_TEST_SUITE_P(Props, StartScreen, ::testing::Values(
    std::pair{Key::W, true}, std::pair{Key::A, true}, std::pair{Key::S, true}, std::pair{Key::D, true},
    std::pair{Key::Space, false}, std::pair{Key::Up, false}));

}  // namespace
}  // namespace arcade
