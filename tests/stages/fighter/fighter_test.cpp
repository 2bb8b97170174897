// The fighter controllers: the movement table, the key maps, jumping, grounding, the gate and reload.
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/game.h"
#include "stages/fighter/ballmobile.h"
#include "stages/fighter/ballmobile2.h"
#include "stages/fighter/ballstage6.h"
#include "stages/fighter/threeD.h"
#include "tests/support/engine_fixture.h"

namespace arcade {
namespace {

// One fighter of the given class on an empty stage, with the animation states the hazards play.
std::string fighterScene(const std::string& cls) {
  // The literal stops with the "objects" list still open, so that another object can be appended
  // before the closing "]}". The class name is spliced in as the fighter's only component.
  std::string scene = R"({"objects": [
    {"name": "Fighter", "tag": "Player", "position": [0, 1, 0],
     "animation": {"default": "idle", "states": {"idle": {}, "walk": {"length": 0.4, "loop": true},
                   "damage": {}, "attack01": {}}},
     "components": [{"component": ")" + cls + R"("}]},
    {"name": "Floor", "tag": "ground"}, {"name": "Floor2", "tag": "ground2"}, {"name": "Crate", "tag": "Untagged"})";
  // ballstage6 has no moverighttrue or moverightfalse to bind, so its scene goes without the
  // button.
  if (cls != "ballstage6")
    scene += R"(, {"name": "Right", "ui": {"kind": "button", "text": ">",
     "onDown": {"object": "Fighter", "component": ")" + cls + R"(", "method": "moverighttrue"},
     "onUp": {"object": "Fighter", "component": ")" + cls + R"(", "method": "moverightfalse"}}})";
  return scene + "]}";
}

class FighterTest : public test::EngineFixture {
protected:
  // Parsing is checked through asset() first, so a malformed scene reports its error text instead
  // of just failing to load. An ASSERT here leaves only this helper, not the calling test. Each
  // call looks the fighter up again, because the pointer from an earlier load belongs to the scene
  // that was replaced.
  void load(const std::string& cls) {
    e.setBuildList({"other", "stage"});
    e.addScene("other", R"({"objects": []})");
    e.addScene("stage", fighterScene(cls));
    std::string error;
    ASSERT_NE(e.asset("stage", &error), nullptr) << error;
    ASSERT_TRUE(e.loadNow("stage"));
    e.runFrames(1);  // the fighter starts
    fighter = e.find("Fighter");
  }
  void down(Key k) { e.input().push(InputEvent::keyDown(k)); }
  void up(Key k) { e.input().push(InputEvent::keyUp(k)); }
  // Horizontal distance walked in one second with the given keys held from the next frame on.
  float walkOneSecond(const std::vector<Key>& keys) {
    // Counts 60 frames as one second and returns a signed distance along x: a pace of 3 gives 3,
    // walking left gives -3. The releases are only queued at the end, so they reach the fighter in
    // the next frame a test runs.
    for (Key k : keys) down(k);
    float x0 = fighter->position().x;
    e.runFrames(60);
    float walked = fighter->position().x - x0;
    for (Key k : keys) up(k);
    return walked;
  }
  // Hands the contact straight to the components, since nothing in this scene has a collider or
  // body. Any tag other than "ground" and "ground2" ends up at the untagged Crate.
  void touch(const std::string& tag) {
    Collision c;
    c.other = e.findAny(tag == "ground" ? "Floor" : tag == "ground2" ? "Floor2" : "Crate");
    for (auto& comp : fighter->components()) comp->onCollisionStay(c);
  }
  // Searches the engine's record of started animations, so a state counts even when it has since
  // ended or been replaced.
  bool played(const std::string& state) const {
    for (auto& a : e.animations())
      if (a.object == "Fighter" && a.state == state) return true;
    return false;
  }
  // Null until load() has run; the object belongs to the engine's scene.
  GameObject* fighter = nullptr;
};

// Pace and animation are expected separately because they can disagree: D and A together cancel to
// 0 but still play "walk".
struct WalkCase {
  const char* name;
  bool threeDView, rightButton, leftButton;
  std::vector<Key> keys;
  float metresPerSecond;
  bool walks;  // "walk" is played
};

