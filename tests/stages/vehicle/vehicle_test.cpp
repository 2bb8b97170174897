// The gear vehicle, its obstacles' crash sequence, the gearless car and the speed gauge.
#include <gtest/gtest.h>

#include "core/clock/hearts.h"
#include "core/score/highscores.h"
#include "core/score/pointsrecord.h"
#include "platform/engine/engine.h"
#include "platform/game.h"
#include "stages/vehicle/Speedometer.h"
#include "stages/vehicle/bombstage5.h"
#include "stages/vehicle/carstage6.h"
#include "stages/vehicle/collisionstage5.h"
#include "tests/support/keys.h"

namespace arcade {
namespace {

// The vehicle at x = 0 facing +x, two obstacles, the start point, and (when asked) the gauge.
std::string vehicleScene(bool gauge) {
  // Both obstacles share this component text, so they differ only in that the second has no
  // particles.
  std::string obstacle = R"({"component": "collisionstage5", "player": "Vehicle", "point": "Start"})";
  std::string scene = R"({"objects": [
    {"name": "Vehicle", "tag": "Player", "position": [0, 0, 0], "sounds": ["boost", "whoosh"],
     "animation": {"default": "idle", "states": {"idle": {}, "crash": {"length": 1}}},
     "components": [{"component": "bombstage5", "smokeeffect": "Smoke"}, {"component": "crashanim"}]},
    {"name": "Smoke", "particles": {}},
    {"name": "Start", "position": [0, 0, 0]},
    {"name": "Barrier", "sounds": ["crash"], "particles": {}, "components": [)" + obstacle + R"(]},
    {"name": "Barrier2", "sounds": ["crash"], "components": [)" + obstacle + R"(]},
    {"name": "Other", "tag": "Untagged"})";
  // The piece opens with a comma because it continues the objects list, which stays open until the
  // templates are added below.
  if (gauge)
    scene += R"(, {"name": "Gauge", "ui": {"kind": "image", "anchor": "bottom-left", "offset": [20, -20], "size": [200, 200]},
     "components": [{"component": "Speedometer", "speedLabel": "speedLabelTemplate"}],
     "children": [{"name": "needle", "ui": {"kind": "image", "size": [80, 6], "pivot": [0, 0.5]}},
                  {"name": "speedLabelTemplate", "ui": {"kind": "image", "size": [4, 14]}}]})";
  scene += R"(], "templates": [{"name": "speedLabelTemplate", "ui": {"kind": "image", "size": [4, 14], "pivot": [0.5, 7]},
     "children": [{"name": "speedText", "ui": {"kind": "text", "size": [40, 20]}}]}]})";
  return scene;
}

// Each test calls load itself, since only some want the gauge; vehicle and car are null until
// then.
class VehicleTest : public ::testing::Test {
protected:
  void SetUp() override {
    log::setEcho(false);
    log::clear();
    // Speed, score, hearts and the input gate are class-wide, so a value left by one test would
    // otherwise carry into the next.
    registry::resetGlobals();
  }
  void load(bool gauge = false) {
    // An empty scene takes build index 0 so that the stage sits at index 1, the number the reload
    // tests look for.
    e.setBuildList({"other", "stage"});
    e.addScene("other", R"({"objects": []})");
    e.addScene("stage", vehicleScene(gauge));
    std::string error;
    // The scene is parsed first on its own so that a mistake in the JSON is reported with its
    // message, not just as a failed load.
    ASSERT_NE(e.asset("stage", &error), nullptr) << error;
    ASSERT_TRUE(e.loadNow("stage"));
    e.runFrames(1);
    // Set after the first frame, so the heart counts in the tests start from 3 whatever that frame
    // did.
    hearts::health = 3;
    vehicle = e.find("Vehicle");
    car = vehicle->get<bombstage5>();
  }
  // Calls the obstacle's trigger handler directly, so no overlap is needed and the crash falls
  // exactly between two frames. It relies on collisionstage5 being the obstacle's first component.
  void crashInto(const std::string& obstacle) { e.find(obstacle)->components().front()->onTriggerEnter(*vehicle); }
  // Sixty frames make one second, so the displacement reads directly as units per second.
  Vec3 movedInOneSecond() {
    Vec3 p0 = vehicle->position();
    e.runFrames(60);
    return vehicle->position() - p0;
  }
  Engine e;
  GameObject* vehicle = nullptr;
  bombstage5* car = nullptr;
};

