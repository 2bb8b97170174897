// The stage controller: win with time bonus, loss, the E and V keys, the controller slot, the goal
// triggers, the clock-threshold winner, the stage number and the level select.
#include <gtest/gtest.h>

#include "core/clock/Timermobile.h"
#include "core/score/highscores.h"
#include "core/shared/players.h"
#include "core/shared/racing.h"
#include "core/stage/LevelControlScript.h"
#include "core/stage/leevelscript.h"
#include "core/stage/rules.h"
#include "core/clock/hearts.h"
#include "stages/boss/bombboss1.h"
#include "tests/core/stage/stage_world.h"

namespace arcade {
namespace {

using testing::StageWorld;

// Looked up through the static slot at each call, so after a scene load it gives the controller
// that holds the slot now, not the one a test used before.
LevelControlScript& controller() {
  LevelControlScript* c = LevelControlScript::instance.get();
  EXPECT_NE(c, nullptr);
  return *c;
}

// Destroyed objects may still stand in the engine's list, so they are passed over; inactive ones
// are counted.
int countObjects(const Engine& e, const std::string& name) {
  int n = 0;
  for (auto& obj : e.objects())
    if (!obj->destroyed() && obj->name == name) ++n;
  return n;
}

// One win: the stage at build index `index` is won with `storedProgress` already in the
// "LevelPassed" preference. `signHidden` tells whether the win takes the "LevelNumber" text off
// the screen.
struct WinCase {
  int index;
  int storedProgress;
  int delayFrames;  // from the win to the next stage
  bool bonus;       // win text and time bonus
  bool signHidden;
};

class StageWin : public ::testing::TestWithParam<WinCase> {};

// The load of the stage itself is the first entry in sceneLoads, so a size of 1 means the next
// stage has not come yet.
TEST_P(StageWin, ConvertsTheClockThenLoadsTheNextStage) {
  const WinCase& c = GetParam();
  StageWorld w;
  w.e.prefs().setInt("LevelPassed", c.storedProgress);
  w.stage(c.index);
  w.load(c.index);
  w.e.runFrames(1);
  ASSERT_EQ(Timermobile::timeLeft, 60);
  controller().youWin();
  EXPECT_FALSE(shared::ballmobile::onehit);
  EXPECT_FALSE(bombboss1::onehit);
  EXPECT_EQ(w.shown("YouWinText"), c.bonus);
  EXPECT_EQ(w.shown("LevelNumber"), !c.signHidden);
  // Stops one frame short of the load: with a delay of 300, frames 1 to 299 must load nothing and
  // the single frame run further down must be the 300th.
  w.e.runFrames(c.delayFrames - 1);
  ASSERT_EQ(w.e.sceneLoads().size(), 1u) << "loaded too early";
  // 41 steps of 0.12 s fit in the 5 s before the load: 902 points.
  int converted = c.bonus ? 41 : 0;
  // Whole steps of 22 add up exactly in a float (41 * 22 = 902), so equality holds here; steps of
  // 0.22 gather rounding error, so movelist (about 9.02) is compared with a tolerance.
  EXPECT_EQ(highscores::highscore, 22.0f * float(converted));
  EXPECT_NEAR(shared::livescore::movelist, 0.22f * float(converted), 1e-3f);
  EXPECT_EQ(countObjects(w.e, "popup22"), converted);
  // framesUntilLoad(1) gives 1 when that frame loads a scene and 2 when it does not.
  EXPECT_EQ(w.framesUntilLoad(1), 1);
  EXPECT_EQ(w.lastLoadIndex(), c.index + 1);
}

// With a bonus, the sign goes where the stored progress is below the build index (0 against 2, 9
// against 10) and stays at 5 against 2. Index 11 ends another way: no win text, no points, the
// sign left up and the load after 60 frames.
INSTANTIATE_TEST_SUITE_P(Stage, StageWin,
                         ::testing::Values(WinCase{2, 0, 300, true, true}, WinCase{2, 5, 300, true, false},
                                           WinCase{10, 9, 300, true, true}, WinCase{11, 0, 60, false, false}));

// Three seconds are left at the win but the load is five seconds off, so a clock that went on
// counting would reach 0 and open the continue countdown over a stage already won.
TEST(StageWin, ClockOfAWonStageIsHeldAtOne) {
  StageWorld w;
  w.stage(3);
  w.load(3);
  w.e.runFrames(1);
  Timermobile::timeLeft = 3;
  controller().youWin();
  // 290 frames end ten short of the load at frame 300, so the values read are still those of the
  // won stage.
  for (int i = 0; i < 290; ++i) {
    w.e.runFrames(1);
    ASSERT_GE(Timermobile::timeLeft, 0);
    ASSERT_NE(w.text("Clock"), "Times Up!") << "frame " << i;
  }
  EXPECT_EQ(Timermobile::timeLeft, 1);
  // findAny also returns inactive objects, which is needed to look at a panel that should be
  // hidden.
  EXPECT_FALSE(w.e.findAny("go")->activeSelf());
}

// Here the win comes from a component that watches the clock, not from a call in the test: 26 must
// leave the stage running and 25 must win it.
TEST(StageWin, ThresholdStageWinsEveryFrameAndDrainsTheClock) {
  StageWorld w;
  w.stage(4, R"({"name": "Watcher", "components": [{"component": "scenemanager"}]})");
  w.load(4);
  w.e.runFrames(1);
  Timermobile::timeLeft = 26;
  // Half a second: with the frame before it that makes 31 frames since the load, too few for the
  // clock to count 26 down to 25 by itself.
  w.e.runFrames(30);
  EXPECT_FALSE(controller().timestop);
  Timermobile::timeLeft = 25;
  // The watcher calls the win inside the first of these frames, so the load falls on frame 301,
  // where a win called between frames, as in the tests above, loads on frame 300.
  int loadAfter = w.framesUntilLoad(400);
  // The win is taken once: its load comes 5 s later, and its one time bonus has drained the clock to 1
  // by then, 21 of the 24 seconds in points and 3 counted off by the clock itself.
  EXPECT_EQ(loadAfter, 301);
  EXPECT_EQ(w.lastLoadIndex(), 5);
  EXPECT_EQ(Timermobile::timeLeft, 1);
  EXPECT_EQ(highscores::highscore, 21 * 22.0f);
}

// A loss called directly skips the continue countdown: the text changes at once and 60 frames
// later build index 0 loads.
TEST(StageLose, ShowsGameOverThenTheTitleSceneAfterOneSecond) {
  StageWorld w;
  w.stage(3);
  w.load(3);
  w.e.runFrames(1);
  EXPECT_FALSE(w.shown("GameOverText"));
  controller().youLose();
  EXPECT_TRUE(w.shown("GameOverText"));
  EXPECT_FALSE(w.shown("LevelNumber"));
  EXPECT_EQ(w.framesUntilLoad(100), 60);
  EXPECT_EQ(w.lastLoadIndex(), 0);
}

// A key pressed in the stage at build index `index`, and the build index it should load.
struct KeyCase {
  int index;
  Key key;
  int loads;  // -1: logged and ignored
};

class StageKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(StageKeys, ENextVPrevious) {
  const KeyCase& c = GetParam();
  StageWorld w;
  w.stage(c.index);
  w.load(c.index);
  w.e.runFrames(1);
  w.pressKey(c.key);
  w.e.runFrames(1);
  // At an end of the build list the key asks for an index outside it. The load is refused:
  // sceneLoads does not grow, the scene stays active and the log names the index asked for.
  if (c.loads < 0) {
    EXPECT_EQ(w.e.sceneLoads().size(), 1u);
    EXPECT_EQ(w.e.activeIndex(), c.index);
    int wanted = c.index + (c.key == Key::E ? 1 : -1);
    EXPECT_TRUE(w.logged("scene " + std::to_string(wanted) + " is not in the build list; load ignored"));
  } else {
    EXPECT_EQ(w.lastLoadIndex(), c.loads);
  }
}

// The last two cases are the ends of the list: E at index 16 asks for 17, and V at index 0 asks
// for -1.
INSTANTIATE_TEST_SUITE_P(Stage, StageKeys,
                         ::testing::Values(KeyCase{2, Key::E, 3}, KeyCase{2, Key::V, 1},
                                           KeyCase{StageWorld::kScenes - 1, Key::E, -1}, KeyCase{0, Key::V, -1}));

// Any controller may ask whether play is on: until the stage is won or the continue countdown opens.
TEST(StageController, PlayIsOnUntilTheWinOrTheCountdown) {
  // What happens to the running stage before stage::inPlay() and stage::won() are asked again.
  enum class Then { Nothing, Win, TimeUp, HeartsOut, LeaveForASceneWithoutAStage };
  struct Case { Then then; bool inPlay, won; };
  for (const Case c : {Case{Then::Nothing, true, false}, Case{Then::Win, false, true}, Case{Then::TimeUp, false, false},
                       Case{Then::HeartsOut, false, false}, Case{Then::LeaveForASceneWithoutAStage, true, false}}) {
    StageWorld w;
    w.stage(3);
    w.load(3);
    w.e.runFrames(1);
    ASSERT_TRUE(stage::inPlay());
    if (c.then == Then::Win) controller().youWin();
    // Clock and hearts are static fields, so the test empties them by hand; the frame run below
    // lets the components notice and open the countdown.
    if (c.then == Then::TimeUp) Timermobile::timeLeft = 0;
    if (c.then == Then::HeartsOut) hearts::health = 0;
    if (c.then == Then::LeaveForASceneWithoutAStage) w.load(1);
    w.e.runFrames(1);
    EXPECT_EQ(stage::inPlay(), c.inPlay) << int(c.then);
    EXPECT_EQ(stage::won(), c.won) << int(c.then);
  }
}

// A stage of any kind loses through the continue countdown, which names why; a scene with a stage
// controller but no countdown is lost at once.
TEST(StageController, LosingOpensTheCountdownWithItsReason) {
  // Without the countdown the scene is built by hand from a bare stage controller and a game over
  // text, leaving out the stage HUD with its "go" panel.
  for (const bool withCountdown : {true, false}) {
    StageWorld w;
    if (withCountdown) w.stage(3);
    else w.scene(3, R"({"name": "StageController", "components": [{"component": "LevelControlScript"}]},
                      {"name": "GameOverText", "ui": {"text": "over"}})");
    w.load(3);
    w.e.runFrames(1);
    stage::lose("MISSED");
    w.e.runFrames(1);
    EXPECT_FALSE(stage::inPlay()) << withCountdown;
    if (withCountdown) {
      EXPECT_TRUE(w.shown("go"));
      EXPECT_EQ(w.text("ContinueTitle"), "MISSED");
      EXPECT_EQ(w.framesUntilLoad(12 * 60), 10 * 60 + 60);  // 10 s of countdown, then the title 1 s later
    } else {
      EXPECT_TRUE(w.shown("GameOverText"));
      // The loss starts its 60-frame delay at once and one of those frames has run above, so 59
      // are left.
      EXPECT_EQ(w.framesUntilLoad(100), 59);
    }
    EXPECT_EQ(w.lastLoadIndex(), 0);
  }
}

// The slot belongs to one controller per scene: a second one in the same scene gives way, while a
// controller in a newly loaded scene must take over from the old scene's one.
TEST(StageController, SecondControllerRemovesItselfAndANewSceneRetakesTheSlot) {
  StageWorld w;
  w.stage(2, R"({"name": "Spare", "components": [{"component": "LevelControlScript"}]})");
  w.stage(3);
  w.load(2);
  w.e.runFrames(1);
  EXPECT_EQ(controller().gameObject()->name, "StageController");
  // Looked up with findAny, so the spare must be gone, not just inactive.
  EXPECT_EQ(w.e.findAny("Spare"), nullptr);
  controller().retry();
  EXPECT_EQ(w.framesUntilLoad(1), 1);
  EXPECT_EQ(w.lastLoadIndex(), 2);
  // The reloaded scene gets a frame in which its own controller can claim the slot before
  // sceneIndex is read.
  w.e.runFrames(1);
  EXPECT_EQ(controller().sceneIndex, 2);
  loadScene(3);
  // One frame for the requested load, one for the new controller to start; a slot still held by
  // the old one would show 2 here.
  w.e.runFrames(2);
  EXPECT_EQ(controller().sceneIndex, 3);
}

// A goal component of class `cls` is touched by a visitor tagged `tag`; `stored` and `storedAfter`
// are the "LevelPassed" preference before and after the touch.
struct GoalCase {
  const char* cls;
  int stored;
  const char* tag;
  int storedAfter;
  bool wins;
};

class StageGoal : public ::testing::TestWithParam<GoalCase> {};

TEST_P(StageGoal, RecordsProgressUpwardAndWins) {
  const GoalCase& c = GetParam();
  StageWorld w;
  w.e.prefs().setInt("LevelPassed", c.stored);
  // The sound and effect objects start inactive, so finding them afterwards proves that the goal
  // switched them on.
  w.stage(2, std::string(R"({"name": "Goal", "components": [{"component": ")") + c.cls +
                 R"(", "sound": "GoalSound", "effects": "GoalEffects"}]},
                 {"name": "GoalSound", "active": false}, {"name": "GoalEffects", "active": false},
                 {"name": "Visitor", "tag": ")" + c.tag + "\"}");
  w.load(2);
  w.e.runFrames(1);
  // The trigger is sent straight to the goal, so no colliders or movement are needed to bring the
  // two objects together.
  w.e.dispatchTrigger(*w.e.find("Goal"), *w.e.find("Visitor"), 0);
  // No case expects -1, so the default shows up as a failure if the key is missing.
  EXPECT_EQ(w.e.prefs().getInt("LevelPassed", -1), c.storedAfter);
  EXPECT_EQ(controller().timestop, c.wins);
  EXPECT_TRUE(w.shown("GoalSound"));
  EXPECT_TRUE(w.shown("GoalEffects"));
  // framesUntilLoad returns 321 when nothing loads, so the comparison is true exactly when a load
  // came; a win needs 300 of the 320 frames.
  EXPECT_EQ(w.framesUntilLoad(320) <= 320, c.wins);
}

