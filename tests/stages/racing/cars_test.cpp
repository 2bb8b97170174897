// The player's cars: speed-up zones per physics step (and through slow motion), hit sequences, steering
// with the road-edge zones and the camera rig, touch steering by screen thirds, rockets, getting in and
// out of the keyboard car.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stages/racing/CarMobileControl1.h"
#include "stages/racing/CarUserControl.h"
#include "stages/racing/cameracontrol.h"
#include "stages/racing/entercar.h"
#include "tests/stages/racing/race_world.h"

namespace arcade {
namespace {

using test::RaceWorld;

// A car of the class with its firing point, the rig following it, a speed-up zone, two road edges and
// a hit zone; the zones stand far off the road until a test moves them or reports a contact.
std::string carScene(const std::string& car, bool touch) {
  const std::string rig = touch ? "cameracontrol1" : "cameracontrol";
  const std::string left = touch ? "boundriesx1" : "boundriesx", right = touch ? "boundriesy1" : "boundriesy";
  const std::string hit = touch ? "collisionscar1" : "collisionscar";
  return R"({"name": "Car", "tag": "Player", "position": [0, 0.5, 0], "collider": {"type": "box", "size": [1.8, 1, 3.6]},
      "body": {"kinematic": true, "gravity": false}, "animation": {"states": {"hit": {}}},
      "components": [{"component": ")" + car + R"(", "firepoint": "Gun", "bulletprefab": "rocket"}],
      "children": [{"name": "Gun", "position": [0, 0, 2.4]}]},
    {"name": "Rig", "components": [{"component": ")" + rig + R"("}]},
    {"name": "Boost", "tag": "speedup", "position": [100, 0, 0], "collider": {"type": "box", "size": [10, 10, 6000], "trigger": true}},
    {"name": "Boost2", "tag": "speedup", "position": [100, 0, 0], "collider": {"type": "box", "size": [10, 10, 6000], "trigger": true}},
    {"name": "LeftEdge", "position": [-100, 0, 0], "components": [{"component": ")" + left + R"("}]},
    {"name": "RightEdge", "position": [-100, 0, 0], "components": [{"component": ")" + right + R"("}]},
    {"name": "Oil", "position": [-100, 0, 0], "particles": {}, "components": [{"component": ")" + hit + R"(", "effect": "Oil"}]},
    {"name": "Spark", "tag": "particle"}, {"name": "Wall", "tag": "racer"},
    {"name": "SlowMotion", "components": [{"component": "timemanager"}]})";
}
const char* kRocket = R"({"name": "rocket", "tag": "rocket", "collider": {"type": "sphere", "radius": 0.3, "trigger": true},
    "body": {"kinematic": true, "gravity": false}, "components": [{"component": "rocketflight", "speed": 80, "life": 1.2}]})";

// The two cars' class-wide forward speed and their turbo, by class.
struct CarKind {
  const char* car;
  bool touch;
  float recovery;  // the speed a hit sequence leaves
  float& speed() const { return touch ? CarMobileControl1::speed : CarUserControl::speed; }
};
const CarKind kKeyboard{"CarUserControl", false, 10};
const CarKind kTouch{"CarMobileControl1", true, 19};

class RaceCar : public ::testing::Test {
protected:
  void load(const CarKind& k) {
    kind = k;
    w.load(carScene(k.car, k.touch), kRocket);
  }
  void turbo() {
    if (kind.touch) {
      ASSERT_TRUE(w.e.call(UICall{"Car", kind.car, "Turbo"}, nullptr));
    } else {
      w.hold(Key::S);
      w.e.runFrames(1);
    }
  }
  // Speed gained over `frames` frames with the car inside the zones.
  float gainOver(int frames) {
    float before = kind.speed();
    w.e.runFrames(frames);
    return kind.speed() - before;
  }
  RaceWorld w;
  CarKind kind = kKeyboard;
};

struct SpeedUp {
  CarKind kind;
  int zones;
  bool turboFirst;
};
class RaceCarSpeedUp : public RaceCar, public ::testing::WithParamInterface<SpeedUp> {};

TEST_P(RaceCarSpeedUp, GainsOnePerPhysicsStepPerZoneAndLeavingDropsToCruising) {
  const SpeedUp& s = GetParam();
  load(s.kind);
  if (s.turboFirst) turbo();
  const float start = s.turboFirst ? 35 : 19;
  EXPECT_EQ(kind.speed(), start);
  w.at("Boost").setPosition({0, 0, 0});
  if (s.zones == 2) w.at("Boost2").setPosition({0, 0, 0});
  w.e.runFrames(60);  // one second: 50 physics steps
  EXPECT_FLOAT_EQ(kind.speed(), start + 50.0f * s.zones);
  w.at("Boost").setPosition({100, 0, 0});
  w.at("Boost2").setPosition({100, 0, 0});
  w.e.runFrames(1);
  EXPECT_EQ(kind.speed(), 19);
}

