// The two-player duel: player 2's touches and keys, player 1's facing, the key and the chest, the
// shared hazards, the clock win, the race finish and the two-player switch.
#include <gtest/gtest.h>

#include "core/clock/Timermobile.h"
#include "core/clock/hearts.h"
#include "core/score/highscores.h"
#include "core/shared/players.h"
#include "core/stage/LevelControlScript.h"
#include "stages/duel/P2collisions.h"
#include "stages/duel/chestopen.h"
#include "stages/duel/collisionsmobile2.h"
#include "stages/duel/minigamesmovement.h"
#include "stages/duel/p2Mainscript.h"
#include "stages/duel/twoplayers.h"
#include "tests/stages/duel/duel_world.h"
#include "tests/support/keys.h"

namespace arcade {
namespace {

using testing::DuelWorld;

// Both players as the duel scenes hold them: turned a quarter turn so their forward axis is +x.
std::string players(const std::string& extra = "") {
  // The extra objects are pasted straight after Floor, so a non-empty string has to begin with a
  // comma. Two starts 5 units above One, which keeps their capsules apart.
  return R"(
  {"name": "One", "tag": "Player", "rotation": [0, 90, 0], "collider": {"type": "capsule"}, "body": {"mass": 1},
   "animation": {"states": {"walk": {}, "damage": {}, "attack01": {}}},
   "components": [{"component": "minigamesmovement"}]},
  {"name": "Two", "tag": "Player2", "position": [0, 5, 0], "rotation": [0, 90, 0], "collider": {"type": "capsule"}, "body": {"mass": 1},
   "animation": {"states": {"walk": {}, "damage": {}, "attack01": {}}},
   "components": [{"component": "p2Mainscript"}]},
  {"name": "Floor", "tag": "ground"})" + extra;
}

// The step is the sum over all touches of the frame, signed: positive is the way the player faces
// at the start.
struct TouchCase {
  const char* name;
  std::vector<Vec2> touches;  // on a 1280 × 720 screen, y up
  float step;                 // along player 2's walk axis (its own z) in one frame
};

class PlayerTwoTouches : public DuelWorld, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(PlayerTwoTouches, OnlyTheBottomThirdSteps) {
  load(players());
  GameObject* two = obj("Two");
  int id = 0;
  // Each touch needs its own id, or the second would count as the same finger and the two-touch
  // case would step once.
  for (Vec2 t : GetParam().touches) e.input().push({InputEvent::TouchDown, Key::A, id++, t.x, t.y, {}});
  const Vec3 before = two->position();
  e.runFrames(1);
  const Vec3 moved = two->position() - before;
  // The dot product with forward gives the step along the walk axis, and the one with right gives
  // any drift across it. Both are taken on the ground plane, so height plays no part.
  EXPECT_NEAR(moved.x * two->forward().x + moved.z * two->forward().z, GetParam().step, 1e-5);
  EXPECT_NEAR(moved.x * two->right().x + moved.z * two->right().z, 0, 1e-5);  // not into the depth
  EXPECT_EQ(played("Two", "walk") > 0, GetParam().step != 0);
}

// In whole pixels the thirds of the screen are 426 across and 240 up. Touches at x 100 and 300 are
// both left of 426 and give 2 × -0.125 = -0.25. The touch at y 300 is above 240 and does nothing,
// and x 426 lies on the line itself, which belongs to neither side.
INSTANTIATE_TEST_SUITE_P(Duel, PlayerTwoTouches, ::testing::Values(
    TouchCase{"BottomCentreStepsForward", {{640, 100}}, 0.125f},
    TouchCase{"TopTwoThirdsDoNothing", {{640, 500}, {100, 300}}, 0},
    TouchCase{"TwoBottomLeftTouchesStepTwice", {{100, 100}, {300, 20}}, -0.25f},
    TouchCase{"OnTheThirdLineNeither", {{426, 100}}, 0}),
    [](const ::testing::TestParamInfo<TouchCase>& i) { return i.param.name; });

class PlayerTwoTouchPace : public DuelWorld, public ::testing::WithParamInterface<std::pair<int, float>> {};

TEST_P(PlayerTwoTouchPace, AFixedStepEveryFrame) {
  load(players());
  e.input().push({InputEvent::TouchDown, Key::A, 1, 900, 50, {}});
  const Vec3 before = obj("Two")->position();
  const int fps = GetParam().first;
  // The step is tied to the frame and not to elapsed time, so one second covers 30 × 0.125 = 3.75
  // units at 30 frames a second and 60 × 0.125 = 7.5 at 60.
  for (int i = 0; i < fps; ++i) e.runFrames(1, fps);
  const Vec3 moved = obj("Two")->position() - before;
  EXPECT_NEAR(moved.x * obj("Two")->forward().x + moved.z * obj("Two")->forward().z, GetParam().second, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Duel, PlayerTwoTouchPace, ::testing::Values(std::pair{30, 3.75f}, std::pair{60, 7.5f}));

// A touch walks the way the keys do: the side of the screen touched is the side the player heads for,
// whichever way it faces, and it stays on its floor.
TEST_F(DuelWorld, TouchesHeadForTheSideTouchedWhicheverWayThePlayerFaces) {
  load(players());
  GameObject* two = obj("Two");
  struct Case { bool facingLeft; float touchX; float worldDx; };
  // The expected sign follows touchX alone: 100 goes left and 900 goes right under both facings.
  for (const Case c : {Case{false, 100, -0.125f}, Case{false, 900, 0.125f}, Case{true, 100, -0.125f}, Case{true, 900, 0.125f}}) {
    // The key tap is there to turn the player. It may walk a little too, so the position is read
    // only after it.
    if (c.facingLeft) test::tapKey(e, Key::F);
    else test::tapKey(e, Key::H);
    e.input().push({InputEvent::TouchDown, Key::A, 7, c.touchX, 50, {}});
    const Vec3 before = two->position();
    e.runFrames(1);
    const Vec3 moved = two->position() - before;
    EXPECT_NEAR(moved.x, c.worldDx, 1e-5) << c.facingLeft << " " << c.touchX;
    EXPECT_NEAR(moved.z, 0, 1e-5) << c.facingLeft << " " << c.touchX;
    e.input().push({InputEvent::TouchUp, Key::A, 7, c.touchX, 50, {}});
    // The release must be taken in before the next case, or the old finger would go on adding its
    // own step.
    e.runFrames(2);
  }
}

TEST_F(DuelWorld, HoldingAWhileFacingRightWalksLeftFromTheFirstFrame) {
  load(players());
  GameObject* one = obj("One");
  down(Key::A);
  float last = one->position().x;
  // Comparing every frame with the one before catches a first step still taken along the old
  // facing, which the final position alone would let through. The walk covers 2 units in the 60
  // frames.
  for (int i = 0; i < 60; ++i) {
    e.runFrames(1);
    EXPECT_LT(one->position().x, last) << "frame " << i;
    last = one->position().x;
  }
  EXPECT_NEAR(one->position().x, -2, 0.05);
  EXPECT_TRUE(comp<minigamesmovement>("One")->left);
  EXPECT_EQ(comp<minigamesmovement>("One")->control, 2);
}

TEST_F(DuelWorld, ArrowsTurnPlayerOneWithoutWalking) {
  load(players());
  GameObject* one = obj("One");
  auto* p1 = comp<minigamesmovement>("One");
  tap(Key::Left);
  // The facing is read from the forward axis, which swings from +x to -x. The unmoved position and
  // the absent walk clip show that an arrow turns without stepping.
  e.runFrames(2);
  EXPECT_TRUE(p1->left);
  EXPECT_NEAR(one->forward().x, -1, 1e-5);
  tap(Key::Right);
  e.runFrames(2);
  EXPECT_FALSE(p1->left);
  EXPECT_NEAR(one->forward().x, 1, 1e-5);
  EXPECT_NEAR(one->position().x, 0, 1e-6);
  EXPECT_EQ(played("One", "walk"), 0);
}

TEST_F(DuelWorld, PlayerTwoWalksOnHAndFTurningOnTheFirstFrame) {
  load(players());
  down(Key::H);
  // Half a second at 2 units a second is 1 unit, so H ends near x 1 and the same time on F comes
  // back to 0.
  e.runFrames(30);
  up(Key::H);
  EXPECT_NEAR(obj("Two")->position().x, 1, 0.05);
  EXPECT_NEAR(obj("Two")->position().y, 5, 1e-5);
  down(Key::F);
  e.runFrames(30);
  EXPECT_NEAR(obj("Two")->position().x, 0, 0.05) << "F walks back left";
  EXPECT_TRUE(comp<p2Mainscript>("Two")->left);
  // A jump needs ground under the player, and Two is still at height 5, so the contact with Floor
  // is supplied by hand.
  stand("Two", "Floor");
  tap(Key::T);
  e.runFrames(1);
  EXPECT_GT(obj("Two")->body->velocity().y, 1) << "T jumps from the ground";
}

// Panel serves as both the rating panel and the winner's text, so one object shows when the panel
// opens and what it says. Start and AfterKey lie 5 units apart, which lets a test tell which of
// them a player was sent back to.
constexpr const char* kKeyAndChest = R"(,
  {"name": "Key", "components": [{"component": "keyscript"}]},
  {"name": "Panel", "active": false, "ui": {"kind": "text", "text": "STAGE CLEAR!"}},
  {"name": "KeyLabel", "ui": {"kind": "text3d", "text": "KEY"}},
  {"name": "Chest", "components": [{"component": "chestopen", "ratingspanel": "Panel", "winnerText": "Panel",
    "keyLabel": "KeyLabel"}]},
  {"name": "Start"}, {"name": "AfterKey", "position": [5, 0, 0]},
  {"name": "Spikes", "components": [{"component": "collisionsmobile2", "player": "One", "player2": "Two",
    "point": "Start", "point1": "AfterKey"}]})";

struct KeyCase {
  const char* name;
  std::vector<std::string> takers;  // touching the key, 3 frames apart
  int owner;
};

class KeyAndChest : public DuelWorld, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyAndChest, OnlyTheKeysOwnerOpensTheChest) {
  load(players(kKeyAndChest));
  for (const std::string& who : GetParam().takers) {
    enter("Key", who);
    // Three frames are 0.05 s, so a second taker arrives within the tenth of a second before the
    // key goes, and the later one becomes the owner.
    e.runFrames(3);
  }
  e.runFrames(10);
  EXPECT_EQ(chestopen::chestkey, GetParam().owner);
  EXPECT_EQ(obj("Key"), nullptr) << "the key is gone";
  EXPECT_EQ(collisionsmobile2::checkpoint, 1);
  const std::string owner = GetParam().owner == 1 ? "One" : "Two", other = GetParam().owner == 1 ? "Two" : "One";
  enter("Chest", other);
  e.runFrames(10);
  EXPECT_TRUE(minigamesmovement::input && p2Mainscript::input) << "not the owner: nothing happens";
  EXPECT_FALSE(obj("Panel")->activeSelf());
  enter("Chest", owner);
  // No frame runs between the touch and this check: both inputs must be off by the time the
  // trigger call returns.
  EXPECT_FALSE(minigamesmovement::input || p2Mainscript::input) << "both players stop";
  // Five frames are 0.083 s, just short of the 0.1 s delay, and two more make 0.117 s, just past
  // it.
  e.runFrames(5);
  EXPECT_FALSE(obj("Panel")->activeSelf());
  e.runFrames(2);
  EXPECT_TRUE(obj("Panel")->activeSelf()) << "the rating panel 0.1 s later";
  EXPECT_EQ(obj("Panel")->ui->text, GetParam().owner == 1 ? "PLAYER 1 WINS!" : "PLAYER 2 WINS!");
  EXPECT_EQ(e.find("KeyLabel"), nullptr) << "the key's label no longer stands over the panel";
}