// Progress is raised but not lowered: CupScript turns 5 into 6 and leaves 7 alone. CupScript6 and
// CupScript win for an untagged visitor too, while stageclear records 5 for either visitor but
// wins for the player alone.
INSTANTIATE_TEST_SUITE_P(Stage, StageGoal,
                         ::testing::Values(GoalCase{"CupScript6", 0, "Player", 1, true},
                                           GoalCase{"CupScript6", 3, "Untagged", 3, true},
                                           GoalCase{"CupScript2", 1, "Player", 2, true},
                                           GoalCase{"CupScript3", 2, "Player", 3, true},
                                           GoalCase{"CupScript4", 4, "Player", 4, true},
                                           GoalCase{"stageclear", 4, "Untagged", 5, false},
                                           GoalCase{"stageclear", 2, "Player", 5, true},
                                           GoalCase{"CupScript", 5, "Untagged", 6, true},
                                           GoalCase{"CupScript", 7, "Player", 7, true}));

struct NumberCase {
  int index;
  const char* numbering;  // an extra component that sets the numbering, or ""
  const char* shown;
};

class StageNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(StageNumber, ShowsTheBuildIndexAsAStageOrMinigameNumber) {
  const NumberCase& c = GetParam();
  StageWorld w;
  // An empty `numbering` adds no object at all, so those cases show what the sign does by default.
  std::string extra = *c.numbering ? std::string(R"({"name": "Numbering", "components": [{"component": ")") +
                                         c.numbering + "\"}]}"
                                   : "";
  w.stage(c.index, extra);
  w.load(c.index);
  w.e.runFrames(1);
  EXPECT_EQ(w.text("LevelNumber"), c.shown);
}