INSTANTIATE_TEST_SUITE_P(Racing, RaceCarSpeedUp, ::testing::Values(
    SpeedUp{kKeyboard, 1, false}, SpeedUp{kKeyboard, 2, false}, SpeedUp{kKeyboard, 1, true},
    SpeedUp{kTouch, 1, false}, SpeedUp{kTouch, 2, true}));

// Slow motion shortens the physics step with the time scale and brings it back with it, so a car in a
// speed-up zone gains the same per real second before, during and after a destroyed car's slow motion.
TEST_F(RaceCar, SpeedUpGainPerRealSecondIsTheSameThroughSlowMotion) {
  load(kKeyboard);
  w.at("Boost").setPosition({0, 0, 0});
  w.e.runFrames(1);
  EXPECT_FLOAT_EQ(gainOver(60), 50);
  ASSERT_TRUE(w.e.call(UICall{"SlowMotion", "timemanager", "DoSlowmotion"}, nullptr));
  // The game time left over from the last normal step runs at the short step: at most 20 steps more.
  EXPECT_NEAR(gainOver(60), 50, 20);
  w.e.runFrames(120);
  ASSERT_EQ(w.e.timeScale(), 1);
  EXPECT_FLOAT_EQ(w.e.fixedDeltaTime(), 0.02f);
  EXPECT_FLOAT_EQ(gainOver(60), 50);
}

class RaceCarHit : public RaceCar, public ::testing::WithParamInterface<CarKind> {
protected:
  int hitsPlayed() const {
    int n = 0;
    for (auto& a : w.e.animations()) n += a.object == "Car" && a.state == "hit";
    return n;
  }
};

TEST_P(RaceCarHit, HitDuringTurboDropsToFiveThenTheRecoverySpeed) {
  load(GetParam());
  turbo();
  ASSERT_EQ(kind.speed(), 35);
  w.contact("Oil", "Spark", 0);  // not the car: only the zone's effect
  EXPECT_EQ(w.e.particlesPlayed().size(), 1u);
  EXPECT_EQ(kind.speed(), 35);
  w.contact("Oil", "Car", 0);
  EXPECT_EQ(kind.speed(), 5);
  EXPECT_EQ(hitsPlayed(), 0);
  w.e.runFrames(1);
  EXPECT_EQ(hitsPlayed(), 1);
  w.e.runFrames(58);
  EXPECT_EQ(kind.speed(), 5);
  w.e.runFrames(3);
  EXPECT_EQ(kind.speed(), kind.recovery);
  if (!kind.touch) {
    w.letGo(Key::S);
    w.e.runFrames(1);
    EXPECT_EQ(kind.speed(), 19);
  }
}

INSTANTIATE_TEST_SUITE_P(Racing, RaceCarHit, ::testing::Values(kKeyboard, kTouch),
                         [](const ::testing::TestParamInfo<CarKind>& i) { return std::string(i.param.car); });

TEST_F(RaceCar, TwoHitsHalfASecondApartEachLeaveTenASecondLater) {
  load(kKeyboard);
  w.contact("Oil", "Car", 0);
  w.e.runFrames(30);
  CarUserControl::speed = 19;
  w.contact("Oil", "Car", 0);
  EXPECT_EQ(CarUserControl::speed, 5);
  w.e.runFrames(33);  // one second after the first hit
  EXPECT_EQ(CarUserControl::speed, 10);
  CarUserControl::speed = 19;
  w.e.runFrames(30);  // one second after the second
  EXPECT_EQ(CarUserControl::speed, 10);
}

struct Steering {
  std::vector<Key> keys;
  const char* zone;  // the edge the car is in, or null
  float carDx;       // per second
  float rigDx;
};
class RaceCarSteering : public RaceCar, public ::testing::WithParamInterface<Steering> {};

TEST_P(RaceCarSteering, KeysMoveTheCarAndTheRigUnlessAnEdgeHoldsThem) {
  const Steering& s = GetParam();
  load(kKeyboard);
  if (s.zone) w.contact(s.zone, "Car", 1);
  for (Key k : s.keys) w.hold(k);
  const float carX = w.at("Car").position().x, rigX = w.at("Rig").position().x;
  w.e.runFrames(60);
  EXPECT_NEAR(w.at("Car").position().x - carX, s.carDx, 1e-3);
  EXPECT_NEAR(w.at("Rig").position().x - rigX, s.rigDx, 1e-3);
  EXPECT_NEAR(w.at("Rig").position().z, w.at("Car").position().z, 1e-3) << "the rig keeps pace";
  if (!s.zone) return;
  w.contact(s.zone, "Car", 2);
  EXPECT_EQ(CarUserControl::speedx, 6);
  EXPECT_EQ(CarUserControl::speedy, 6);
  EXPECT_EQ(cameracontrol::speed2, 2);
}

