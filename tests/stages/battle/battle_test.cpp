// The troop battle: troops growing to their limits, the labels, the W attack, the click-or-tap attack
// on "200" and dragging a piece.
#include <gtest/gtest.h>

#include "platform/objects/camera.h"
#include "platform/engine/engine.h"
#include "platform/game.h"
#include "stages/battle/battlereport.h"
#include "stages/battle/enemytroopscounter.h"
#include "stages/battle/mousedrag.h"
#include "stages/battle/troopscounter.h"
#include "tests/support/keys.h"

namespace arcade {
namespace {

// The player's army, the two armies it can attack, the highest army, the "200" target, another
// clickable block and a draggable piece, in front of the camera.
const char* kBattle = R"({"objects": [
  {"name": "Main Camera", "position": [0, 0, -10], "camera": {"fov": 50}},
  {"name": "PlayerArmy", "ui": {"kind": "text"}, "components": [{"component": "troopscounter"}]},
  {"name": "Army29", "ui": {"kind": "text"}, "components": [{"component": "enemytroopscounter"}]},
  {"name": "Army22", "ui": {"kind": "text"}, "components": [{"component": "enemytroopscounter7"}]},
  {"name": "Army1", "ui": {"kind": "text"}, "components": [{"component": "enemytroopscounter29"}]},
  {"name": "Board", "components": [{"component": "attack"}, {"component": "mouseclick"}]},
  {"name": "200", "position": [-3, 0, 0], "collider": {"type": "box"}},
  {"name": "Decoy", "position": [3, 0, 0], "collider": {"type": "box"}},
  {"name": "Piece", "position": [0, -2, 0], "collider": {"type": "box"}, "components": [{"component": "mousedrag"}]},
  {"name": "Report", "ui": {"kind": "text"},
   "components": [{"component": "battlereport", "charge": "Squad", "rule": "the rule", "seconds": 1}]},
  {"name": "Squad", "animation": {"default": "ready", "states": {"ready": {"loop": true}, "charge": {}}}}]})";

// The troop counts and places are static members that outlive an Engine, so a player lifted to
// place 22 in one test would start there in the next. Each test therefore resets the globals and
// builds its own engine.
class BattleTest : public ::testing::Test {
protected:
  // The asset is asked for before the load because it hands back a parse error in kBattle as text.
  // A failed assertion here keeps the test body from running.
  void SetUp() override {
    log::setEcho(false);
    log::clear();
    registry::resetGlobals();
    e.setBuildList({"battle"});
    e.addScene("battle", kBattle);
    std::string error;
    ASSERT_NE(e.asset("battle", &error), nullptr) << error;
    ASSERT_TRUE(e.loadNow("battle"));
    e.runFrames(1);
  }
  // Frames run at 60 a second. Adding 0.5 before the cut to int rounds to the nearest frame, so a
  // product just under a whole number loses none: 3.5 s gives 210 frames.
  void seconds(float s) { e.runFrames(int(s * 60 + 0.5f)); }
  // EXPECT is used because gtest's ASSERT macros return without a value and do not compile in a
  // function that has a result.
  Vec2 screenOf(const std::string& object) {
    Vec2 p;
    EXPECT_TRUE(worldToScreen(*e.find("Main Camera"), e.find(object)->position(), 1280, 720, p));
    return p;
  }
  // Press and release get a frame each, so the next click starts from a released button. A click
  // thus costs 2 frames of game time.
  void click(Vec2 p) {
    e.input().push({InputEvent::MouseDown, Key::A, 0, p.x, p.y, {}});
    e.runFrames(1);
    e.input().push({InputEvent::MouseUp, Key::A, 0, p.x, p.y, {}});
    e.runFrames(1);
  }
  void tap(Vec2 p) {
    e.input().push({InputEvent::TouchDown, Key::A, 3, p.x, p.y, {}});
    e.runFrames(1);
    e.input().push({InputEvent::TouchUp, Key::A, 3, p.x, p.y, {}});
    e.runFrames(1);
  }
  std::string label(const std::string& object) const { return getText(e.find(object)); }
  Engine e;
};