INSTANTIATE_TEST_SUITE_P(Duel, KeyAndChest, ::testing::Values(
    KeyCase{"PlayerOneFirst", {"One"}, 1},
    KeyCase{"PlayerTwoFirst", {"Two"}, 2},
    KeyCase{"BothWithinATenthTheLaterOwns", {"One", "Two"}, 2},
    KeyCase{"BothWithinATenthTheOtherWay", {"Two", "One"}, 1}),
    [](const ::testing::TestParamInfo<KeyCase>& i) { return i.param.name; });

TEST_F(DuelWorld, SharedHazardsHitBothPlayersButNotPlayerOneAfterTheChest) {
  load(players(kKeyAndChest));
  hearts::health = 3;
  highscores::highscore = 500;
  enter("Key", "Two");
  e.runFrames(10);
  // x 9 is neither respawn point, so ending at 5 can only come from being sent to AfterKey.
  obj("Two")->setPosition({9, 0, 0});
  enter("Spikes", "Two");
  EXPECT_FALSE(p2Mainscript::onehit);
  e.runFrames(1);
  EXPECT_FALSE(p2Mainscript::input);
  EXPECT_EQ(highscores::highscore, 500) << "player 2's hit keeps the running score";
  // The spikes are still busy with Two's hit, so One's touch must leave its own hit flag up and
  // cost no heart.
  enter("Spikes", "One");
  EXPECT_TRUE(minigamesmovement::onehit) << "one hit at a time per hazard";
  // With the frame above this makes 106 frames, about 1.77 s: the heart is gone and Two has been
  // moved, but control is checked only 10 frames later.
  e.runFrames(105);
  EXPECT_EQ(hearts::health, 2);
  EXPECT_NEAR(obj("Two")->position().x, 5, 1e-5) << "back at the respawn point after the key";
  e.runFrames(10);
  EXPECT_TRUE(p2Mainscript::input && p2Mainscript::onehit);

  enter("Spikes", "One");
  e.runFrames(120);
  EXPECT_EQ(hearts::health, 1);
  EXPECT_EQ(highscores::highscore, 0) << "player 1's hit closes out the run";

  // Two took the key, so ownership is handed to One by hand to let it open the chest.
  chestopen::chestkey = 1;
  enter("Chest", "One");
  enter("Spikes", "One");
  e.runFrames(120);
  EXPECT_EQ(hearts::health, 1) << "player 1 can no longer be hit";
  // Only One is spared after the chest. Two is still hit and loses the last heart, 1 to 0.
  enter("Spikes", "Two");
  e.runFrames(120);
  EXPECT_EQ(hearts::health, 0);
}