INSTANTIATE_TEST_SUITE_P(Racing, RaceCarSteering, ::testing::Values(
    Steering{{Key::D}, nullptr, 6, 2}, Steering{{Key::A}, nullptr, -6, -2}, Steering{{Key::D, Key::A}, nullptr, 0, 0},
    Steering{{Key::D, Key::A}, "LeftEdge", 6, 0}, Steering{{Key::D, Key::A}, "RightEdge", -6, 0},
    Steering{{Key::A}, "LeftEdge", 0, 0}, Steering{{Key::D}, "LeftEdge", 6, 0}));

struct Touches {
  std::vector<Vec2> at;  // pixels, y up, on a 1280 x 720 screen
  float dx;              // per second
};
class RaceCarTouch : public RaceCar, public ::testing::WithParamInterface<Touches> {};

TEST_P(RaceCarTouch, LowerHalfThirdsSteerOnePerTouch) {
  load(kTouch);
  int id = 0;
  for (Vec2 p : GetParam().at) w.touch(++id, p.x, p.y);
  const float x = w.at("Car").position().x;
  w.e.runFrames(60);
  EXPECT_NEAR(w.at("Car").position().x - x, GetParam().dx, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Racing, RaceCarTouch, ::testing::Values(
    Touches{{{426, 100}}, 0},           // exactly on the line at one third
    Touches{{{425.5f, 100}}, -6}, Touches{{{427, 100}}, 6},
    Touches{{{100, 360}}, 0},           // exactly at half the height: the upper half
    Touches{{{100, 359}}, -6}, Touches{{{1000, 600}}, 0},
    Touches{{{100, 100}, {300, 100}}, -12}, Touches{{{100, 100}, {900, 50}}, 0}));

TEST_F(RaceCar, RocketsFlyFromTheFiringPointUntilTheyHitACarOrTheirLifeEnds) {
  load(kKeyboard);
  w.hold(Key::W);
  w.e.runFrames(1);
  ASSERT_EQ(w.count("rocket"), 1);
  w.e.runFrames(1);
  EXPECT_EQ(w.count("rocket"), 1) << "one rocket per press";
  GameObject* rocket = w.e.find("rocket");
  EXPECT_GT(rocket->position().z, w.at("Gun").position().z);
  w.contact("rocket", "Wall", 0);
  w.e.runFrames(1);
  EXPECT_EQ(w.count("rocket"), 0);
  w.letGo(Key::W);
  w.e.runFrames(1);
  w.hold(Key::W);
  w.e.runFrames(70);
  EXPECT_EQ(w.count("rocket"), 1);
  w.e.runFrames(4);
  EXPECT_EQ(w.count("rocket"), 0) << "gone after 1.2 s";
}

TEST_F(RaceCar, TouchFireButtonCreatesARocketAtTheFiringPoint) {
  load(kTouch);
  ASSERT_TRUE(w.e.call(UICall{"Car", "CarMobileControl1", "Fire"}, nullptr));
  ASSERT_EQ(w.count("rocket"), 1);
  EXPECT_NEAR(w.e.find("rocket")->position().z, w.at("Gun").position().z, 1e-4);
}

TEST(RaceEnterCar, PlayerGetsInInsideTheVolumeAndOutWithWHeld) {
  RaceWorld w;
  w.load(R"({"name": "Walker", "tag": "Player", "position": [5, 0, 0]},
            {"name": "Car", "position": [0, 0, 0],
             "components": [{"component": "CarUserControl", "enabled": false}, {"component": "entercar"}]})");
  auto* car = w.at("Car").get<CarUserControl>();
  w.contact("Car", "Walker", 1);
  EXPECT_TRUE(entercar::inVehicle);
  EXPECT_EQ(w.at("Car").parent(), &w.at("Walker"));
  EXPECT_TRUE(car->enabled);
  w.e.loadNow("next");
  EXPECT_TRUE(entercar::inVehicle) << "kept across scene loads";
  w.load(R"({"name": "Walker", "tag": "Player", "active": true}, {"name": "Car",
            "components": [{"component": "CarUserControl"}, {"component": "entercar"}]})");
  w.at("Walker").setParent(&w.at("Car"));
  w.hold(Key::W);
  w.e.runFrames(1);
  EXPECT_FALSE(entercar::inVehicle);
  EXPECT_FALSE(w.at("Car").get<CarUserControl>()->enabled);
  EXPECT_EQ(w.at("Walker").parent(), nullptr);
}

}  // namespace
}  // namespace arcade