TEST_F(BattleTest, ArmiesGrowOneTroopASecondUpToTheirLimitAndShowIt) {
  EXPECT_EQ(troopscounter::position, 30);
  EXPECT_EQ(enemytroopscounter::troopslimit, 40);
  EXPECT_EQ(enemytroopscounter29::position, 1);
  seconds(12);
  e.runFrames(1);  // the label shows the tick of the frame before
  EXPECT_EQ(label("PlayerArmy"), "12/50Position :30");
  EXPECT_EQ(label("Army1"), "12/5000Position :1");
  // 12 s and 13 s make 25 s: past the 20 troops at which Army22 stops, but short of the player's
  // limit of 50.
  seconds(13);
  EXPECT_EQ(label("Army22"), "20/20Position :22") << "stops at its limit";
  EXPECT_EQ(enemytroopscounter7::troops, 20);
  EXPECT_EQ(troopscounter::troops, 25);
}

TEST_F(BattleTest, AttackInTheFirstSecondFindsNoTroopsAndChangesNothing) {
  test::tapKey(e, Key::W);
  click(screenOf("200"));
  EXPECT_EQ(troopscounter::position, 30);
}

TEST_F(BattleTest, ClicksOnTwoHundredMatchTheArmyOfTwentyThenClimbToPlaceTwentyTwo) {
  // A round is 60 frames of waiting and 2 of clicking, so 19 rounds take 1178 frames, about 19.6
  // s. That is still short of the 20th troop, and both armies have grown alike.
  for (int s = 1; s < 20; ++s) {
    seconds(1);
    click(screenOf("200"));
    ASSERT_EQ(troopscounter::position, 30) << "equal armies at " << s << " s";
  }
  seconds(2);  // the player has 21 or more, the enemy stays at 20
  std::vector<int> places;
  // Eight wins lift the player from 30 to 22, one place each. The last two clicks win as well, but
  // place 22 is no longer above the player, so nothing moves.
  for (int i = 0; i < 10; ++i) {
    click(screenOf("200"));
    places.push_back(troopscounter::position);
  }
  EXPECT_EQ(places, (std::vector<int>{29, 28, 27, 26, 25, 24, 23, 22, 22, 22}));
  tap(screenOf("200"));
  EXPECT_EQ(troopscounter::position, 22);
  EXPECT_EQ(enemytroopscounter7::position, 22);
  EXPECT_EQ(enemytroopscounter7::troops, 20) << "an attack spends no troops";
}

TEST_F(BattleTest, AWindowTapSeenAsTouchAndMouseInOneFrameIsOneAttack) {
  seconds(22);
  Vec2 p = screenOf("200");
  // Both events are queued before the one frame runs. At 22 s the player outnumbers the army of
  // twenty, so a second attack would show as place 28.
  e.input().push({InputEvent::MouseDown, Key::A, 0, p.x, p.y, {}});
  e.input().push({InputEvent::TouchDown, Key::A, 0, p.x, p.y, {}});
  e.runFrames(1);
  EXPECT_EQ(troopscounter::position, 29);
}

TEST_F(BattleTest, WAgainstTheArmyOfFortyLiftsThePlayerToPlaceTwentyNineAtBest) {
  // After 51 s both armies stand at their limits, 50 against 40. The first attack takes place 29
  // and the other four find it no longer above the player.
  seconds(51);
  for (int i = 0; i < 5; ++i) test::tapKey(e, Key::W);
  EXPECT_EQ(troopscounter::position, 29);
  EXPECT_EQ(troopscounter::troops, 50);
  EXPECT_EQ(enemytroopscounter::troops, 40);
}

TEST_F(BattleTest, LostAttacksDropThePlayerPastThirty) {
  seconds(5);
  troopscounter::troops = 2;  // weaker than the army of forty
  for (int i = 0; i < 3; ++i) test::tapKey(e, Key::W);
  EXPECT_EQ(troopscounter::position, 33);
}

