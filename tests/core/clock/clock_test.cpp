// The stage clock, hearts, the continue countdown, time extensions, the 100-second clocks, the
// best-time displays and slow motion.
#include <gtest/gtest.h>

#include "core/audio/audiosources.h"
#include "core/clock/CountdownController.h"
#include "core/clock/Timer.h"
#include "core/clock/Timer6.h"
#include "core/clock/Timermobile.h"
#include "core/clock/hearts.h"
#include "core/clock/pickup.h"
#include "core/clock/timer8.h"
#include "core/coins/InsertCoins.h"
#include "core/coins/clickToContinue.h"
#include "core/shared/players.h"
#include "core/stage/LevelControlScript.h"
#include "core/stage/gate.h"
#include "stages/boss/bombboss.h"
#include "stages/boss/bombboss1.h"
#include "stages/duel/minigamesmovement.h"
#include "stages/fighter/ballmobile2.h"
#include "stages/fighter/ballstage6.h"
#include "stages/vehicle/bombstage5.h"
#include "tests/core/stage/stage_world.h"

namespace arcade {
namespace {

using testing::StageWorld;

// The result is dereferenced unchecked, so the loaded scene must hold an object named
// CountdownController that carries the component. The reference belongs to that scene; fetch it
// again after a reload, as ClockContinue does.
CountdownController& countdown(StageWorld& w) { return *w.e.findAny("CountdownController")->get<CountdownController>(); }

// A stage at build index 2, one frame in.
void startStage(StageWorld& w, const std::string& objects = "") {
  // The extra objects are a JSON fragment, one or more objects separated by commas with no
  // enclosing brackets. The single frame at the end lets the components start, so later frame
  // counts are measured from a running clock.
  w.stage(2, objects);
  w.load(2);
  w.e.runFrames(1);
}

// Sixty frames make one second. The value drops in frame 60 but the label still shows the old
// number, which is why the text is checked one frame after the field.
TEST(ClockStage, CountsDownOnceASecondFromSixty) {
  StageWorld w;
  startStage(w);
  EXPECT_EQ(w.text("Clock"), "  60");
  w.e.runFrames(60);
  EXPECT_EQ(Timermobile::timeLeft, 59);
  w.e.runFrames(1);  // the label shows it in the next frame
  EXPECT_EQ(w.text("Clock"), "  59");
  // With the time scale at 0, two seconds' worth of frames take nothing off: the clock counts
  // scaled time, and the pause depends on that.
  w.e.setTimeScale(0);
  w.e.runFrames(120);
  EXPECT_EQ(Timermobile::timeLeft, 59);
}

// Reaching 0 opens the "go" panel and puts the value back to 1 within the same frame, so the
// message is overwritten by "  1" on the next one. From then on the clock is stopped, unlike the
// case where the hearts run out and it keeps counting.
TEST(ClockStage, TimesUpStandsForOneFrameThenTheClockStaysAtOne) {
  StageWorld w;
  startStage(w);
  Timermobile::timeLeft = 0;
  w.e.runFrames(1);
  EXPECT_EQ(w.text("Clock"), "Times Up!");
  EXPECT_EQ(Timermobile::timeLeft, 1);
  EXPECT_TRUE(w.shown("go"));
  w.e.runFrames(1);
  EXPECT_EQ(w.text("Clock"), "  1");
  w.e.runFrames(120);  // counting stopped
  EXPECT_EQ(Timermobile::timeLeft, 1);
}

// One way for a stage to stop, with the two texts the panel must then show. outOfHearts picks
// which counter is forced to 0; freeplay is written straight to clickToContinue::freeplayon.
struct PanelCase {
  const char* name;
  bool outOfHearts;
  int coins;
  int freeplay;
  const char* reason;
  const char* cost;
};

class ContinuePanel : public ::testing::TestWithParam<PanelCase> {};

TEST_P(ContinuePanel, NamesWhyTheStageStoppedWhatAContinueCostsAndTheCreditsLeft) {
  const PanelCase& c = GetParam();
  StageWorld w;
  startStage(w);
  InsertCoins::Coins = c.coins;
  clickToContinue::freeplayon = c.freeplay;
  if (c.outOfHearts) hearts::health = 0;
  else Timermobile::timeLeft = 0;
  w.e.runFrames(2);
  ASSERT_TRUE(w.shown("go"));
  EXPECT_EQ(w.text("ContinueTitle"), c.reason);
  EXPECT_EQ(w.text("ContinueHint"), c.cost);
  InsertCoins::Coins = c.coins + 1;  // a coin inserted meanwhile shows at once
  w.e.runFrames(1);
  // The free play hint names no credits, so an added coin has nothing to change there. In the
  // NoCredits row the count goes from 0 to 1 and the hint must switch from "none left" to "1
  // left".
  if (!c.freeplay) {
    EXPECT_EQ(w.text("ContinueHint"), "Continue: 1 credit (" + std::to_string(c.coins + 1) + " left)");
  }
}

// The last argument turns the row's name into the test's suffix. GoogleTest wants these suffixes
// unique and made of letters, digits or underscores, so keep spaces and dashes out of
// PanelCase::name.
INSTANTIATE_TEST_SUITE_P(
    Stage, ContinuePanel,
    ::testing::Values(PanelCase{"TimeUp", false, 10, 0, "TIME UP", "Continue: 1 credit (10 left)"},
                      PanelCase{"OutOfHearts", true, 1, 0, "OUT OF HEARTS", "Continue: 1 credit (1 left)"},
                      PanelCase{"NoCredits", true, 0, 0, "OUT OF HEARTS", "Continue: 1 credit (none left: press C to insert one)"},
                      PanelCase{"FreePlay", false, 0, 1, "TIME UP", "Continue: free play"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StagePause, AStagePausedByKeyOrButtonResumesWhereItWas) {
  for (Key key : {Key::P, Key::Escape}) {
    StageWorld w;
    startStage(w);
    // 150 frames are two and a half seconds: the clock has gone from 60 to 58 and is halfway to
    // the next drop.
    w.e.runFrames(150);
    ASSERT_EQ(Timermobile::timeLeft, 58);
    w.pressKey(key);
    w.e.runFrames(2);
    ASSERT_TRUE(w.shown("PausePanel"));
    w.e.runFrames(600);
    EXPECT_EQ(Timermobile::timeLeft, 58) << "the clock stands still while paused";
    w.e.press(w.e.find("ResumeButton"));
    w.e.runFrames(1);
    EXPECT_FALSE(w.shown("PausePanel"));
    EXPECT_EQ(w.e.timeScale(), 1.0f);
    // The one recorded load is the one startStage made. A second entry would mean that resuming
    // had restarted the stage.
    EXPECT_TRUE(w.e.sceneLoads().size() == 1u) << "resumed in place, not reloaded";
    // Some 211 unpaused frames have now run, past the drop at 180 and short of the one at 240, so
    // exactly one more second is gone.
    w.e.runFrames(60);
    EXPECT_EQ(Timermobile::timeLeft, 57);
  }
}

// Follows one loss from the last heart to the title scene. Setting health to 0 is the trigger; the
// rules answer by moving it to -1, which marks the loss as handled, and by resetting the clock
// from 50 to 60.
TEST(ClockCountdown, ThirdLostHeartOpensItWithTheClockBackAtSixtyAndLosesTenSecondsLater) {
  StageWorld w;
  startStage(w);
  w.e.runFrames(600);
  ASSERT_EQ(Timermobile::timeLeft, 50);
  hearts::health = 0;
  w.e.runFrames(1);
  EXPECT_TRUE(w.shown("go"));
  EXPECT_FALSE(w.shown("Heart1"));
  EXPECT_EQ(hearts::health, -1);
  EXPECT_EQ(Timermobile::timeLeft, 60);
  EXPECT_EQ(w.text("CountdownNumber"), "10");
  // Ten seconds bring the field from 10 to 0 while the label, a frame behind, still reads 1. Game
  // over waits for the frame that reads the 0.
  w.e.runFrames(600);
  EXPECT_EQ(countdown(w).seconds, 0);
  EXPECT_EQ(w.text("CountdownNumber"), "1");
  EXPECT_FALSE(w.shown("GameOverText"));
  w.e.runFrames(1);  // the countdown reads 0 in the next frame
  EXPECT_TRUE(w.shown("GameOverText"));
  EXPECT_FALSE(w.shown("go"));
  EXPECT_EQ(Timermobile::timeLeft, 50);  // it ran on behind the countdown
  // The title scene, index 0, follows one second after the game over text.
  EXPECT_EQ(w.framesUntilLoad(100), 60);
  EXPECT_EQ(w.lastLoadIndex(), 0);
}

// When the clock and the hearts run out in the same frame, two DoCountdown coroutines run side by
// side and each takes one off per second: after 120 frames the count is 10 - 2 * 2 = 6. The
// remaining 6 last 180 frames, and with one frame to read the 0 and 60 more before the title that
// makes 241.
TEST(ClockCountdown, ASecondStartMakesTheCountFallByTwoASecond) {
  StageWorld w;
  startStage(w);
  Timermobile::timeLeft = 0;
  hearts::health = 0;  // both in one frame
  w.e.runFrames(1);
  EXPECT_EQ(countdown(w).runningCoroutines("DoCountdown"), 2);
  w.e.runFrames(120);
  EXPECT_EQ(countdown(w).seconds, 6);
  EXPECT_EQ(w.framesUntilLoad(400), 241);  // 0 after 5 s, read a frame later, the title 1 s after that
}

// A controller the shared rules have never heard of: it joins the countdown and the win by declaring
// its gates beside its flags.
struct newcomer {
  static inline bool input = true;
  // Ties the flag to the event that shuts it. The test registers the type nowhere else, so this
  // declaration alone has to be enough for the shared rules to find the flag.
  static inline const Gate inputGate{input, ShutBy::Countdown};
  static inline bool onehit = true;
  static inline const Gate hitGate{onehit, ShutBy::Win};
  static inline bool free = true;  // a flag with no gate declared
};

TEST(ClockCountdown, ShutsTheGatesANewControllerDeclaresAndOnlyThose) {
  StageWorld w;
  startStage(w);
  // These flags are static and outlive a stage, so they are opened by hand first; a false seen
  // later can then come only from the rules under test.
  newcomer::input = newcomer::onehit = newcomer::free = true;
  Timermobile::timeLeft = 0;
  w.e.runFrames(1);
  EXPECT_FALSE(newcomer::input);
  EXPECT_TRUE(newcomer::onehit);  // shut by a win, not by the countdown
  // Reopening the gate shows that the countdown shuts it repeatedly and not just when it opens.
  newcomer::input = true;
  w.e.runFrames(60);
  EXPECT_FALSE(newcomer::input);  // again a second later
  EXPECT_TRUE(newcomer::free);
  // The win shuts its gates inside the call, so no frame is run before the check.
  LevelControlScript::instance->youWin();
  EXPECT_FALSE(newcomer::onehit);
  EXPECT_TRUE(newcomer::free);
}

// A won stage is not lost any more: neither a clock that runs out nor hearts that do (whoever took
// them) open the countdown over the win.
TEST(ClockCountdown, AWonStageOpensNoCountdown) {
  // The win has to come before the loss. The loop tries both causes, and byTheClock is printed on
  // failure to tell which one opened the countdown.
  for (const bool byTheClock : {true, false}) {
    StageWorld w;
    startStage(w);
    LevelControlScript::instance->youWin();
    if (byTheClock) Timermobile::timeLeft = 0;
    else hearts::health = 0;
    w.e.runFrames(2);
    // The panel must be inactive here, and findAny still returns inactive objects, so the result
    // can be dereferenced.
    EXPECT_FALSE(w.e.findAny("go")->activeSelf()) << byTheClock;
    EXPECT_EQ(countdown(w).runningCoroutines("DoCountdown"), 0) << byTheClock;
    // This gate is one the countdown shuts, so finding it open is further proof that no countdown
    // ran. A win leaves it alone.
    EXPECT_TRUE(shared::ballmobile::input) << byTheClock;
  }
}

TEST(ClockCountdown, ClosesTheFiveGatesOnceASecondAndNoOthers) {
  StageWorld w;
  startStage(w);
  // A lambda, so that each call reads the five flags afresh; a vector filled once would keep the
  // old values.
  auto gates = [] {
    return std::vector<bool>{shared::ballmobile::input, ballmobile2::input, bombboss::input,
                             bombstage5::input, minigamesmovement::input};
  };
  Timermobile::timeLeft = 0;
  w.e.runFrames(1);
  EXPECT_EQ(gates(), std::vector<bool>(5, false));
  // These two flags have names close to those in the list but are not countdown gates, and must
  // stay open.
  EXPECT_TRUE(ballstage6::input);
  EXPECT_TRUE(bombboss1::input);
  // Opened by hand, the five must be shut again by the countdown's next one-second step.
  shared::ballmobile::input = ballmobile2::input = bombboss::input = true;
  bombstage5::input = minigamesmovement::input = true;
  w.e.runFrames(60);
  EXPECT_EQ(gates(), std::vector<bool>(5, false));
}

// The state when the continue button is pressed and what must come of it: whether the stage
// reloads and how many coins remain.
struct ContinueCase {
  int coins;
  int playMode;  // clickToContinue.freeplayon
  bool reloads;
  int coinsAfter;
};

class ClockContinue : public ::testing::TestWithParam<ContinueCase> {};

TEST_P(ClockContinue, ReplaysTheStageForACoinOrInFreePlay) {
  const ContinueCase& c = GetParam();
  StageWorld w;
  startStage(w);
  InsertCoins::Coins = c.coins;
  clickToContinue::freeplayon = c.playMode;
  Timermobile::timeLeft = 0;
  w.e.runFrames(60);
  // The press itself succeeds in the refused cases too; a refusal shows in the panel staying open
  // and the coins staying put.
  ASSERT_TRUE(w.e.press(w.e.find("ContinueButton")));
  EXPECT_EQ(InsertCoins::Coins, c.coinsAfter);
  EXPECT_EQ(w.shown("go"), !c.reloads);
  // An accepted continue loads in the very next frame, and a refused one does not load in that
  // frame.
  EXPECT_EQ(w.framesUntilLoad(1) == 1, c.reloads);
  if (!c.reloads) return;
  EXPECT_EQ(w.lastLoadIndex(), 2);
  w.e.runFrames(1);  // a fresh stage
  // The reload has to restore the starting clock, hearts and countdown, although the first two are
  // static and would otherwise keep the values of the lost game.
  EXPECT_EQ(Timermobile::timeLeft, 60);
  EXPECT_EQ(hearts::health, 3);
  EXPECT_EQ(countdown(w).seconds, 10);
  EXPECT_FALSE(w.shown("go"));
}

// Mode 0 takes a coin and needs at least one: 3 becomes 2, and 1 becomes 0. Mode 1 replays without
// charging, but is refused at -1 coins. Mode 2 is refused even with 5 coins.
INSTANTIATE_TEST_SUITE_P(Clock, ClockContinue,
                         ::testing::Values(ContinueCase{3, 0, true, 2}, ContinueCase{1, 0, true, 0},
                                           ContinueCase{0, 0, false, 0}, ContinueCase{0, 1, true, 0},
                                           ContinueCase{4, 1, true, 4}, ContinueCase{5, 2, false, 5},
                                           ContinueCase{-1, 1, false, -1}));

TEST(ClockCountdown, CoinMinusSpendsACoinAndReplaysAfterAFifthOfASecond) {
  StageWorld w;
  startStage(w);
  InsertCoins::Coins = 2;
  // Starting the coroutine runs it up to its first wait, so the coin is gone before any frame
  // passes. The reload comes 0.2 s later, which is 12 frames at 60 per second.
  countdown(w).startCoroutine("coinminus");
  EXPECT_EQ(InsertCoins::Coins, 1);
  EXPECT_EQ(w.framesUntilLoad(20), 12);
  EXPECT_EQ(w.lastLoadIndex(), 2);
}

// The pickup adds its five seconds in the trigger itself, 3 + 5 = 8, and sets timeplus5 to 1 as a
// signal. A later update uses up that signal and shows the text.
TEST(ClockPickup, TimeExtensionAtThreeSecondsLeavesEightAndShowsPlusFiveForASecond) {
  StageWorld w;
  startStage(w, R"({"name": "TimePickup", "position": [4, 1, 0], "components": [{"component": "pickup", "time5": "time5"}]},
                   {"name": "Player", "tag": "Player"}, {"name": "Crate"},
                   {"name": "PickupSound", "sounds": [{"clip": "pickup"}]})");
  // The sound is reached through a static source, which the test points at an object of its own
  // scene so that the played clip can be checked.
  audiosources::healthpickup = w.e.find("PickupSound")->sound(0);
  Timermobile::timeLeft = 3;
  // The crate lacks the Player tag and must not collect anything.
  w.e.dispatchTrigger(*w.e.find("TimePickup"), *w.e.find("Crate"), 0);
  EXPECT_EQ(Timermobile::timeLeft, 3);
  w.e.dispatchTrigger(*w.e.find("TimePickup"), *w.e.find("Player"), 0);
  EXPECT_EQ(Timermobile::timeLeft, 8);
  EXPECT_EQ(pickup::timeplus5, 1);
  ASSERT_EQ(w.e.sounds().size(), 1u);
  EXPECT_EQ(w.e.sounds()[0].clip, "pickup");
  GameObject* marker = w.e.find("time5");
  ASSERT_NE(marker, nullptr);
  // The marker appears where the pickup stood, at x = 4.
  EXPECT_EQ(marker->position().x, 4);
  w.e.runFrames(1);  // the pickup goes; the display starts
  EXPECT_EQ(w.e.findAny("TimePickup"), nullptr);
  EXPECT_EQ(pickup::timeplus5, 0);
  EXPECT_FALSE(w.shown("TimePlusText"));
  w.e.runFrames(1);
  EXPECT_TRUE(w.shown("TimePlusText"));
  // The text appeared in the frame before, so after 59 more it has stood for 60 frames, one
  // second. The next frame hides it.
  w.e.runFrames(59);
  EXPECT_TRUE(w.shown("TimePlusText"));
  w.e.runFrames(1);
  EXPECT_FALSE(w.shown("TimePlusText"));
}

// The rows run in order on one stage and build on each other: a count above 3 is cut to 3, and 0
// hides the icons and becomes -1. The row with -1 must follow the row with 1, whose icons it
// expects to find, and the final 3 shows that hidden icons come back.
TEST(ClockHearts, IconsFollowTheCountAndMoreThanThreeReadsThree) {
  StageWorld w;
  startStage(w);
  struct Row {
    int health, after;
    bool h1, h2, h3;
  };
  // -1 (the hearts ran out) leaves the icons as the row before left them.
  for (Row r : {Row{5, 3, true, true, true}, Row{2, 2, true, true, false}, Row{1, 1, true, false, false},
                Row{-1, -1, true, false, false}, Row{0, -1, false, false, false}, Row{3, 3, true, true, true}}) {
    hearts::health = r.health;
    w.e.runFrames(1);
    EXPECT_EQ(hearts::health, r.after) << r.health;
    EXPECT_EQ(w.shown("Heart1"), r.h1) << r.health;
    EXPECT_EQ(w.shown("Heart2"), r.h2) << r.health;
    EXPECT_EQ(w.shown("Heart3"), r.h3) << r.health;
  }
}

// The 100-second clocks on a stage of their own.
std::string hundredSecondStage(const char* cls) {
  // Timer takes a player and a respawn point besides its label. The fragment starts with a comma
  // because it is appended after the last field of the component.
  std::string extra = std::string(cls) == "Timer" ? R"(, "player": "Runner", "point": "Respawn")" : "";
  return std::string(R"({"name": "Clock100", "ui": {"kind": "text"}, "components": [{"component": ")") + cls +
         R"(", "countdownText": "Clock100")" + extra + R"(}]},
            {"name": "Runner", "position": [9, 1, 0]}, {"name": "Respawn", "position": [-3, 2, 0]})";
}