// By default the number is the build index less 1 (2 shows 1, 14 shows 13); with minigameson it is
// the index less 13 (14 shows 1, 15 shows 2). The two leading spaces are part of the text.
INSTANTIATE_TEST_SUITE_P(Stage, StageNumber,
                         ::testing::Values(NumberCase{2, "", "  1"}, NumberCase{10, "", "  9"},
                                           NumberCase{14, "minigameson", "  1"}, NumberCase{15, "minigameson", "  2"},
                                           NumberCase{14, "minigamesoff", "  13"}, NumberCase{14, "", "  13"}));

// A first clear hides the number beside "STAGE"; the caption takes the number over, on one line where both
// stood, so the stage stays named under the win text. A loss (GAME OVER) and a stage cleared before keep
// the caption as it is.
struct KeptNumberCase {
  int storedProgress;
  bool win;
  bool numberShown;
  const char* caption;
};

class StageNumberKept : public ::testing::TestWithParam<KeptNumberCase> {};

TEST_P(StageNumberKept, AfterTheEndOfTheStage) {
  const KeptNumberCase& c = GetParam();
  StageWorld w;
  w.e.prefs().setInt("LevelPassed", c.storedProgress);
  w.stage(3);
  w.load(3);
  w.e.runFrames(1);
  // Measured before the stage ends, because taking over the number widens the caption.
  const float captionWidth = w.e.find("StageCaption")->ui->size.x;
  if (c.win) {
    controller().youWin();
    controller().youWin();  // the clock watchers call it again and again
  } else {
    controller().youLose();
  }
  w.e.runFrames(2);
  EXPECT_EQ(w.shown("LevelNumber"), c.numberShown);
  EXPECT_EQ(w.text("StageCaption"), c.caption);
  const UIElement& caption = *w.e.find("StageCaption")->ui;
  const UIElement& number = *w.e.findAny("LevelNumber")->ui;
  // The widened caption must reach at least the right edge of the hidden number, so that both
  // words fit on one line; in the other cases the width must not change.
  if (!c.numberShown && c.win) EXPECT_GE(caption.offset.x + caption.size.x, number.offset.x + number.size.x);
  else EXPECT_EQ(caption.size.x, captionWidth);
}

