// The small props: the repeating rotator and what stops it, the up-axis turners, the walker's turn
// damping and the light's bias.
#include <cmath>

#include "effects/props/Inventory.h"
#include "effects/props/PlayerMove.h"
#include "effects/props/Readme.h"
#include "effects/props/rotation1.h"
#include "tests/effects/effects_world.h"

namespace arcade {
namespace {

using testing::EffectsWorld;

float yaw(const GameObject* o) { return o->localRotation().eulerAngles().y; }

struct StopCase {
  const char* name;
  void (*stop)(Engine&, GameObject&);
  void (*resume)(Engine&, GameObject&);
};

class RotationStops : public EffectsWorld, public ::testing::WithParamInterface<StopCase> {};

TEST_P(RotationStops, rotation1TurnsEverySixtiethUntilStopped) {
  scene(R"({"name": "Spinner", "components": [{"component": "rotation1", "yRotation": 1}]})");
  GameObject* s = obj("Spinner");
  // At once, then every 0.0167 s: at 60 frames a second, one degree a frame.
  EXPECT_NEAR(yaw(s), 1, 1e-3);
  frames(29);
  EXPECT_NEAR(yaw(s), 30, 0.05);
  GetParam().stop(e, *s);
  frames(30);
  EXPECT_NEAR(yaw(s), 30, 0.05);
  GetParam().resume(e, *s);
  frames(10);
  EXPECT_GT(yaw(s), 35);
}

INSTANTIATE_TEST_SUITE_P(
    Stops, RotationStops,
    ::testing::Values(
        StopCase{"ClickOff", [](Engine&, GameObject& o) { o.get<rotation1>()->clickOff(); },
                 [](Engine&, GameObject& o) { o.get<rotation1>()->clickOn(); }},
        StopCase{"Disabled", [](Engine&, GameObject& o) { o.get<rotation1>()->setEnabled(false); },
                 [](Engine&, GameObject& o) { o.get<rotation1>()->setEnabled(true); }},
        StopCase{"Hidden", [](Engine&, GameObject& o) { hide(&o); }, [](Engine&, GameObject& o) { show(&o); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EffectsWorld, rotation1ClickOnAddsARepeatAndClickOffStopsThemAll) {
  scene(R"({"name": "Spinner", "components": [{"component": "rotation1", "yRotation": 1}]})");
  GameObject* s = obj("Spinner");
  auto* r = s->get<rotation1>();
  r->clickOn();
  float before = yaw(s);
  frames(10);
  EXPECT_NEAR(yaw(s) - before, 20, 1.01);
  r->clickOff();
  before = yaw(s);
  frames(10);
  EXPECT_NEAR(yaw(s), before, 1e-4);
}

TEST_F(EffectsWorld, TheTurnersTurnAboutTheSceneUpAtTheirRate) {
  scene(R"({"name": "Tilted", "rotation": [90, 0, 0], "components": [{"component": "rotator"}]},
    {"name": "Plain", "components": [{"component": "rotationscript"}]},
    {"name": "Own", "rotation": [30, 0, 0], "components": [{"component": "Rotator", "direction": [0, 0, 1], "speed": 45}]})");
  frames(60);  // one second more
  // About the scene's up, not their own: the tilted one keeps its tilt.
  Vec3 f = obj("Plain")->forward();
  EXPECT_NEAR(testing::degreesBetween(f, Vec3::forward()), 90 * 61 / 60.0, 0.1);
  EXPECT_NEAR(obj("Tilted")->up().y, 0, 1e-4);  // the tilt stays: only the vertical axis turned
  // About its own z: 45 degrees a second.
  EXPECT_NEAR(obj("Own")->localRotation().eulerAngles().z, 45 * 61 / 60.0, 0.1);
}

TEST(PlayerMoveDamping, NinetyNinePercentOfATurnInTheDampingTimeAtAnyFrameRate) {
  for (int fps : {20, 60, 144}) {
    float left = 1;
    for (int i = 0; i < fps / 2; ++i) left *= 1 - PlayerMove::turnShare(1.0f / float(fps), 0.5f);
    EXPECT_NEAR(left, 0.01, 1e-4) << fps;
  }
  EXPECT_EQ(PlayerMove::turnShare(0.02f, 0), 1);
  EXPECT_EQ(PlayerMove::turnShare(0.00005f, 0.5f), 0);
}

TEST_F(EffectsWorld, PlayerMoveWalksAwayFromTheCameraAndTurnsThatWay) {
  scene(R"({"name": "Main Camera", "position": [-10, 5, 0], "camera": {}},
    {"name": "Walker", "components": [{"component": "PlayerMove", "rotationDamping": 0.1}]})");
  e.input().push(InputEvent::keyDown(Key::W));
  frames(60);
  GameObject* w = obj("Walker");
  // "Forward" is from the camera to the walker, on the ground: the scene's +X here.
  EXPECT_NEAR(w->position().x, 5 * 60 / 60.0, 0.1);
  EXPECT_NEAR(w->position().z, 0, 1e-3);
  EXPECT_LT(testing::degreesBetween(w->forward(), Vec3::right()), 0.5);
}

TEST_F(EffectsWorld, LightImproveSetsTheBiasOfItsLight) {
  scene(R"({"name": "Sun", "rotation": [50, -30, 0], "light": {"shadowBias": 0.5},
    "components": [{"component": "LightImprove", "setBias": 0.02}]})");
  EXPECT_FLOAT_EQ(obj("Sun")->light->shadowBias, 0.02f);
}

TEST_F(EffectsWorld, AnInventoryStartsWithEverySlotEmpty) {
  scene(R"({"name": "Slot1"}, {"name": "Slot2"}, {"name": "Bag", "components": [{"component": "Inventory", "slots": ["Slot1", "Slot2"]}]})");
  auto* bag = comp<Inventory>("Bag");
  ASSERT_EQ(bag->isFull.size(), 2u);
  EXPECT_FALSE(bag->isFull[0] || bag->isFull[1]);
}

// A readme on a scene object keeps its title and icon and leaves play alone: its object stays put and
// nothing is logged.
TEST_F(EffectsWorld, AReadmeHoldsItsTitleAndIconAndDoesNothing) {
  scene(R"({"name": "Notes", "position": [1, 2, 3], "components": [{"component": "Readme", "icon": "arcade_icon",
    "title": "About this scene"}]})");
  auto* readme = comp<Readme>("Notes");
  EXPECT_EQ(readme->title, "About this scene");
  EXPECT_EQ(readme->icon, "arcade_icon");
  EXPECT_TRUE(readme->sections.empty());
  const size_t logged = log::lines().size();
  frames(60);
  EXPECT_EQ(obj("Notes")->position(), (Vec3{1, 2, 3}));
  EXPECT_EQ(log::lines().size(), logged);
}

}  // namespace
}  // namespace arcade