class ClockHundred : public ::testing::TestWithParam<const char*> {};

TEST_P(ClockHundred, CountsFromOneHundredAndStaysOnTimesUp) {
  StageWorld w;
  w.scene(6, hundredSecondStage(GetParam()));
  w.load(6);
  w.e.runFrames(1);
  // A reference to the static of the class under test, so the assignment of 0 below reaches the
  // clock itself.
  int& clock = std::string(GetParam()) == "Timer" ? Timer::timeLeft : Timer5::timeLeft;
  EXPECT_EQ(clock, 100);
  EXPECT_EQ(w.text("Clock100"), "Time : 100");
  // Sixty frames for the first drop and one more for the label to show it.
  w.e.runFrames(61);
  EXPECT_EQ(w.text("Clock100"), "Time : 99");
  clock = 0;
  // Here the value stays at 0 and the message stands, whereas the stage clock returns to 1 after
  // one frame.
  w.e.runFrames(90);
  EXPECT_EQ(w.text("Clock100"), "Times Up!");
  EXPECT_EQ(clock, 0);
  bool moves = std::string(GetParam()) == "Timer";
  // Timer moves the runner from x = 9 to the respawn point at x = -3 when time is up; Timer5
  // leaves it in place.
  EXPECT_EQ(w.e.find("Runner")->position().x, moves ? -3 : 9);
}

