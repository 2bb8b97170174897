// The game's scenes animate drawn models, not the objects the rules move: a player controller's
// states sway, knock back and lunge only its "Model" child, a car's states tip only its drawn car,
// and the helicopter's states turn its rotors.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "effects/props/wheelspin.h"
#include "platform/base/rotation.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/headless_run.h"

namespace arcade {
namespace {

struct Controller {
  int scene;          // build index
  const char* name;   // the player controller
};

class PlayerModel : public ::testing::TestWithParam<Controller> {};

// The controller stands still on its floor (the running fighter of build index 3 never stands) while a state plays: the object (its collider) stays where
// the rules put it, and only the drawn model moves.
TEST_P(PlayerModel, StatesMoveOnlyTheDrawnModel) {
  Engine e(test::gameScenes());
  ASSERT_TRUE(e.loadBuildList());
  ASSERT_TRUE(e.loadNow(GetParam().scene));
  e.runFrames(60);  // landed and at rest
  GameObject* player = e.findAny(GetParam().name);
  ASSERT_NE(player, nullptr);
  GameObject* model = player->findChild("Model");
  ASSERT_NE(model, nullptr) << "the drawn model is a child named \"Model\"";
  EXPECT_EQ(player->render, nullptr) << "the controller's own object draws nothing";
  for (const char* state : {"walk", "damage"}) {
    ASSERT_TRUE(player->animator->hasState(state)) << state;
    const Vec3 at = player->position(), rest = model->localPosition();
    player->animator->play(state);
    float swayed = 0, drift = 0;
    for (int f = 0; f < 20; ++f) {
      e.runFrames(1);
      swayed = std::max(swayed, (model->localPosition() - rest).length());
      drift = std::max(drift, std::abs(player->position().x - at.x));
    }
    EXPECT_GT(swayed, 0.03f) << state << ": the model did not move";
    EXPECT_LT(drift, 1e-3f) << state << ": the controller moved with its model";
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, PlayerModel, ::testing::Values(
    Controller{2, "Fighter"}, Controller{6, "Fighter"}, Controller{8, "Fighter"},
    Controller{10, "Fighter"}, Controller{14, "Fighter"}, Controller{14, "Fighter2"}, Controller{15, "Runner"},
    Controller{21, "Walker"}),
    [](const ::testing::TestParamInfo<Controller>& i) {
      return "BuildIndex" + std::to_string(i.param.scene) + "_" + i.param.name;
    });

class JumpPose : public ::testing::TestWithParam<Controller> {};

// The drawn model (the child "Model") of `name` in the scene of build index `scene`, `frames` frames
// after the scene loaded; null, with the failure reported, when the scene or the model is missing.
GameObject* drawnModel(Engine& e, int scene, const char* name, int frames) {
  if (!e.loadBuildList() || !e.loadNow(scene)) {
    ADD_FAILURE() << "build index " << scene << " did not load";
    return nullptr;
  }
  e.runFrames(frames);
  GameObject* obj = e.findAny(name);
  GameObject* model = obj ? obj->findChild("Model") : nullptr;
  if (!model) ADD_FAILURE() << name << " has no drawn model, a child named \"Model\"";
  else EXPECT_EQ(obj->render, nullptr) << name << ": its own object draws nothing";
  return model;
}

// How far a joint of the drawn figure is bent from its rest, in degrees.
float bent(GameObject* model, const char* limb, const char* joint) {
  GameObject* l = model->findChild(limb);
  GameObject* j = l ? l->findChild(joint) : nullptr;
  EXPECT_NE(j, nullptr) << limb << "/" << joint;
  return j ? angleBetween(j->localRotation(), Quat{}) : 0;
}

// Lifted off its floor, the figure tucks its legs and raises an arm while it falls, and stands
// straight again once it has landed; a recoil played in the air is not bent over; the pose turns
// joints inside the drawn model only, so where the controller falls and lands is the rules' alone.
TEST_P(JumpPose, OffTheGroundTheFigureTucks) {
  Engine e(test::gameScenes());
  GameObject* model = drawnModel(e, GetParam().scene, GetParam().name, 60);
  ASSERT_NE(model, nullptr);
  GameObject* player = model->parent();
  EXPECT_LT(bent(model, "LegNear", "Tuck"), 1.0f) << "standing";
  const Vec3 ground = player->position();

  player->setPosition(ground + Vec3{0, 2.5f, 0});
  e.runFrames(8);
  EXPECT_GT(bent(model, "LegNear", "Tuck"), 45.0f) << "falling: the near leg tucks";
  EXPECT_GT(bent(model, "ArmNear", "Reach"), 90.0f) << "falling: the near arm reaches up";
  EXPECT_GT(player->position().y, ground.y + 0.5f) << "still in the air";

  e.runFrames(120);
  EXPECT_NEAR(player->position().y, ground.y, 0.05f) << "landed where it stood";
  EXPECT_LT(bent(model, "LegNear", "Tuck"), 1.0f) << "landed: straight again";
  EXPECT_LT(bent(model, "ArmFar", "Reach"), 1.0f);

  player->setPosition(ground + Vec3{0, 2.5f, 0});
  player->animator->play("damage");
  e.runFrames(8);
  EXPECT_LT(bent(model, "LegNear", "Tuck"), 1.0f) << "a recoil in the air keeps its own pose";
}

INSTANTIATE_TEST_SUITE_P(Scenes, JumpPose, ::testing::Values(
    Controller{2, "Fighter"}, Controller{10, "Fighter"}, Controller{14, "Fighter"}, Controller{14, "Fighter2"}),
    [](const ::testing::TestParamInfo<Controller>& i) {
      return "BuildIndex" + std::to_string(i.param.scene) + "_" + i.param.name;
    });

struct Car {
  int scene;          // build index
  const char* name;   // the car the rules drive
  const char* state;  // a state that tips or spins it
};

class CarModel : public ::testing::TestWithParam<Car> {};

// A car's state tips, lifts or spins only its drawn model: the car the rules drive keeps its turn and
// its height (they drive it straight along the road here) while its model turns away. Its wheels
// roll as far as the car moves.
TEST_P(CarModel, StatesTurnTheModelAndTheWheelsRollWithTheCar) {
  Engine e(test::gameScenes());
  GameObject* model = drawnModel(e, GetParam().scene, GetParam().name, 30);
  ASSERT_NE(model, nullptr);
  GameObject* car = model->parent();
  auto* spin = model->get<wheelspin>();
  ASSERT_NE(spin, nullptr);
  ASSERT_FALSE(spin->wheels.empty());

  const Quat turn = car->rotation();
  const float height = car->position().y;
  car->animator->play(GetParam().state);
  float turnedAway = 0, tipped = 0, lifted = 0, rolledOff = 0, travelled = 0;
  for (int f = 0; f < 30; ++f) {
    const Vec3 before = car->position();
    const float turned = spin->turned();
    e.runFrames(1);
    turnedAway = std::max(turnedAway, angleBetween(model->localRotation(), Quat{}));
    tipped = std::max(tipped, angleBetween(car->rotation(), turn));
    lifted = std::max(lifted, std::abs(car->position().y - height));
    const float moved = dot(car->position() - before, model->forward());
    travelled += std::abs(moved);
    rolledOff = std::max(rolledOff, std::abs(std::remainder(spin->turned() - turned - moved / spin->radius * 57.29578f, 360.0f)));
  }
  EXPECT_GT(turnedAway, 5.0f) << GetParam().state << ": the model did not move";
  EXPECT_LT(tipped, 0.01f) << GetParam().state << ": the car the rules drive turned with its model";
  EXPECT_LT(lifted, 2e-3f) << GetParam().state << ": the car the rules drive rose with its model";
  EXPECT_GT(travelled, 0.5f) << "the car stood: its wheels were not tried";
  EXPECT_LT(rolledOff, 0.5f) << "the wheels rolled a different way than the car";
}

INSTANTIATE_TEST_SUITE_P(Scenes, CarModel, ::testing::Values(
    Car{5, "Vehicle", "crash"}, Car{7, "PlayerCar", "hit"}, Car{26, "PlayerCar", "hit"}),
    [](const ::testing::TestParamInfo<Car>& i) {
      return "BuildIndex" + std::to_string(i.param.scene) + "_" + i.param.name;
    });

// The state dump gives each object's rotation beside its position; the helicopter's rotors turn.
TEST(HelicopterStage, DumpShowsTheRotorsTurning) {
  test::HeadlessRun run;
  const std::string none = (run.dir / "none.txt").string();
  std::ofstream(none).close();
  auto rotors = [&](int frames) {
    test::Outcome r = run.play("8", none, frames);
    EXPECT_EQ(r.code, 0);
    std::vector<nlohmann::json> found;
    for (auto& o : r.dump["objects"]) {
      EXPECT_TRUE(o["rotation"].is_array() && o["rotation"].size() == 3) << o["name"];
      if (o["name"].get<std::string>().starts_with("Rotor")) found.push_back(o["rotation"]);
    }
    return found;
  };
  std::vector<nlohmann::json> a = rotors(30), b = rotors(34);
  ASSERT_FALSE(a.empty()) << "no object named Rotor...";
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) EXPECT_NE(a[i], b[i]) << "rotor " << i << " stood still";
}

}  // namespace
}  // namespace arcade