class ClockWin : public DuelWorld, public ::testing::WithParamInterface<std::pair<int, bool>> {};

// The stage-won entry clears the walking fighter's hit flag when it takes the win: player 2 calls it
// in every frame at 10 or below, and the win is taken in the first of them only.
TEST_P(ClockWin, PlayerTwoCallsTheStageWonEntryEveryFrameAtTenOrBelow) {
  load(players(), true);
  Timermobile::timeLeft = GetParam().first;
  for (int frame = 0; frame < 5; ++frame) {
    // The flag is raised again before each frame, so a cleared flag afterwards means the win was
    // taken in that very frame. The clock is set again too, because the bonus of a won stage
    // counts it down.
    shared::ballmobile::onehit = true;
    Timermobile::timeLeft = GetParam().first;
    e.runFrames(1);
    EXPECT_EQ(!shared::ballmobile::onehit, GetParam().second && frame == 0) << "frame " << frame;
    EXPECT_EQ(LevelControlScript::instance->timestop, GetParam().second) << "frame " << frame;
  }
  // Five frames of calls must leave a single bonus coroutine running; a second one would pay the
  // time bonus twice.
  EXPECT_EQ(LevelControlScript::instance->runningCoroutines("timescore"), GetParam().second ? 1 : 0);  // one bonus
}

