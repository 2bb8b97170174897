// The demo scenes played from their input scripts in the headless runner's loop: the hit-point demo
// steered only by the pointer on its panels, and the first-person walk.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "effects/cameras/CameraScript.h"
#include "effects/cameras/MouseCamLook.h"
#include "effects/hitpoints/GUIHPParticleScript.h"
#include "effects/hitpoints/GUIProjectileSettingsScript.h"
#include "effects/hitpoints/HPScript.h"
#include "effects/hitpoints/PlayerCollisionScript.h"
#include "effects/hitpoints/ProjectileShooterScript.h"
#include "platform/engine/engine.h"
#include "platform/game.h"
#include "platform/runner/runner.h"
#include "platform/engine/ui_pointer.h"
#include "tests/support/temp_dir.h"

namespace arcade {
namespace {

namespace fs = std::filesystem;

class DemoPlaythrough : public ::testing::Test {
protected:
  void SetUp() override {
    log::setEcho(false);
    log::clear();
    registry::resetGlobals();
    ASSERT_TRUE(temp.ok());
  }
  void TearDown() override {
    engine.reset();
  }
  // Runs `frames` frames of the scene with the script, as the headless runner does.
  void play(int scene, const std::string& script, int frames) {
    RunOptions o;
    o.scene = std::to_string(scene);
    o.sceneDir = ARCADE_SCENE_DIR;
    o.prefsPath = (dir / "prefs.db").string();
    o.configPath = (dir / "none.ini").string();
    std::ifstream in(std::string(ARCADE_TEST_DIR) + "/effects/" + script);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto parsed = parseInputScript(text.str(), script, nullptr, error);
    ASSERT_TRUE(parsed) << error;
    engine = makeEngine(o, true);
    ASSERT_TRUE(engine);
    UiPointers pointers;
    size_t cursor = 0;
    for (int f = 0; f < frames; ++f) {
      applyScript(*engine, *parsed, f, cursor);
      engine->frame(1.0 / o.fps);
      pointers.route(*engine, float(o.width), float(o.height));
    }
  }
  template <class T> T* comp(const std::string& name) const {
    GameObject* o = engine->findAny(name);
    return o ? o->get<T>() : nullptr;
  }
  std::vector<GameObject*> numbers() const {
    std::vector<GameObject*> out;
    for (auto& o : engine->objects())
      if (o->name == "HPParticle" && !o->destroyed()) out.push_back(o.get());
    return out;
  }
  test::TempDir temp{"arcade-effects"};
  const fs::path& dir = temp.path;
  std::unique_ptr<Engine> engine;
};

TEST_F(DemoPlaythrough, ThePanelsSteerTheDemoByPointerAlone) {
  play(27, "hpdemo_play.txt", 420);
  auto* projectile = comp<GUIProjectileSettingsScript>("DemoPanels");
  auto* particles = comp<GUIHPParticleScript>("DemoPanels");
  ASSERT_TRUE(projectile && particles);
  EXPECT_NEAR(projectile->Damage, 5, 0.2);
  EXPECT_FLOAT_EQ(projectile->Rate, 0.05f);
  EXPECT_FLOAT_EQ(comp<ProjectileShooterScript>("Turret")->Rate, 0.05f);
  EXPECT_EQ(particles->ChangeHPType, 1);
  EXPECT_FLOAT_EQ(particles->CR, 1);
  EXPECT_LT(particles->FadeSpeed, 1.5);
  EXPECT_EQ(comp<CameraScript>("Main Camera")->CameraViewNum, 1);
  auto* target = comp<PlayerCollisionScript>("Target");
  EXPECT_EQ(target->ChangeHPType, EnumChangeHPType::CustomColor);
  // Healing numbers in flight, yellow now, and the dummy's hit points well above where they began.
  auto flying = numbers();
  ASSERT_GE(flying.size(), 5u);
  GameObject* label = flying.back()->findChild("HPLabel");
  EXPECT_EQ(getText(label), "+5");
  EXPECT_EQ(label->ui->color.r, 1);
  EXPECT_EQ(label->ui->color.g, 1);
  EXPECT_GT(comp<HPScript>("Target")->HP, 150);
  EXPECT_GT(flying.back()->position().y, 0.5);  // flying up from the dummy, not lying on the floor
}

TEST_F(DemoPlaythrough, TheWalkTurnsWalksAndStopsAtTheWall) {
  play(28, "firstperson_walk.txt", 360);
  GameObject* walker = engine->findAny("Walker");
  auto* look = comp<MouseCamLook>("Main Camera");
  ASSERT_TRUE(walker && look);
  EXPECT_EQ(look->character.get(), walker);
  EXPECT_GT(look->mouseLook.x, 20);  // turned right
  EXPECT_LT(look->mouseLook.y, 0);   // looking down a little
  // Walked and sprinted into the yard's far side, but not through its wall.
  Vec3 p = walker->position();
  EXPECT_GT(p.z, 4);
  EXPECT_LT(p.z, 14.6);
  EXPECT_LT(std::fabs(p.x), 14.6);
  EXPECT_GT(p.y, 0.5);  // still standing on the ground
  EXPECT_FALSE(engine->input().cursorLocked);
  // The props went on turning meanwhile.
  EXPECT_GT(angleBetween(engine->findAny("Gyro")->rotation(), Quat::identity()), 10);
  EXPECT_GT(angleBetween(engine->findAny("Carousel")->rotation(), Quat::identity()), 10);
}

}  // namespace
}  // namespace arcade