// The stage is at build index 3, hence "STAGE 2". A second win call must not add the number twice.
INSTANTIATE_TEST_SUITE_P(Stage, StageNumberKept,
                         ::testing::Values(KeptNumberCase{0, true, false, "STAGE 2"},
                                           KeptNumberCase{5, true, true, "STAGE"},
                                           KeptNumberCase{0, false, false, "STAGE"}));

// The level select on a menu scene: six buttons, each loading its own build index.
std::string levelSelect() {
  std::string objects = R"({"name": "Menu", "components": [{"component": "MainManuControlScript",
      "level02Button": "Level02", "level03Button": "Level03", "level04Button": "Level04",
      "level05Button": "Level05", "level06Button": "Level06", "level07Button": "Level07"}]},
      {"name": "Reset", "ui": {"kind": "button", "onClick": {"object": "Menu", "component": "MainManuControlScript", "method": "resetPreferences"}}})";
  // The button's argument is its level number plus 1: Level02 loads build index 3 and Level07
  // loads 8.
  for (int i = 2; i <= 7; ++i)
    objects += R"(, {"name": "Level0)" + std::to_string(i) + R"(", "ui": {"kind": "button", "onClick":
        {"object": "Menu", "component": "MainManuControlScript", "method": "levelToLoad", "arg": )" +
               std::to_string(i + 1) + "}}}";
  return objects;
}