class FighterWalkTable : public FighterTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(FighterWalkTable, ballmobilePaces) {
  const WalkCase& w = GetParam();
  // A class-wide flag, so it can be set before the fighter exists, and it must be in place before
  // load() runs the first frame.
  threeD::three = w.threeDView;
  load("ballmobile");
  auto* f = fighter->get<ballmobile>();
  // The buttons have to be pressed after load(), because the fighter's start releases any that are
  // held.
  if (w.rightButton) f->moverighttrue();
  if (w.leftButton) f->moverlefttrue();
  EXPECT_NEAR(walkOneSecond(w.keys), w.metresPerSecond, 1e-3) << w.name;
  EXPECT_EQ(played("walk"), w.walks) << w.name;
  // The fighter is turned to a yaw of 90 degrees, yet walking must move it along world x alone,
  // leaving height and depth as they were.
  EXPECT_NEAR(fighter->position().y, 1, 1e-6);
  EXPECT_NEAR(fighter->position().z, 0, 1e-6);
}

// Every held command adds its own 3 units per second: the right button with D gives 3 + 3 = 6, D
// with A gives 3 - 3 = 0. In the 3D view Up and Down replace D and A, while the buttons keep
// working.
INSTANTIATE_TEST_SUITE_P(Fighter, FighterWalkTable, ::testing::Values(
    WalkCase{"nothing held", false, false, false, {}, 0, false},
    WalkCase{"D", false, false, false, {Key::D}, 3, true},
    WalkCase{"A", false, false, false, {Key::A}, -3, true},
    WalkCase{"right button and D", false, true, false, {Key::D}, 6, true},
    WalkCase{"left button", false, false, true, {}, -3, true},
    WalkCase{"D and A", false, false, false, {Key::D, Key::A}, 0, true},
    WalkCase{"arrows do nothing in the flat map", false, false, false, {Key::Up}, 0, false},
    WalkCase{"3D up arrow", true, false, false, {Key::Up}, 3, true},
    WalkCase{"3D down arrow", true, false, false, {Key::Down}, -3, true},
    WalkCase{"3D ignores D and A", true, false, false, {Key::D, Key::A}, 0, false},
    WalkCase{"3D buttons still walk", true, true, false, {}, 3, true}),
    [](const ::testing::TestParamInfo<WalkCase>& i) {
      // Test names may hold only letters, digits and underscores, so "right button and D" becomes
      // "right_button_and_D". Two cases must not differ in punctuation alone, or their names would
      // collide. The cast keeps isalnum defined for negative char values.
      std::string n = i.param.name;
      for (char& c : n) if (!isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

// No "walk" expectation here, as this fighter moves forward even with nothing held; the pace is
// the net of that and the commands.
struct PaceCase {
  const char* name;
  bool rightButton, leftButton;
  std::vector<Key> keys;
  float metresPerSecond;
};

class FighterAutoWalkTable : public FighterTest, public ::testing::WithParamInterface<PaceCase> {};

TEST_P(FighterAutoWalkTable, ballmobile2NetPaces) {
  const PaceCase& p = GetParam();
  load("ballmobile2");
  auto* f = fighter->get<ballmobile2>();
  if (p.rightButton) f->moverighttrue();
  if (p.leftButton) f->moverlefttrue();
  EXPECT_NEAR(walkOneSecond(p.keys), p.metresPerSecond, 1e-3) << p.name;
}

// The base pace is 3, each right command adds 2 and each left command takes 2 away. So the right
// button with D gives 3 + 2 + 2 = 7, and the left button with A gives 3 - 2 - 2 = -1, which is the
// one case that walks backwards. These names are already valid test names and are used unchanged.
INSTANTIATE_TEST_SUITE_P(Fighter, FighterAutoWalkTable, ::testing::Values(
    PaceCase{"nothing", false, false, {}, 3},
    PaceCase{"right", false, false, {Key::D}, 5},
    PaceCase{"right_button", true, false, {}, 5},
    PaceCase{"left_command", false, false, {Key::A}, 1},
    PaceCase{"right_button_and_D", true, false, {Key::D}, 7},
    PaceCase{"left_button_and_A", false, true, {Key::A}, -1},
    PaceCase{"right_and_left", false, true, {Key::D}, 3}),
    [](const ::testing::TestParamInfo<PaceCase>& i) { return std::string(i.param.name); });

TEST_F(FighterTest, StartSetsTheClassWideFieldsAndReleasesHeldButtons) {
  // Both flags begin at the opposite of the expected value, so the checks below can pass only if
  // the fighter's start sets them.
  shared::ballmobile::input = false;
  shared::ballmobile::onehit = false;
  load("ballmobile");
  EXPECT_TRUE(ballmobile::input);
  EXPECT_TRUE(ballmobile::onehit);
  EXPECT_EQ(ballmobile::speed, 3);
  EXPECT_EQ(ballmobile::jump, Vec3(0, 2, 0));
  EXPECT_EQ(ballmobile::anim.get(), fighter->animator.get());
  EXPECT_FALSE(fighter->get<ballmobile>()->moveright);
  EXPECT_EQ(fighter->get<ballmobile>()->jumpForce, 1);
  Vec3 yaw = fighter->eulerAngles();
  EXPECT_NEAR(yaw.y, 90, 1e-3);

  // Clears what the first class left behind before the second one is loaded in the same test.
  registry::resetGlobals();
  load("ballmobile2");
  EXPECT_EQ(ballmobile2::speed, 3);
  EXPECT_EQ(ballmobile2::speed2, 2);
  EXPECT_EQ(ballmobile2::speed3, -2);
  EXPECT_EQ(fighter->get<ballmobile2>()->jumpForce, 3);
}

TEST_F(FighterTest, OnScreenButtonsHoldLikeKeys) {
  load("ballmobile");
  float x0 = fighter->position().x;
  // Goes through the button's onDown and onUp bindings in the scene rather than calling the
  // methods. Held for 30 of the 60 frames at 3 units per second, it yields 1.5; the second half
  // must add nothing.
  ASSERT_TRUE(e.press(e.find("Right")));
  e.runFrames(30);
  ASSERT_TRUE(e.release(e.find("Right")));
  e.runFrames(30);
  EXPECT_NEAR(fighter->position().x - x0, 1.5f, 1e-3);
}

TEST_F(FighterTest, AfterTheFinishPointStopsItWalkingStillPlaysWalk) {
  load("ballmobile");
  // Must follow load(), since the fighter's start sets the speed back to 3.
  ballmobile::speed = 0;
  EXPECT_NEAR(walkOneSecond({Key::D}), 0, 1e-6);
  EXPECT_EQ(fighter->animator->current(), "walk");
}

TEST_F(FighterTest, HeldWalkKeepsAnimatingInsteadOfRestarting) {
  load("ballmobile");
  down(Key::D);
  e.runFrames(20);
  size_t walks = 0;
  // Each start of a state adds one entry, so a walk restarted in every frame would leave about 20
  // instead of 1.
  for (auto& a : e.animations()) walks += a.state == "walk";
  EXPECT_EQ(walks, 1u);
  EXPECT_TRUE(fighter->animator->isPlaying());
}

TEST_F(FighterTest, JumpNeedsAKeyPressAndGroundAndIsNotRepeatedWhileHeld) {
  load("ballmobile");
  // This fighter has no body, so a jump shows only as isGrounded turning false; the speed it gives
  // is measured in FighterJumpTest.
  auto* f = fighter->get<ballmobile>();
  down(Key::W);
  e.runFrames(1);
  EXPECT_FALSE(f->isGrounded);  // airborne: no jump, nothing changes
  // W must be released and that frame run, or the later key down would not count as a new press.
  up(Key::W);
  e.runFrames(1);

  touch("Crate");
  EXPECT_FALSE(f->isGrounded);  // only "ground" grounds the walking fighter
  touch("ground");
  ASSERT_TRUE(f->isGrounded);
  down(Key::W);
  e.runFrames(1);
  EXPECT_FALSE(f->isGrounded);  // jumped
  touch("ground");
  e.runFrames(30);              // W still held
  EXPECT_TRUE(f->isGrounded);
  // An empty contact is enough: leaving clears the flag whatever was being touched.
  f->onCollisionExit(Collision{});
  EXPECT_FALSE(f->isGrounded);

  touch("ground");
  f->jumptrue();
  EXPECT_FALSE(f->isGrounded);
}

TEST_F(FighterTest, ThreeDMapJumpsOnAAndIgnoresW) {
  threeD::three = true;
  load("ballmobile");
  auto* f = fighter->get<ballmobile>();
  touch("ground");
  // W stays held while A is pressed, so the jump that follows can come only from A.
  down(Key::W);
  e.runFrames(1);
  EXPECT_TRUE(f->isGrounded);
  down(Key::A);
  e.runFrames(1);
  EXPECT_FALSE(f->isGrounded);
}

TEST_F(FighterTest, ThreeDMarkerSetsTheFlagForTheRestOfTheRun) {
  e.addScene("marker", R"({"objects": [{"name": "M", "components": [{"component": "threeD"}]}]})");
  e.addScene("plain", R"({"objects": []})");
  ASSERT_TRUE(e.loadNow("marker"));
  e.runFrames(1);
  // The second scene has no marker, so the flag can survive only because it belongs to the class
  // and not to the unloaded object.
  ASSERT_TRUE(e.loadNow("plain"));
  e.runFrames(1);
  EXPECT_TRUE(threeD::three);
}

TEST_F(FighterTest, ClosedGateIgnoresEveryCommandButTheReloadKey) {
  load("ballmobile");
  auto* f = fighter->get<ballmobile>();
  // Closed after load(), because the start opens the gate. The button call and the jump call below
  // are then ignored, and so are W and D in the walk that follows.
  ballmobile::input = false;
  f->moverighttrue();
  touch("ground");
  f->jumptrue();
  EXPECT_TRUE(f->isGrounded);
  down(Key::W);
  EXPECT_NEAR(walkOneSecond({Key::D}), 0, 1e-6);
  EXPECT_TRUE(f->isGrounded);
  EXPECT_FALSE(played("walk"));

  size_t loads = e.sceneLoads().size();
  down(Key::R);
  e.runFrames(1);
  EXPECT_EQ(e.sceneLoads().size(), loads);  // loading in the background
  e.runFrames(1);
  ASSERT_EQ(e.sceneLoads().size(), loads + 1);
  EXPECT_EQ(e.sceneLoads().back().name, "stage");
}

TEST_F(FighterTest, AutoWalkerStopsWithItsGateAndIsGroundedByAnyContact) {
  load("ballmobile2");
  auto* f = fighter->get<ballmobile2>();
  // This fighter walks without any command, so closing the gate is what brings it to a halt.
  ballmobile2::input = false;
  EXPECT_NEAR(walkOneSecond({}), 0, 1e-6);
  ballmobile2::input = true;
  // The untagged Crate grounds this class, whereas ballmobile accepts only "ground".
  touch("Crate");
  EXPECT_TRUE(f->isGrounded);
  down(Key::W);
  e.runFrames(1);
  EXPECT_FALSE(f->isGrounded);
  down(Key::R);
  // The reload runs in the background, so the new scene is in place only after the second frame.
  e.runFrames(2);
  EXPECT_EQ(e.sceneLoads().back().name, "stage");
}

TEST_F(FighterTest, StandingFighterTakesItsJumpFromTheFloorAndNeverWalks) {
  load("ballstage6");
  auto* f = fighter->get<ballstage6>();
  EXPECT_EQ(f->jumpForce, 1);
  EXPECT_TRUE(ballstage6::onehit);
  touch("Crate");
  EXPECT_FALSE(f->isGrounded);
  touch("ground");
  // The jump force follows the floor last touched: 1 at the start, 3 on "ground", 2 on "ground2".
  // Only "ground2" also plays "walk", and even then the fighter does not move.
  EXPECT_EQ(f->jumpForce, 3);
  EXPECT_FALSE(played("walk"));
  touch("ground2");
  EXPECT_EQ(f->jumpForce, 2);
  EXPECT_TRUE(played("walk"));
  EXPECT_NEAR(walkOneSecond({Key::D}), 0, 1e-6);
  down(Key::W);
  e.runFrames(1);
  EXPECT_FALSE(f->isGrounded);
  EXPECT_EQ(registry::findClass("ballstage6")->methods.count("moverighttrue"), 0u);
}

}  // namespace
}  // namespace arcade

namespace arcade {
namespace {

// A fighter with a real body standing on a floor of the given tag, without gravity, so that the jump
// impulse reads directly as the body's upward speed.
class FighterJumpTest : public ::testing::Test {
protected:
  // This fixture derives from the plain gtest class, so it has to silence the log and reset the
  // class-wide fields itself.
  void SetUp() override {
    log::setEcho(false);
    registry::resetGlobals();
  }
  // F must be the class that `cls` names, or the component lookup finds nothing to call. `extra`
  // is raw JSON placed inside the component object, so it has to begin with a comma. Calling this
  // twice in a test replaces the "jump" scene.
  template <class F>
  float jumpSpeed(const std::string& cls, const std::string& floorTag, const std::string& extra = "") {
    e.addScene("jump", R"({"gravity": [0, 0, 0], "objects": [
      {"name": "Fighter", "tag": "Player", "position": [0, 0.5, 0], "collider": {"type": "box"}, "body": {"mass": 1},
       "animation": {"states": {"walk": {"loop": true}}}, "components": [{"component": ")" + cls + "\"" + extra + R"(}]},
      {"name": "Floor", "tag": ")" + floorTag + R"(", "position": [0, -0.5, 0], "collider": {"type": "box", "size": [10, 1, 10]}}]})");
    EXPECT_TRUE(e.loadNow("jump"));
    e.runFrames(1);
    GameObject* f = e.find("Fighter");
    auto* c = f->get<F>();
    // The contact is given by hand, so the jump does not depend on the physics having reported
    // one. The speed is read before another frame runs, and with a mass of 1 it equals the
    // impulse.
    c->onCollisionStay(Collision{e.find("Floor"), nullptr, {}});
    c->jumptrue();
    return f->body->velocity().y;
  }
  Engine e;
};

TEST_F(FighterJumpTest, StandingFighterJumpsThreeTimesTheVectorOnGroundAndTwiceOnGround2) {
  // The jump vector is 2 units up, so a force of 3 gives 6 and a force of 2 gives 4.
  EXPECT_NEAR(jumpSpeed<ballstage6>("ballstage6", "ground"), 6, 1e-4);
  EXPECT_NEAR(jumpSpeed<ballstage6>("ballstage6", "ground2"), 4, 1e-4);
}

TEST_F(FighterJumpTest, WalkingFighterJumpsWithItsJumpForce) {
  // The default force of 1 gives 2. A jumpForce of 3 set in the scene survives the fighter's start
  // and gives 6, the same as ballmobile2 reaches with its own default, here from an untagged
  // floor.
  EXPECT_NEAR(jumpSpeed<ballmobile>("ballmobile", "ground"), 2, 1e-4);
  EXPECT_NEAR(jumpSpeed<ballmobile>("ballmobile", "ground", R"(, "jumpForce": 3)"), 6, 1e-4);
  EXPECT_NEAR(jumpSpeed<ballmobile2>("ballmobile2", "Untagged"), 6, 1e-4);
}

TEST_F(FighterJumpTest, ABodyOnTheFloorIsGroundedByThePhysicsAndLeavesItOnAJump) {
  e.addScene("floor", R"({"objects": [
    {"name": "Fighter", "tag": "Player", "position": [0, 0.6, 0], "collider": {"type": "box"},
     "body": {"mass": 1, "freezeRotation": true}, "components": [{"component": "ballmobile", "jumpForce": 3}]},
    {"name": "Floor", "tag": "ground", "position": [0, -0.5, 0], "collider": {"type": "box", "size": [10, 1, 10]}}]})");
  ASSERT_TRUE(e.loadNow("floor"));
  // The fighter starts 0.1 above its resting height and needs these frames to drop and be grounded
  // by a real contact.
  e.runFrames(30);
  auto* f = e.find("Fighter")->get<ballmobile>();
  ASSERT_TRUE(f->isGrounded);
  f->jumptrue();
  // Leaving at 6 units per second, it climbs a little under 1 unit in 10 frames, which takes it
  // from 0.5 to above 1. The 90 frames after that give it time to land again.
  e.runFrames(10);
  EXPECT_FALSE(f->isGrounded);
  EXPECT_GT(e.find("Fighter")->position().y, 1);
  e.runFrames(90);
  EXPECT_TRUE(f->isGrounded);
  // The floor's top lies at -0.5 + 0.5 = 0, so the resting centre is half the fighter's box
  // height; the tolerance allows for how the contact settles.
  EXPECT_NEAR(e.find("Fighter")->position().y, 0.5, 0.05);
}

}  // namespace
}  // namespace arcade
