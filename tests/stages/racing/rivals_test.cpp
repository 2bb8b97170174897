// The computer cars: routes and arrival (also at a low frame rate), damage and destruction for each
// handler class, class-wide speeds stopping a whole class, and the prize in the inventory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stages/racing/Inventorycar.h"
#include "stages/racing/carenemy.h"
#include "stages/racing/carspeed.h"
#include "tests/stages/racing/race_world.h"

namespace arcade {
namespace {

using test::RaceWorld;

std::string route(const std::string& name, const std::string& cls, const std::vector<float>& zs) {
  std::string kids;
  for (size_t i = 0; i < zs.size(); ++i)
    kids += std::string(i ? "," : "") + R"({"name": ")" + name + std::to_string(i) + R"(", "position": [0, 0, )" +
            std::to_string(zs[i]) + "]}";
  return R"({"name": ")" + name + R"(", "components": [{"component": ")" + cls + R"("}], "children": [)" + kids + "]}";
}

struct Arrival {
  int fps;
  std::vector<float> waypoints;  // along z, the car starting at 0
  int lastFrameOnRoad;           // the car is still there after this many frames, and gone a few later
};
class RaceRoute : public ::testing::TestWithParam<Arrival> {};

// At 35 units per second and 30 frames per second a step is longer than the arrival circle; the step
// stops at the waypoint, so the car never passes one and reaches the end of its route.
TEST_P(RaceRoute, CarDrivesToEachWaypointWithoutPassingItAndLeavesAtTheLast) {
  const Arrival& a = GetParam();
  RaceWorld w;
  w.load(route("Route", "waypoints", a.waypoints) +
         R"(, {"name": "Car", "components": [{"component": "carspeed1"}]})");
  ASSERT_EQ(waypoints::points.size(), a.waypoints.size());
  size_t next = 0;  // the waypoint the car is driving to
  for (int frame = 1; frame <= a.lastFrameOnRoad; ++frame) {
    w.e.runFrames(1, a.fps);
    GameObject* car = w.e.find("Car");
    ASSERT_NE(car, nullptr) << "removed early, frame " << frame;
    ASSERT_LE(car->position().z, a.waypoints[next] + 1e-4f) << "passed its waypoint at frame " << frame;
    if (a.waypoints[next] - car->position().z <= 0.4f && next + 1 < a.waypoints.size()) ++next;
  }
  w.e.runFrames(3, a.fps);
  EXPECT_EQ(w.count("Car"), 0);
}

INSTANTIATE_TEST_SUITE_P(Racing, RaceRoute, ::testing::Values(
    Arrival{60, {10}, 15},             // one waypoint: there and gone
    Arrival{60, {10, 20, 30.5f}, 50},
    Arrival{30, {10, 20}, 15}));       // 1.17 a frame: unclamped it would swing about 20 for ever

struct Handler {
  const char* handler;
  const char* driver;
  float driverSpeed;
  bool dest;      // plays "dest" on the carparent animator
  bool explodes;  // creates the effect
  bool removed;   // gone 2 s after the destruction
};
class RaceDamage : public ::testing::TestWithParam<Handler> {
protected:
  static float& driverSpeed(const std::string& driver) {
    if (driver == "carspeed1") return carspeed1::speed;
    if (driver == "carspeed2") return carspeed2::speed;
    if (driver == "carspeed3") return carspeed3::speed;
    return carspeed4::speed;
  }
  int dests() const {
    int n = 0;
    for (auto& a : w.e.animations()) n += a.object == "Carrier" && a.state == "dest";
    return n;
  }
  RaceWorld w;
};

TEST_P(RaceDamage, FiveRocketsDestroyTheCarOnceAndTheWreckTakesNoMore) {
  const Handler& h = GetParam();
  const std::string effect = h.explodes ? R"(, "effect": "boom")" : "";
  w.load(route("Route", "waypoints", {1000}) + "," + route("Route2", "waypoints2", {1000}) +
             R"(, {"name": "Car", "components": [{"component": ")" + h.driver + R"("}, {"component": ")" + h.handler +
             R"(", "healthBar": "Bar", "slowmotion": "SlowMotion")" + effect + R"(}]},
             {"name": "Bar", "ui": {"kind": "image"}}, {"name": "Rocket", "tag": "rocket"}, {"name": "Cone"},
             {"name": "Carrier", "animation": {"states": {"dest": {}}}, "components": [{"component": "carparent"}]},
             {"name": "SlowMotion", "components": [{"component": "timemanager"}]})",
         R"({"name": "boom"})");
  float& speed = driverSpeed(h.driver);
  ASSERT_EQ(speed, h.driverSpeed);
  w.contact("Car", "Cone", 0);  // not a rocket: nothing
  for (int i = 0; i < 4; ++i) w.contact("Car", "Rocket", 0);
  EXPECT_FLOAT_EQ(w.at("Bar").ui->fillAmount, 0.2f);
  EXPECT_EQ(speed, h.driverSpeed);
  EXPECT_EQ(w.e.timeScale(), 1);
  w.contact("Car", "Rocket", 0);
  EXPECT_EQ(w.at("Bar").ui->fillAmount, 0);
  EXPECT_EQ(speed, 0);
  EXPECT_FLOAT_EQ(w.e.timeScale(), 0.05f);
  EXPECT_EQ(w.count("boom"), h.explodes ? 1 : 0);
  EXPECT_EQ(dests(), h.dest ? 1 : 0);
  EXPECT_EQ(w.at("Car").tag, "wreck") << "rockets fly past the wreck";
  w.e.runFrames(30);
  const float recovering = w.e.timeScale();
  ASSERT_GT(recovering, 0.05f);
  for (const char* later : {"Cone", "Rocket", "Cone"}) w.contact("Car", later, 0);  // passes and rockets
  EXPECT_EQ(w.count("boom"), h.explodes ? 1 : 0);
  EXPECT_EQ(dests(), h.dest ? 1 : 0);
  EXPECT_FLOAT_EQ(w.e.timeScale(), recovering) << "no second slow motion";
  EXPECT_EQ(w.at("Bar").ui->fillAmount, 0);
  w.e.runFrames(300);  // well past 2 s of game time
  EXPECT_EQ(w.count("Car"), h.removed ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Racing, RaceDamage, ::testing::Values(
    Handler{"carenemy", "carspeed1", 35, true, false, false},
    Handler{"carenemy1", "carspeed2", 30, true, true, true},
    Handler{"carenemy2", "carspeed3", 34, false, true, true},
    Handler{"carenemy3", "carspeed1", 35, false, true, true},
    Handler{"carenemy4", "carspeed4", 26, false, true, true}),
    [](const ::testing::TestParamInfo<Handler>& i) { return std::string(i.param.handler); });