// Every attack is told, the even ones too (all armies grow alike at first), and the squad charges.
TEST_F(BattleTest, EveryAttackIsToldWithItsCountsThenTheRuleAgain) {
  EXPECT_EQ(label("Report"), "the rule");
  // Half a second past the tick keeps the counts steady at 3 to 3 while the key is tapped.
  seconds(3.5f);
  test::tapKey(e, Key::W);
  EXPECT_EQ(label("Report"), "Even 3 to 3 against place 29: no change");
  EXPECT_EQ(e.find("Squad")->animator->current(), "charge");
  seconds(1.1f);
  EXPECT_EQ(label("Report"), "the rule");
  troopscounter::troops = 1;
  test::tapKey(e, Key::W);
  EXPECT_EQ(label("Report"), "Lost 1 to 4: down to place 31");
  // The player goes from 1 to 21 troops in these 20 s, while the enemy stops at 20. The win takes
  // back the place just lost, 31 to 30.
  seconds(20);  // the army of twenty has stopped; the player's passes it
  click(screenOf("200"));
  EXPECT_EQ(label("Report"), "Won 21 to 20: up to place 30!");
}

// The arguments are the enemy's place, the player's troops, the enemy's troops, and the player's
// place before and after. A win that leaves the last two equal gets the wording of the first case.
TEST(BattleReport, NamesTheCountsAndWhatTheAttackDid) {
  EXPECT_EQ(battlereport::tell(22, 24, 20, 22, 22), "Won 24 to 20, but place 22 is not above you: attack a higher army");
  EXPECT_EQ(battlereport::tell(29, 45, 40, 30, 29), "Won 45 to 40: up to place 29!");
  EXPECT_EQ(battlereport::tell(29, 7, 7, 30, 30), "Even 7 to 7 against place 29: no change");
}

struct TapCase {
  const char* name;
  bool touch;
  Vec2 at;  // screen pixels, y up; NaN x: the "200" block
};

class BattleClickMisses : public BattleTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(BattleClickMisses, OnlyTheTwoHundredBlockAttacks) {
  // By 22 s a hit on "200" would win and move the player to 29. Earlier the armies are even, and
  // an unchanged 30 would prove nothing.
  seconds(22);
  Vec2 p = GetParam().at;
  // Only NaN differs from itself. Such a case aims at Decoy, whose pixel is known only once the
  // scene is loaded, long after the parameters were built.
  if (p.x != p.x) p = screenOf("Decoy");
  GetParam().touch ? tap(p) : click(p);
  EXPECT_EQ(troopscounter::position, 30);
}

INSTANTIATE_TEST_SUITE_P(Battle, BattleClickMisses, ::testing::Values(
    TapCase{"ClickOnAnotherObject", false, {NAN, 0}}, TapCase{"TapOnAnotherObject", true, {NAN, 0}},
    TapCase{"ClickOnNothing", false, {640, 700}}, TapCase{"TapOnNothing", true, {20, 20}}),
    [](const ::testing::TestParamInfo<TapCase>& i) { return std::string(i.param.name); });

class BattleDrag : public BattleTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BattleDrag, APiecePressedFollowsThePointerTenUnitsOutUntilLetGo) {
  const bool finger = GetParam();
  auto event = [&](InputEvent::Kind mouse, InputEvent::Kind touch, Vec2 p) {
    e.input().push({finger ? touch : mouse, Key::A, 0, p.x, p.y, {}});
    e.runFrames(1);
  };
  Vec2 from = screenOf("Piece"), to{900, 500}, after{200, 100};
  event(InputEvent::MouseDown, InputEvent::TouchDown, from);
  event(InputEvent::MouseMove, InputEvent::TouchMove, to);
  Vec2 seen;
  ASSERT_TRUE(worldToScreen(*e.find("Main Camera"), e.find("Piece")->position(), 1280, 720, seen));
  EXPECT_NEAR(seen.x, to.x, 0.5);
  EXPECT_NEAR(seen.y, to.y, 0.5);
  EXPECT_NEAR(e.find("Piece")->position().z, 0, 1e-4) << "held at depth 10 from the camera at z -10";
  event(InputEvent::MouseUp, InputEvent::TouchUp, to);
  Vec3 dropped = e.find("Piece")->position();
  // A released mouse can still move, but a lifted finger sends nothing until it touches again, so
  // the finger case presses anew away from the piece.
  event(InputEvent::MouseMove, InputEvent::TouchDown, after);  // a new touch elsewhere does not take it
  EXPECT_EQ(e.find("Piece")->position(), dropped);
}

INSTANTIATE_TEST_SUITE_P(Battle, BattleDrag, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Finger" : "Mouse"; });

}  // namespace
}  // namespace arcade