INSTANTIATE_TEST_SUITE_P(Clock, ClockHundred, ::testing::Values("Timer", "Timer5"));

TEST(ClockHundred, VWithACoinAtOneSecondOrLessLoadsBombscene1) {
  struct Row {
    int coins, clock;
    bool loads;
  };
  // Both conditions are needed: the third row fails for want of a coin and the fourth because two
  // seconds are left. A refused key must not cost a coin.
  for (Row r : {Row{1, 1, true}, Row{2, 0, true}, Row{0, 1, false}, Row{1, 2, false}}) {
    StageWorld w;
    w.scene(6, hundredSecondStage("Timer5"));
    w.load(6);
    w.e.runFrames(1);
    InsertCoins::Coins = r.coins;
    Timer5::timeLeft = r.clock;
    w.pressKey(Key::V);
    EXPECT_EQ(w.framesUntilLoad(1) == 1, r.loads) << r.coins << " " << r.clock;
    EXPECT_EQ(InsertCoins::Coins, r.loads ? r.coins - 1 : r.coins);
    if (r.loads) {
      EXPECT_EQ(w.e.activeName(), "bombscene1");
    }
  }
}

// Timer6 just shows its value, while timer8 also counts triggers: the player's pass turns 7 into 8
// and the crate's adds nothing. The frame after the triggers lets the labels catch up.
TEST(ClockBestTime, DisplaysAndCountsPlayerPasses) {
  StageWorld w;
  w.scene(7, R"({"name": "Best", "ui": {"kind": "text"}, "components": [{"component": "Timer6", "score": "Best"}]},
                {"name": "Gate", "ui": {"kind": "text"}, "components": [{"component": "timer8", "score": "Gate"}]},
                {"name": "Player", "tag": "Player"}, {"name": "Crate"})");
  w.load(7);
  Timer6::highscore = 42;
  timer8::highscore = 7;
  w.e.runFrames(1);
  w.e.dispatchTrigger(*w.e.find("Gate"), *w.e.find("Player"), 0);
  w.e.dispatchTrigger(*w.e.find("Gate"), *w.e.find("Crate"), 0);
  w.e.runFrames(1);
  EXPECT_EQ(w.text("Best"), "HighScore : 42");
  EXPECT_EQ(w.text("Gate"), "HighScore : 8");
}