INSTANTIATE_TEST_SUITE_P(Duel, ClockWin, ::testing::Values(std::pair{11, false}, std::pair{10, true}, std::pair{3, true}));

struct RaceCase {
  const char* first;
  const char* second;
  int scene;
  const char* winner;
};

class RaceFinish : public DuelWorld, public ::testing::WithParamInterface<RaceCase> {};

TEST_P(RaceFinish, TheFirstPlayerInLoadsItsSceneOneSecondAndAFrameLater) {
  load(R"({"name": "Runner", "tag": "Player1", "animation": {"states": {"walk": {}, "attack01": {}}},
            "collider": {"type": "capsule"}, "body": {"mass": 1}, "components": [{"component": "ballmobile"}]},
          {"name": "Two", "tag": "Player2", "animation": {"states": {"walk": {}, "attack01": {}}},
            "components": [{"component": "p2Mainscript"}]},
          {"name": "Finish", "components": [{"component": "P2collisions"}]})");
  const RaceCase& r = GetParam();
  // Both arrive with no frame in between, so the finish must settle the winner inside the first
  // call and ignore the second.
  enter("Finish", r.first);
  enter("Finish", r.second);
  // The scene number tells the winner: 6 belongs to Runner and 5 to Two. The ternaries use it to
  // pick the winner's input flag first, then the loser's.
  EXPECT_FALSE(r.scene == 6 ? shared::ballmobile::input : p2Mainscript::input);
  EXPECT_TRUE(r.scene == 6 ? p2Mainscript::input : shared::ballmobile::input) << "the loser is not stopped";
  // One second is 60 frames, and the load comes on the frame after.
  EXPECT_EQ(framesUntilLoad(100), 61);
  EXPECT_EQ(lastLoad().index, r.scene);
  EXPECT_EQ(played(r.winner, "attack01"), 1);
  // Making one side a std::string compares the text; two const char pointers would compare
  // addresses.
  EXPECT_EQ(played(r.first == std::string("Runner") ? "Two" : "Runner", "attack01"), 0);
}