struct Shifts {
  int ups, downs;      // button up-shifts, then down-shifts
  float speed, gears;  // after the next frame
  float gauge;         // the value written to the gauge (no gauge in the scene to hold it)
};

class VehicleShifts : public VehicleTest, public ::testing::WithParamInterface<Shifts> {};

TEST_P(VehicleShifts, SpeedStaysWithinItsBoundsWhileGearsAndGaugeTakeEveryStep) {
  const Shifts& s = GetParam();
  load();
  for (int i = 0; i < s.ups; ++i) car->speedup();
  for (int i = 0; i < s.downs; ++i) car->speeddown();
  e.runFrames(1);
  EXPECT_EQ(bombstage5::speed, s.speed);
  EXPECT_EQ(car->gears, s.gears);
  EXPECT_EQ(Speedometer::speed, s.gauge);
  // Checks the distance really covered, not just the speed field.
  EXPECT_NEAR(movedInOneSecond().x, s.speed, 1e-3);
}

// In these rows speed is the gear plus 2, with the gear first held to 1..19, and the gauge is ten
// times the gear less one. 25 ups and 3 downs give gear 1 + 25 - 3 = 23, which counts as 19: speed
// 21, gauge 220. A speed clamped at every step would have come down to 18 instead. 3 ups and 8
// downs give gear -4, which counts as 1: speed 3, gauge -50.
INSTANTIATE_TEST_SUITE_P(Vehicle, VehicleShifts, ::testing::Values(
    Shifts{0, 0, 3, 1, 0},
    Shifts{0, 1, 3, 0, -10},     // down-shift in gear 1
    Shifts{5, 0, 8, 6, 50},
    Shifts{18, 0, 21, 19, 180},  // gear 19 is the fastest
    Shifts{25, 0, 21, 26, 250},  // past it, gears and the gauge go on rising
    Shifts{25, 3, 21, 23, 220},  // and down-shifts come off the unbounded values
    Shifts{3, 8, 3, -4, -50}));

// Each held button or key adds 7 units a second to its side, so a button and a key together give
// 14 and all four cancel out.
TEST_F(VehicleTest, SteeringKeysAndButtonsAddUp) {
  load();
  struct Case { bool right, d, left, a; float sideways; };
  for (const Case c : {Case{true, false, false, false, -7}, Case{false, true, false, false, -7},
                       Case{true, true, false, false, -14}, Case{false, false, true, true, 14},
                       Case{true, true, true, true, 0}}) {
    // Both flags are written in every case, because a button flag stays set until it is cleared
    // and would leak into the next case.
    c.right ? car->moverighttrue() : car->moverightfalse();
    c.left ? car->moverlefttrue() : car->moverleftfalse();
    if (c.d) e.input().push(InputEvent::keyDown(Key::D));
    if (c.a) e.input().push(InputEvent::keyDown(Key::A));
    Vec3 moved = movedInOneSecond();
    if (c.d) e.input().push(InputEvent::keyUp(Key::D));
    if (c.a) e.input().push(InputEvent::keyUp(Key::A));
    // Facing +x, the vehicle's right is -z.
    EXPECT_NEAR(moved.z, c.sideways, 1e-3) << c.right << c.d << c.left << c.a;
    // Steering must not change the forward pace of gear 1.
    EXPECT_NEAR(moved.x, 3, 1e-3);
  }
}