class StageLevelSelect : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(StageLevelSelect, StoredProgressUnlocksThatManyButtons) {
  auto [stored, unlocked] = GetParam();
  StageWorld w;
  w.e.prefs().setInt("LevelPassed", stored);
  w.scene(1, levelSelect());
  w.load(1);
  w.e.runFrames(1);
  // Level i needs a stored progress of i - 1: with 3 stored, levels 2, 3 and 4 are open and 5 to 7
  // are locked.
  for (int i = 2; i <= 7; ++i)
    EXPECT_EQ(w.e.find("Level0" + std::to_string(i))->ui->interactable, i - 1 <= unlocked) << "level " << i;
}

// Values outside 0 to 6, here 7 and -1, unlock no button.
INSTANTIATE_TEST_SUITE_P(Stage, StageLevelSelect,
                         ::testing::Values(std::pair{0, 0}, std::pair{1, 1}, std::pair{3, 3}, std::pair{5, 5},
                                           std::pair{6, 6}, std::pair{7, 0}, std::pair{-1, 0}));

// Starts with all six buttons open, and with a coin count beside the progress to show that the
// reset also clears keys other than the progress.
TEST(StageLevelSelect, ButtonsLoadTheirLevelAndResetClearsTheStore) {
  StageWorld w;
  w.e.prefs().setInt("LevelPassed", 6);
  w.e.prefs().setInt("Coins", 4);
  w.scene(1, levelSelect());
  w.load(1);
  w.e.runFrames(1);
  ASSERT_TRUE(w.e.press(w.e.find("Reset")));
  EXPECT_FALSE(w.e.prefs().hasKey("LevelPassed"));
  EXPECT_FALSE(w.e.prefs().hasKey("Coins"));
  EXPECT_FALSE(w.e.find("Level02")->ui->interactable);
  EXPECT_FALSE(w.e.find("Level03")->ui->interactable);
  EXPECT_TRUE(w.e.find("Level04")->ui->interactable);  // only the first two are locked again
  ASSERT_TRUE(w.e.press(w.e.find("Level04")));
  w.e.runFrames(1);
  EXPECT_EQ(w.lastLoadIndex(), 5);
}

// The W key loads build index 2. The exit reacts to the object tagged "Player": for the crate
// framesUntilLoad(2) gives 3, meaning no load, and for the player index 0 loads in the next frame.
TEST(StageSceneChanges, WKeyAndTheStageExit) {
  StageWorld w;
  w.scene(0, R"({"name": "Start", "components": [{"component": "Wstart"}]})");
  w.scene(5, R"({"name": "Exit", "components": [{"component": "mainmenustage4"}]},
                {"name": "Player", "tag": "Player"}, {"name": "Crate"})");
  w.load(0);
  w.e.runFrames(1);
  w.pressKey(Key::W);
  w.e.runFrames(1);
  EXPECT_EQ(w.lastLoadIndex(), 2);
  w.load(5);
  w.e.runFrames(1);
  w.e.dispatchTrigger(*w.e.find("Exit"), *w.e.find("Crate"), 0);
  EXPECT_EQ(w.framesUntilLoad(2), 3);
  w.e.dispatchTrigger(*w.e.find("Exit"), *w.e.find("Player"), 0);
  EXPECT_EQ(w.framesUntilLoad(1), 1);
  EXPECT_EQ(w.lastLoadIndex(), 0);
}

}  // namespace
}  // namespace arcade