INSTANTIATE_TEST_SUITE_P(Duel, RaceFinish, ::testing::Values(
    RaceCase{"Runner", "Two", 6, "Runner"}, RaceCase{"Two", "Runner", 5, "Two"}));

TEST_F(DuelWorld, QShowsPlayerTwoAndMHidesItForOneFrame) {
  load(players(R"(, {"name": "Switch", "components": [{"component": "twoplayers"}]},
                    {"name": "Manager", "components": [{"component": "playersmanager", "player2": "Two"}]})"));
  EXPECT_FALSE(obj("Two")->activeSelf());
  e.runFrames(30);
  EXPECT_FALSE(obj("Two")->activeSelf());
  tap(Key::Q);
  e.runFrames(1);
  EXPECT_TRUE(twoplayers::players);
  EXPECT_TRUE(obj("Two")->activeSelf());
  tap(Key::M);
  e.runFrames(1);
  // M does not end the two-player mode: Two is hidden for this frame and shown again in the next.
  EXPECT_FALSE(obj("Two")->activeSelf());
  e.runFrames(1);
  EXPECT_TRUE(obj("Two")->activeSelf());
  EXPECT_TRUE(obj("Switch")->surviveLoads);
}

// Each visit of a scene with the switch brings a new one: the newest is kept (its start turns the
// mode off again), the older one goes, so visits never pile switches up.
TEST_F(DuelWorld, EachVisitKeepsOnlyTheNewestSwitch) {
  const std::string scene = players(R"(, {"name": "Switch", "components": [{"component": "twoplayers"}]})");
  load(scene);
  for (int visit = 0; visit < 3; ++visit) {
    SCOPED_TRACE(visit);
    // Q turns the mode on before each visit, so that a new switch turning it off can be seen. It
    // does not toggle: on the second visit the mode is still on from the first, and must stay on.
    tap(Key::Q);
    e.runFrames(1);
    ASSERT_TRUE(twoplayers::players);
    // The old switch may be gone after the load, so this pointer is only compared and never
    // followed.
    const twoplayers* before = twoplayers::kept.get();
    // Visits 0 and 2 go on to a scene without a switch and must keep the old one with the mode on.
    // Visit 1 loads the switch's scene again, so a new switch takes over.
    const bool again = visit % 2;  // back to the switch's scene, or on to one without a switch
    if (again) {
      load(scene);
    } else {
      ASSERT_TRUE(e.loadNow(0));
      e.runFrames(1);
    }
    size_t switches = 0;
    for (const auto& o : e.objects()) switches += o->get<twoplayers>() != nullptr;
    EXPECT_EQ(switches, 1u);
    EXPECT_EQ(twoplayers::players, !again) << "only a new switch turns the mode off";
    EXPECT_EQ(twoplayers::kept.get() != before, again);
  }
}

}  // namespace
}  // namespace arcade