TEST_F(VehicleTest, KeyUpShiftRestartsTheSmokeAndPlaysTheGearSound) {
  load();
  test::tapKey(e, Key::W);
  EXPECT_EQ(car->gears, 2);
  ASSERT_FALSE(e.particlesPlayed().empty());
  EXPECT_EQ(e.particlesPlayed().back().object, "Smoke");
  EXPECT_EQ(e.sounds().back().clip, "boost");
  test::tapKey(e, Key::S);
  EXPECT_EQ(car->gears, 1);
  EXPECT_EQ(e.sounds().back().clip, "whoosh");
  // No frame runs between the two counts, so the obstacle's own repeating effect cannot add to
  // them.
  const size_t smokes = e.particlesPlayed().size();
  car->speedup();  // the plain up-shift leaves the smoke alone
  EXPECT_EQ(e.particlesPlayed().size(), smokes);
}

struct CrashScore {
  float running, bestBefore;
  float best;
  bool stored;
};

class VehicleCrashScore : public VehicleTest, public ::testing::WithParamInterface<CrashScore> {};

TEST_P(VehicleCrashScore, CrashClosesOutTheRun) {
  const CrashScore& c = GetParam();
  load();
  // Despite the names, points holds the best score and highscore holds the score of the current
  // run.
  pointsrecord::points = c.bestBefore;
  highscores::highscore = c.running;
  crashInto("Barrier");
  EXPECT_EQ(highscores::highscore, 0);
  EXPECT_EQ(pointsrecord::points, c.best);
  EXPECT_EQ(e.prefs().hasKey("abc"), c.stored);
  if (c.stored) {
    EXPECT_EQ(e.prefs().getFloat("abc"), c.best);
  }
}

// Only a run that beats the best is written to the preferences: 250 against 100 is stored, while
// 80 leaves both the best and the store alone.
INSTANTIATE_TEST_SUITE_P(Vehicle, VehicleCrashScore, ::testing::Values(
    CrashScore{0, 100, 100, false}, CrashScore{250, 100, 250, true}, CrashScore{80, 100, 100, false}));

// Counted from the crash, the heart goes and the vehicle returns at about frame 91, and the gate
// reopens about 60 frames later, near frame 151. The checks bracket both moments: frames 89 and 92
// for the first, 149 and 153 for the second.
TEST_F(VehicleTest, CrashSequenceFreezesTheVehicleTakesOneHeartAndPutsItBack) {
  load();
  e.runFrames(60);  // 3 units down the course
  crashInto("Barrier");
  EXPECT_FALSE(bombstage5::input);
  EXPECT_EQ(e.animations().back().state, "crash");
  EXPECT_EQ(e.sounds().back().clip, "crash");
  crashInto("Barrier");  // the same obstacle again during its sequence: nothing
  e.runFrames(1);
  // Taken one frame after the crash, as the reference that shows the vehicle stands still until it
  // is put back.
  const float x = vehicle->position().x;
  test::tapKey(e, Key::W);  // the key is ignored while frozen
  EXPECT_EQ(car->gears, 1);
  car->gearupbutton();  // the button is not
  EXPECT_EQ(car->gears, 2);
  e.runFrames(87);  // a frame and 1.5 s after the crash: 91 frames
  EXPECT_EQ(hearts::health, 3);
  EXPECT_EQ(vehicle->position().x, x);
  e.runFrames(3);
  EXPECT_EQ(hearts::health, 2);
  // Back at Start, not at the 3 units it had reached.
  EXPECT_NEAR(vehicle->position().x, 0, 1e-6);
  e.runFrames(57);
  EXPECT_FALSE(bombstage5::input);
  e.runFrames(4);
  EXPECT_TRUE(bombstage5::input);
  EXPECT_TRUE(e.find("Barrier")->get<collisionstage5>()->oneheart);
  EXPECT_NEAR(movedInOneSecond().x, 4, 1e-3);  // the gear taken while frozen
  // Still 2 a second later, so the repeated hit on the same obstacle left no delayed second
  // charge.
  EXPECT_EQ(hearts::health, 2);
}