// Slow motion sets the scale to 0.05 and the physics step to 0.05 * 0.02 = 0.001. Getting back to
// 1 in 1.9 s means a climb of about 0.5 per second, measured in real time; in scaled time the
// slowed clock would delay its own recovery.
TEST(ClockSlowMotion, ReturnsToFullSpeedInAboutOnePointNineSecondsOfRealTime) {
  StageWorld w;
  w.scene(16, R"({"name": "TimeManager", "components": [{"component": "timemanager"}]})");
  w.load(16);
  w.e.runFrames(1);
  ASSERT_TRUE(w.e.call(UICall{"TimeManager", "timemanager", "DoSlowmotion"}, nullptr));
  EXPECT_FLOAT_EQ(w.e.timeScale(), 0.05f);
  EXPECT_FLOAT_EQ(w.e.fixedDeltaTime(), 0.001f);
  // A steady climb gives 0.05 + 1.85 * 0.5 = 0.975 here, inside the two bounds below.
  w.e.runFrames(111);  // 1.85 s
  EXPECT_LT(w.e.timeScale(), 1);
  EXPECT_GT(w.e.timeScale(), 0.95f);
  EXPECT_FLOAT_EQ(w.e.fixedDeltaTime(), w.e.timeScale() * 0.02f);  // the step follows the scale back
  w.e.runFrames(6);  // 1.95 s
  // The climb would reach 1.025 by now, so the exact 1 shows that the scale is capped.
  EXPECT_EQ(w.e.timeScale(), 1);
  EXPECT_FLOAT_EQ(w.e.fixedDeltaTime(), 0.02f);
}

TEST(ClockSlowMotion, LeavingTheSceneDuringSlowMotionLeavesNormalTimeBehind) {
  StageWorld w;
  w.scene(16, R"({"name": "TimeManager", "components": [{"component": "timemanager"}]})");
  w.load(16);
  w.e.runFrames(1);
  ASSERT_TRUE(w.e.call(UICall{"TimeManager", "timemanager", "DoSlowmotion"}, nullptr));
  w.e.runFrames(10);
  ASSERT_LT(w.e.timeScale(), 0.5f);
  // Time scale and physics step belong to the engine, not the scene. Once the TimeManager is gone
  // nothing of it is left to finish the climb, so both must be restored on the way out.
  w.load(3);
  EXPECT_EQ(w.e.timeScale(), 1);
  EXPECT_FLOAT_EQ(w.e.fixedDeltaTime(), 0.02f);
}

}  // namespace
}  // namespace arcade