TEST(RaceRivals, DestroyingOneCarStopsEveryCarOfItsDriverClass) {
  RaceWorld w;
  w.load(route("Route", "waypoints", {1000}) + "," + route("Route2", "waypoints2", {1000}) + R"(,
      {"name": "Wrecked", "components": [{"component": "carspeed1"}, {"component": "carenemy", "health": 10}]},
      {"name": "Mate", "position": [3, 0, 0], "components": [{"component": "carspeed1"}, {"component": "carenemy3"}]},
      {"name": "Other", "position": [6, 0, 0], "components": [{"component": "carspeed2"}]},
      {"name": "Rocket", "tag": "rocket"})");
  w.e.runFrames(10);
  w.contact("Wrecked", "Rocket", 0);
  const float mate = w.at("Mate").position().z, other = w.at("Other").position().z;
  w.e.runFrames(30);
  EXPECT_EQ(w.at("Mate").position().z, mate);
  EXPECT_GT(w.at("Other").position().z, other);
  EXPECT_EQ(w.count("Wrecked"), 1) << "a carenemy car stays where it stopped";
  ASSERT_TRUE(w.e.call(UICall{"Wrecked", "carenemy", "Die"}, nullptr));
  EXPECT_EQ(w.e.find("Wrecked"), nullptr) << "its Die takes it out at once";
}

class RacePrize : public ::testing::Test {
protected:
  void load() {
    w.load(R"({"name": "Car", "tag": "Player", "components": [{"component": "Inventorycar", "slots": ["Slot1", "Slot2"]}]},
              {"name": "Slot1", "ui": {"kind": "image", "anchor": "left", "offset": [20, -90]}},
              {"name": "Slot2", "ui": {"kind": "image", "anchor": "left", "offset": [90, -90],
                                       "upright": {"anchor": "top-left", "offset": [82, 388], "size": [62, 62]}}},
              {"name": "Prize", "components": [{"component": "pickup1", "itemButton": "item"}]},
              {"name": "Gold", "components": [{"component": "carenemy4"}]}, {"name": "Cone"})",
           R"({"name": "item", "ui": {"kind": "button", "offset": [3, 0]}})");
    inventory = w.at("Car").get<Inventorycar>();
  }
  RaceWorld w;
  Inventorycar* inventory = nullptr;
};

TEST_F(RacePrize, WithEverySlotFullTheItemWaitsForTheFirstFreeSlot) {
  load();
  inventory->isFull = {true, true};
  w.e.runFrames(5);
  EXPECT_EQ(w.count("Prize"), 1) << "the gold car still runs";
  carenemy4::health = 0;
  w.e.runFrames(5);
  EXPECT_EQ(w.count("item"), 0);
  EXPECT_EQ(w.count("Prize"), 1);
  inventory->isFull[1] = false;
  w.e.runFrames(1);
  ASSERT_EQ(w.count("item"), 1);
  EXPECT_EQ(w.count("Prize"), 0);
  EXPECT_EQ(inventory->isFull, (std::vector<bool>{true, true}));
  GameObject* item = w.e.find("item");
  EXPECT_EQ(item->parent(), &w.at("Slot2"));
  EXPECT_EQ(item->ui->anchor, Anchor::Left);
  EXPECT_FLOAT_EQ(item->ui->offset.x, 93);
  // and in the slot's own place on an upright window
  EXPECT_TRUE(item->ui->upright.set);
  EXPECT_EQ(item->ui->upright.anchor, Anchor::TopLeft);
  EXPECT_FLOAT_EQ(item->ui->upright.offset.x, 85);
  EXPECT_FLOAT_EQ(item->ui->upright.offset.y, 388);
}

// The prize car's health is set once per run: the next race starts with it used up.
TEST_F(RacePrize, UsedUpPrizeHealthCarriesIntoTheNextRace) {
  load();
  carenemy4::health = 0;
  w.e.loadNow("next");
  load();
  EXPECT_EQ(w.count("item"), 1) << "given on the first frame";
  EXPECT_EQ(w.e.find("item")->parent(), &w.at("Slot1"));
  w.contact("Gold", "Cone", 0);
  EXPECT_EQ(carspeed4::speed, 0) << "the first entry destroys the gold car";
}

}  // namespace
}  // namespace arcade