TEST_F(VehicleTest, ClosedGateStopsTheVehicleButNotTheGearButtonsOrTheReload) {
  load();
  bombstage5::input = false;  // as the continue countdown leaves it
  car->moverighttrue();
  e.input().push(InputEvent::keyDown(Key::D));
  // The length covers all axes, so it rules out the forward roll as well as the steering from
  // button and key.
  EXPECT_NEAR(movedInOneSecond().length(), 0, 1e-6);
  e.input().push(InputEvent::keyUp(Key::D));
  test::tapKey(e, Key::S);
  EXPECT_EQ(car->gears, 1);
  // The gear goes 1, 0, 1, 2, and speed is 2 + 2 = 4 with no frame run in between: the shift
  // itself sets the speed, even with the gate closed.
  car->geardownbutton();
  car->gearupbutton();
  car->gearupbutton();
  EXPECT_EQ(car->gears, 2);
  EXPECT_EQ(bombstage5::speed, 4);
  test::tapKey(e, Key::R);
  e.runFrames(2);
  EXPECT_EQ(e.sceneLoads().back().index, 1);
}

TEST_F(VehicleTest, EachObstacleHasItsOwnLatch) {
  load();
  crashInto("Barrier");
  crashInto("Barrier2");
  // 100 frames are past the point where a heart is taken, at about frame 91, so both sequences
  // have charged theirs: 3 - 2 = 1.
  e.runFrames(100);
  EXPECT_EQ(hearts::health, 1);
}

TEST_F(VehicleTest, ReloadKeyWorksDuringACrash) {
  load();
  crashInto("Barrier");
  e.runFrames(10);
  test::tapKey(e, Key::R);
  e.runFrames(2);
  // The fixture's own load is the first entry and also has index 1, so without this count the next
  // check would pass with no reload at all.
  ASSERT_GE(e.sceneLoads().size(), 2u);
  EXPECT_EQ(e.sceneLoads().back().index, 1);
}

TEST_F(VehicleTest, ObstacleEffectPlaysEveryHalfSecond) {
  load();
  e.runFrames(60);
  int barrier = 0;
  // Each comparison adds 1 for a match. Barrier2 has no particles, so only Barrier is counted: two
  // plays in the first second.
  for (auto& p : e.particlesPlayed()) barrier += p.object == "Barrier";
  EXPECT_EQ(barrier, 2);
}

struct Gauge {
  float written, held, angle;
};

// The gauge pulls the written value into 0..200 on the next frame, and the angle follows the held
// value.
class SpeedGauge : public VehicleTest, public ::testing::WithParamInterface<Gauge> {};

TEST_P(SpeedGauge, HoldsTheSpeedInRangeAndTurnsTheNeedle) {
  load(true);
  Speedometer::speed = GetParam().written;
  e.runFrames(1);
  EXPECT_EQ(Speedometer::speed, GetParam().held);
  auto* gauge = e.find("Gauge")->get<Speedometer>();
  EXPECT_FLOAT_EQ(gauge->GetSpeedRotation(), GetParam().angle);
  EXPECT_FLOAT_EQ(e.find("needle")->ui->angle, GetParam().angle + gauge->dialTurn);
}

// The angle falls 1.25 degrees per unit from 230 at zero: 100 gives 230 - 125 = 105, and 250 is
// held at 200, giving 230 - 250 = -20.
INSTANTIATE_TEST_SUITE_P(Vehicle, SpeedGauge, ::testing::Values(
    Gauge{250, 200, -20}, Gauge{-10, 0, 230}, Gauge{100, 100, 105}, Gauge{0, 0, 230}, Gauge{200, 200, -20}));

