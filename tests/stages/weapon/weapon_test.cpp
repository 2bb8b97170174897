// The auto-firing weapon and its target: shots that cost hit points hit or miss, the ranks, a death
// that hands the rest over to the next target, and the bullets' lifetimes.
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/game.h"
#include "stages/weapon/enemy.h"
#include "stages/weapon/weapon.h"

namespace arcade {
namespace {

// A weapon firing bullet41s from its muzzle at nothing, a target with its bar, and the templates of
// the bullet, the death effect and the next target.
const char* kRange = R"({"objects": [
  {"name": "Gun", "animation": {"states": {"Damage": {}}},
   "components": [{"component": "weapon", "firepoint": "Muzzle", "bulletprefab": "Bullet"}]},
  {"name": "Muzzle", "position": [0, 1, 0], "rotation": [0, 90, 0]},
  {"name": "Bar", "ui": {"kind": "image"}},
  {"name": "Spawn", "position": [0, 0, 20]},
  {"name": "Target", "position": [0, 0, 20], "collider": {"type": "box", "trigger": true},
   "animation": {"states": {"Damage": {}, "Death": {}}},
   "components": [{"component": "enemy", "healthBar": "Bar", "effect": "Puff", "spawnee": "NextTarget", "spawnPos": "Spawn"}]}],
 "templates": [
  {"name": "Bullet", "components": [{"component": "bullet41"}]},
  {"name": "Puff", "particles": {}},
  {"name": "NextTarget", "collider": {"type": "box", "trigger": true}, "animation": {"states": {"Damage": {}, "Death": {}}},
   "components": [{"component": "enemy", "healthBar": "Bar", "spawnee": "NextTarget", "spawnPos": "Spawn"}]}]})";

class WeaponTest : public ::testing::Test {
protected:
  void SetUp() override {
    log::setEcho(false);
    log::clear();
    registry::resetGlobals();
    e.setBuildList({"range"});
    e.addScene("range", kRange);
    std::string error;
    ASSERT_NE(e.asset("range", &error), nullptr) << error;
    ASSERT_TRUE(e.loadNow("range"));
  }
  weapon& gun() { return *e.find("Gun")->get<weapon>(); }
  int count(const std::string& name) const {
    int n = 0;
    for (auto& o : e.objects()) n += o->name == name && !o->destroyed();
    return n;
  }
  float fill() { return e.find("Bar")->ui->fillAmount; }
  Engine e;
};

TEST_F(WeaponTest, FirstShotInTheFirstFrameCostsAHitPointThoughItHitsNothing) {
  e.runFrames(1);
  EXPECT_EQ(weapon::experience, 9);
  EXPECT_EQ(gun().level, 2);
  EXPECT_EQ(count("Bullet"), 1);
  EXPECT_EQ(e.animations().front().state, "Damage");
  e.runFrames(1);
  EXPECT_FLOAT_EQ(fill(), 0.9f);
}

TEST_F(WeaponTest, RanksComeAtLevelsTenAndThirtyAndShortenThePeriod) {
  e.runFrames(1);
  float shotsAt[3] = {};
  int rankAt = 0;
  for (int frame = 1; frame < 60 * 40 && rankAt < 2; ++frame) {
    int before = gun().rank;
    e.runFrames(1);
    if (gun().rank != before) shotsAt[++rankAt] = gun().level;
  }
  EXPECT_EQ(shotsAt[1], 10);
  EXPECT_EQ(shotsAt[2], 30);
  // From rank 1 on a shot follows the last once 0.65 s have passed: every 40th frame at 60 a second.
  int level = int(gun().level);
  e.runFrames(40 * 10);
  EXPECT_EQ(int(gun().level) - level, 10);
}

TEST_F(WeaponTest, ARankTwoShotTakesATargetAtOneToMinusOneAndTheNextStartsAtNine) {
  e.runFrames(1);
  weapon::experience = 1;
  gun().rank = 2;
  gun().attack_Timer = 5;  // due now
  e.runFrames(2);
  EXPECT_EQ(weapon::experience, 9);
  EXPECT_EQ(count("NextTarget"), 1);
  EXPECT_EQ(count("Puff"), 1);
  GameObject* dead = e.find("Target");
  ASSERT_NE(dead, nullptr);
  EXPECT_FALSE(dead->collider->enabled());
  EXPECT_EQ(dead->animator->current(), "Death");
  ASSERT_NE(dead->body, nullptr) << "it falls";
  float y = dead->position().y;
  e.runFrames(60);
  EXPECT_LT(dead->position().y, y - 1);
  EXPECT_FLOAT_EQ(fill(), weapon::experience / 10);
  e.runFrames(61);
  EXPECT_EQ(e.find("Target"), nullptr) << "gone 2 s after its death";
  EXPECT_EQ(count("NextTarget"), 1);
}

TEST_F(WeaponTest, Bullet41GoesHalfASecondAfterItIsMadeOrAtOnceInATrigger) {
  e.runFrames(1);
  const ObjectTemplate* bullet = &e.asset("range")->templates.at("Bullet");
  ASSERT_NE(bullet, nullptr);
  GameObject* b = instantiate(bullet, {100, 0, 0}, {});
  Ref<GameObject> stray = b;
  e.runFrames(27);
  ASSERT_TRUE(stray);
  EXPECT_NEAR(stray->position().z, 70 * 27 / 60.0f, 0.5f);
  e.runFrames(5);
  EXPECT_FALSE(stray) << "removed 0.5 s after it was made";

  Ref<GameObject> hit = instantiate(bullet, {200, 0, 0}, {});
  e.runFrames(1);
  hit->components().front()->onTriggerEnter(*e.find("Target"));
  EXPECT_FALSE(hit);
}

}  // namespace
}  // namespace arcade