TEST_F(VehicleTest, GaugeLabelsRunFromZeroToTheTopSpeedRoundTheDial) {
  load(true);
  std::vector<std::string> texts;
  std::vector<float> angles;
  for (GameObject* label : e.find("Gauge")->children()) {
    // Skips the needle and the inactive label template, leaving only the labels made for the dial.
    if (label->name == "needle" || !label->activeSelf()) continue;
    angles.push_back(label->ui->angle);
    texts.push_back(label->findChild("speedText")->ui->text);
    EXPECT_EQ(label->findChild("speedText")->ui->angle, 0);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"0", "20", "40", "60", "80", "100", "120", "140", "160", "180", "200"}));
  // Must stop the test on a mismatch, since the angles are indexed below. Eleven labels span 250
  // degrees in ten steps of 25, hence 205 for the second.
  ASSERT_EQ(angles.size(), 11u);
  const float turn = e.find("Gauge")->get<Speedometer>()->dialTurn;
  EXPECT_FLOAT_EQ(angles.front(), 230 + turn);
  EXPECT_FLOAT_EQ(angles[1], 205 + turn);
  EXPECT_FLOAT_EQ(angles.back(), -20 + turn);
  EXPECT_EQ(e.findAny("speedLabelTemplate")->activeSelf(), false);
  // The scene lists the needle first, so it has to be moved behind the labels that are added
  // later.
  EXPECT_EQ(e.find("Gauge")->children().back()->name, "needle");
}

TEST_F(VehicleTest, UpShiftsMoveTheGaugeNeedle) {
  load(true);
  for (int i = 0; i < 25; ++i) car->gearupbutton();
  e.runFrames(1);
  EXPECT_EQ(Speedometer::speed, 200);
  // With a gauge in the scene the shift starts from the held value: 200 - 10 = 190, not 250 - 10 =
  // 240.
  car->geardownbutton();
  e.runFrames(1);
  EXPECT_EQ(Speedometer::speed, 190);
}

// The gearless car on its own.
class GearlessCarTest : public ::testing::Test {
protected:
  void SetUp() override {
    log::setEcho(false);
    registry::resetGlobals();
    e.setBuildList({"stage"});
    e.addScene("stage", R"({"objects": [{"name": "Car", "tag": "Player", "components": [{"component": "carstage6"}]}]})");
    ASSERT_TRUE(e.loadNow("stage"));
    e.runFrames(1);
    car = e.find("Car");
  }
  Engine e;
  GameObject* car = nullptr;
};

// The car rolls at 3; each right input adds 3 and each left input takes off 1.5. Right and left
// buttons together give 3 + 3 - 1.5 = 4.5, and both left inputs bring it exactly to 0.
TEST_F(GearlessCarTest, AlwaysRollsForwardAndNeverBackwards) {
  struct Case { bool right, d, left, a; float pace; };
  auto* c6 = car->get<carstage6>();
  for (const Case c : {Case{false, false, false, false, 3}, Case{true, false, false, false, 6},
                       Case{true, true, false, false, 9}, Case{false, false, false, true, 1.5f},
                       Case{false, false, true, true, 0}, Case{true, false, true, false, 4.5f}}) {
    c.right ? c6->moverighttrue() : c6->moverightfalse();
    c.left ? c6->moverlefttrue() : c6->moverleftfalse();
    if (c.d) e.input().push(InputEvent::keyDown(Key::D));
    if (c.a) e.input().push(InputEvent::keyDown(Key::A));
    Vec3 p0 = car->position();
    e.runFrames(60);
    if (c.d) e.input().push(InputEvent::keyUp(Key::D));
    if (c.a) e.input().push(InputEvent::keyUp(Key::A));
    EXPECT_NEAR((car->position() - p0).x, c.pace, 1e-3) << c.right << c.d << c.left << c.a;
  }
  // The left button is still held from the last case, so with the gate open this would be 4.5
  // again, not 3.
  carstage6::input = false;  // a closed gate leaves only the roll
  c6->moverighttrue();
  Vec3 p0 = car->position();
  e.runFrames(60);
  EXPECT_NEAR((car->position() - p0).x, 3, 1e-3);
}

}  // namespace
}  // namespace arcade
