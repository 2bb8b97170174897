// Credits, the coin screen, the chest, adverts, earnings and the launch counter, on small scenes.
#include <gtest/gtest.h>

#include <limits>

#include "core/coins/AdControler.h"
#include "core/coins/InsertCoins.h"
#include "tests/support/keys.h"
#include "core/coins/cash.h"
#include "core/coins/clickToContinue.h"
#include "core/coins/rewardtime.h"
#include "core/audio/zuvevozedited.h"
#include "core/score/pointsnotdestroy.h"
#include "tests/support/engine_fixture.h"

namespace arcade {
namespace {

// One tick is 100 ns. The 64-bit type matters: an hour is 36,000,000,000 ticks, more than a 32-bit
// integer holds.
constexpr int64_t kTicksPerSecond = 10'000'000;

// Gives each test an engine whose build list has fifteen empty scenes. Tests put their own objects
// into s0 through scene() and then read the recorded loads to see where a coin rule led.
class CoinsTest : public test::EngineFixture {
protected:
  // The base set-up comes first because the lines after it already use the engine.
  void SetUp() override {
    EngineFixture::SetUp();
    // Build indices 0..14 exist, so every load the coin rules make lands somewhere.
    std::vector<std::string> names;
    // A scene's position in the list is its build index, so s12 is what a load of index 12 opens.
    // The highest index expected in these tests is 14.
    for (int i = 0; i <= 14; ++i) names.push_back("s" + std::to_string(i));
    e.setBuildList(names);
    for (auto& n : names) e.addScene(n, R"({"objects": []})");
  }
  // Replaces s0 and loads it at once. The assertion returns from this helper only, so a failed
  // load is reported but the calling test runs on.
  void scene(const std::string& json) {
    e.addScene("s0", json);
    ASSERT_TRUE(e.loadNow("s0"));
  }
  // Gives -1 before the first load, which no real build index can equal.
  int lastLoad() const { return e.sceneLoads().empty() ? -1 : e.sceneLoads().back().index; }
  size_t loads() const { return e.sceneLoads().size(); }
  // No load since `before` when `load` is negative, else the last load went to `load`.
  void expectLoad(size_t before, int load) {
    if (load < 0) {
      EXPECT_EQ(loads(), before);
    } else {
      EXPECT_EQ(lastLoad(), load);
    }
  }
  // The tap runs at least one frame itself, so callers check its effect without running another.
  void key(Key k) { test::tapKey(e, k); }
};

// Both counters draw into the text of the object they sit on. The coin counter's object also
// carries the "coin" clip that is counted below.
constexpr const char* kCounters = R"({"objects": [
  {"name": "Coins", "ui": {"kind": "text"}, "sounds": [{"clip": "coin"}],
   "components": [{"component": "InsertCoins", "coinscounter": "Coins"}]},
  {"name": "Cash", "ui": {"kind": "text"}, "components": [{"component": "cash", "earningscounter": "Cash"}]}]})";

// With nothing stored, the first frame gives 10 coins and 0.01 in earnings. The store is checked a
// frame later, with -5 as the default so that a missing key cannot pass for a saved value.
TEST_F(CoinsTest, FirstRunRefillsTheCoinsOnTheFirstFrameAndEarningsReadOneCent) {
  scene(kCounters);
  e.runFrames(1);
  EXPECT_EQ(InsertCoins::Coins, 10);
  EXPECT_FLOAT_EQ(cash::earnings, 0.01f);
  EXPECT_EQ(getText(e.find("Cash")), "$Cash:0.01");
  e.runFrames(1);
  EXPECT_EQ(e.prefs().getInt("Coins", -5), 10);
  EXPECT_EQ(getText(e.find("Coins")), "10");
  EXPECT_FLOAT_EQ(e.prefs().getFloat("earnings", -5), 0.01f);
}

// The first press goes from 98 to 99. The second makes 100 and is cut back to 99 before the frame
// ends, yet still plays its sound, hence two clips for one coin gained.
TEST_F(CoinsTest, CoinKeyAddsAndTicksButNeverPasses99) {
  e.prefs().setInt("Coins", 98);
  scene(kCounters);
  e.runFrames(1);
  key(Key::C);
  EXPECT_EQ(InsertCoins::Coins, 99);
  key(Key::C);
  EXPECT_EQ(InsertCoins::Coins, 99);  // the +1 and the cap in the same frame
  e.runFrames(1);
  EXPECT_EQ(e.prefs().getInt("Coins"), 99);
  EXPECT_EQ(std::count_if(e.sounds().begin(), e.sounds().end(), [](auto& s) { return s.clip == "coin"; }), 2);
}

// B adds 10.01 and N takes it off again: 50 + 10.01 = 60.01, and two presses of N lead to 39.99.
TEST_F(CoinsTest, OperatorKeysMoveTheEarningsByTenOhOne) {
  e.prefs().setFloat("earnings", 50);
  scene(kCounters);
  key(Key::B);
  EXPECT_FLOAT_EQ(cash::earnings, 60.01f);
  key(Key::N);
  key(Key::N);
  EXPECT_FLOAT_EQ(cash::earnings, 50 - 10.01f);
}

// The coin screen's keys, without a coin counter in the scene so the count stays as left.
TEST_F(CoinsTest, CoinScreenKeys) {
  struct Case {
    Key key;
    int coins;
    int coinsAfter;
    int load;  // -1: none
    int mode;
  };
  // U needs a coin, and without one neither loads nor changes the mode. J loads scene 1 either way
  // and takes a coin only when there is one, so the count does not go below 0.
  const Case cases[] = {
      {Key::U, 0, 0, -1, clickToContinue::noMode},
      {Key::U, 3, 2, 2, clickToContinue::paidPlay},  // a coin paid at the coin screen makes a paid game
      {Key::J, 0, 0, 1, clickToContinue::noMode},
      {Key::J, 3, 2, 1, clickToContinue::noMode},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(keyName(c.key)) + " with " + std::to_string(c.coins));
    // Coins and mode are static and would carry over from the previous row.
    registry::resetGlobals();
    scene(R"({"objects": [{"name": "Screen", "components": [{"component": "clickToContinue"}]}]})");
    e.runFrames(1);
    size_t before = loads();
    // Set after the first frame, so the value in place when the key is read is the row's own.
    InsertCoins::Coins = c.coins;
    key(c.key);
    EXPECT_EQ(InsertCoins::Coins, c.coinsAfter);
    EXPECT_EQ(clickToContinue::freeplayon, c.mode);
    expectLoad(before, c.load);
  }
}

// Keys read after the counter's update in the same frame: the coin they spend must reach the store
// before the next scene's counter loads from it.
TEST_F(CoinsTest, CoinSpentOnTheWayOutIsNotRefundedByTheNextScene) {
  // Scene 1 is where J leads. It gets a coin counter of its own, which loads the count from the
  // store: if the spent coin had not been saved, that counter would bring back 5.
  e.addScene("s1", R"({"objects": [{"name": "Coins", "components": [{"component": "InsertCoins"}]}]})");
  e.prefs().setInt("Coins", 5);
  scene(R"({"objects": [{"name": "Coins", "components": [{"component": "InsertCoins"}]},
                        {"name": "Screen", "components": [{"component": "clickToContinue"}]}]})");
  e.runFrames(1);
  key(Key::J);
  // The checks below are about the next scene's counter, so the test stops here if that scene was
  // not loaded.
  ASSERT_EQ(lastLoad(), 1);
  e.runFrames(1);
  EXPECT_EQ(InsertCoins::Coins, 4);
  EXPECT_EQ(e.prefs().getInt("Coins"), 4);
}

TEST_F(CoinsTest, CoinScreenStartDismissesTheJukeboxAndScorePanelAndForgetsTheMode) {
  // The three globals start at the opposite of what is expected, so each check proves that the
  // screen's start changed the value.
  clickToContinue::freeplayon = 0;
  pointsnotdestroy::canvas = true;
  zuvevozedited::destroythis = false;
  scene(R"({"objects": [{"name": "Screen", "components": [{"component": "clickToContinue"}]}]})");
  e.runFrames(1);
  EXPECT_EQ(clickToContinue::freeplayon, 2);
  EXPECT_FALSE(pointsnotdestroy::canvas);
  EXPECT_TRUE(zuvevozedited::destroythis);
}

// The button takes its coin even at 0, leaving -1 and loading nothing. The counter treats the
// negative count as a cue to refill to 10, so a second press pays with 10 - 1 = 9 and does load
// scene 1.
TEST_F(CoinsTest, MenuButtonWithoutCoinsLeavesMinusOneForOneFrame) {
  scene(R"({"objects": [
    {"name": "Coins", "components": [{"component": "InsertCoins"}]},
    {"name": "Screen", "components": [{"component": "clickToContinue"}]},
    {"name": "Menu", "ui": {"kind": "button", "onClick": {"object": "Screen", "component": "clickToContinue", "method": "click", "arg": 1}}}]})");
  e.runFrames(1);
  InsertCoins::Coins = 0;
  // Counted before the press, because scene() has already made a load of its own.
  size_t before = loads();
  ASSERT_TRUE(e.press(e.find("Menu")));
  EXPECT_EQ(InsertCoins::Coins, -1);
  e.runFrames(1);
  EXPECT_EQ(InsertCoins::Coins, 10);
  EXPECT_EQ(loads(), before);
  ASSERT_TRUE(e.press(e.find("Menu")));
  EXPECT_EQ(InsertCoins::Coins, 9);
  e.runFrames(1);
  EXPECT_EQ(lastLoad(), 1);
}

// The wait is given in milliseconds, so 10000 means ten seconds between openings. The button calls
// chestClick on its own object.
constexpr const char* kChest = R"({"objects": [
  {"name": "Chest", "ui": {"kind": "button", "text": "Chest",
     "onClick": {"object": "Chest", "component": "rewardtime", "method": "chestClick"}},
   "components": [{"component": "rewardtime", "msToWait": 10000}],
   "children": [{"name": "Caption", "ui": {"kind": "image"}}, {"name": "Timer", "ui": {"kind": "text", "text": "Ready!"}}]}]})";

// Opening pays five coins, locks the button and stores the current tick count as decimal text.
// Readiness is worked out from that stored time.
TEST_F(CoinsTest, ChestOpensForFiveCoinsAndIsReadyAgainTenSecondsLater) {
  scene(kChest);
  e.runFrames(1);
  GameObject* chest = e.find("Chest");
  ASSERT_TRUE(chest->ui->interactable);  // a first run has never opened it
  InsertCoins::Coins = 3;
  ASSERT_TRUE(e.press(chest));
  EXPECT_EQ(InsertCoins::Coins, 8);
  EXPECT_FALSE(chest->ui->interactable);
  EXPECT_EQ(e.prefs().getString("LastChestOpen"), std::to_string(e.nowTicks()));
  e.runFrames(1);
  std::string label = getText(e.findAny("Timer"));
  // Just under ten seconds are left after one frame. Either label is accepted, as the result
  // depends on how the fraction falls.
  EXPECT_TRUE(label == "0h 00m10s" || label == "0h 00m09s") << label;
  // Together with the frame above, 594 frames or 9.9 s have passed. The last 0.1 s is cut down to
  // 00s in the label, but the chest is still locked.
  e.runFrames(593);  // 9.9 s after opening
  EXPECT_FALSE(chest->ui->interactable);
  EXPECT_EQ(getText(e.findAny("Timer")), "0h 00m00s");
  // Now at 606 frames, 10.1 s, the wait is over. The second opening adds five to the 8 coins.
  e.runFrames(12);   // 10.1 s
  EXPECT_TRUE(chest->ui->interactable);
  EXPECT_EQ(getText(e.findAny("Timer")), "Ready!");
  ASSERT_TRUE(e.press(chest));
  EXPECT_EQ(InsertCoins::Coins, 13);
}

// Turning the clock back an hour puts the stored opening in the future. Counting down from there
// would lock the chest for an hour and ten seconds, so a future time has to count as ready.
TEST_F(CoinsTest, ClockSetBackMakesTheChestReady) {
  scene(kChest);
  e.runFrames(1);
  ASSERT_TRUE(e.press(e.find("Chest")));
  e.runFrames(1);
  ASSERT_FALSE(e.find("Chest")->ui->interactable);
  e.setClockOffset(-3600 * kTicksPerSecond);
  e.runFrames(1);
  EXPECT_TRUE(e.find("Chest")->ui->interactable);
  EXPECT_EQ(getText(e.findAny("Timer")), "Ready!");
}

TEST_F(CoinsTest, StoredChestTimeIsAnUnsignedDecimalAndAnythingElseMeansReady) {
  const std::string recent = std::to_string(e.nowTicks());
  struct Case {
    std::string stored;
    bool ready;
  };
  // Signs, spaces, trailing letters and a number too large for 64 bits do not parse, and the chest
  // is ready. 18446744073709551615 is the largest value that does parse; like the current time
  // with an extra 0, it lies in the future and means ready. Only the plain recent time locks the
  // chest.
  const Case cases[] = {{"", true}, {"abc", true}, {"-5", true}, {"+5", true}, {" 5", true}, {"12x", true},
                        {"99999999999999999999999", true}, {"18446744073709551615", true}, {"0", true},
                        {recent, false}, {recent + "0", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.stored + "\"");
    e.prefs().setString("LastChestOpen", c.stored);
    scene(kChest);
    e.runFrames(1);
    EXPECT_EQ(e.find("Chest")->ui->interactable, c.ready);
  }
  // Rewrites the key as an integer although the chest stores text, to show that a wrong type does
  // not lock it.
  e.prefs().setInt("LastChestOpen", 12);  // a value of another type reads as absent
  scene(kChest);
  e.runFrames(1);
  EXPECT_TRUE(e.find("Chest")->ui->interactable);
}

// Fractions are cut, not rounded: 59.99 shows 59 seconds and never 60. For example 3723.5 is 3600
// + 2 * 60 + 3.5, giving 1h 02m03s. Hours have no leading zero, minutes and seconds do.
TEST(CoinsChest, TimerLabel) {
  const std::pair<float, const char*> cases[] = {
      {9.7f, "0h 00m09s"}, {0, "0h 00m00s"}, {59.99f, "0h 00m59s"}, {3723.5f, "1h 02m03s"}, {36000, "10h 00m00s"}};
  for (auto& [remaining, text] : cases) EXPECT_EQ(rewardtime::timerText(remaining), text) << remaining;
  EXPECT_EQ(rewardtime::parseTicks("637000000000000000"), 637000000000000000ull);
  // One more than the largest unsigned 64-bit number: the parser must return no value instead of
  // wrapping round to 0.
  EXPECT_FALSE(rewardtime::parseTicks("18446744073709551616"));
}

// There is no coin or cash counter here, so nothing refills, clamps or writes back the values the
// tests set.
constexpr const char* kModes = R"({"objects": [
  {"name": "Chest", "ui": {"kind": "button"}, "components": [{"component": "rewardtime"}],
   "children": [{"name": "Timer", "ui": {"kind": "text"}}]}]})";

// play and minigames need a coin and otherwise leave mode and scene alone. multiplayers charges
// without checking, so 0 becomes -1 and scene 14 still loads. freeplay costs nothing and sets mode
// 1.
TEST_F(CoinsTest, PlayModeButtons) {
  struct Case {
    const char* method;
    int coins;
    int coinsAfter;
    int mode;
    int load;
  };
  const Case cases[] = {
      {"play", 2, 1, 0, 2},          {"play", 0, 0, 2, -1},         {"minigames", 2, 1, 0, 14},
      {"minigames", 0, 0, 2, -1},    {"multiplayers", 0, -1, 0, 14}, {"freeplay", 0, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.method) + " with " + std::to_string(c.coins));
    scene(kModes);
    e.runFrames(1);
    // Starting from mode 2 makes a change to 0 or 1 visible, and lets the refused rows show that
    // the mode was not touched.
    clickToContinue::freeplayon = 2;
    InsertCoins::Coins = c.coins;
    size_t before = loads();
    ASSERT_TRUE(e.callMethod(*e.find("Chest")->getByClass("rewardtime"), c.method, std::nullopt));
    e.runFrames(1);
    EXPECT_EQ(InsertCoins::Coins, c.coinsAfter);
    EXPECT_EQ(clickToContinue::freeplayon, c.mode);
    expectLoad(before, c.load);
  }
}

TEST_F(CoinsTest, CashoutGoesToTwelveFromExactlyOneHundred) {
  // 100 is included in the paying side and 99.9 is not; a negative amount goes to scene 11 like
  // any other that falls short.
  const std::pair<float, int> cases[] = {{100, 12}, {99.9f, 11}, {250, 12}, {0.01f, 11}, {-5, 11}};
  for (auto& [earnings, load] : cases) {
    scene(kModes);
    cash::earnings = earnings;
    e.callMethod(*e.find("Chest")->getByClass("rewardtime"), "cashout", std::nullopt);
    e.runFrames(1);
    EXPECT_EQ(lastLoad(), load) << earnings;
  }
}

// Finish calls p1wins.play and Payout calls p1wins.proceed, while the cash counter runs beside
// them in the same scene.
constexpr const char* kEndScreen = R"({"objects": [
  {"name": "Cash", "ui": {"kind": "text"}, "components": [{"component": "cash", "earningscounter": "Cash"}]},
  {"name": "End", "components": [{"component": "p1wins"}]},
  {"name": "Finish", "ui": {"kind": "button", "onClick": {"object": "End", "component": "p1wins", "method": "play"}}},
  {"name": "Payout", "ui": {"kind": "button", "onClick": {"object": "End", "component": "p1wins", "method": "proceed"}}}]})";

// The end screen shows the earnings counter, which writes its value back every frame: what the
// buttons book must still be in the store once the title scene starts.
TEST_F(CoinsTest, ClosingAGameBooksEarningsOnlyInPaidPlay) {
  struct Case {
    int mode;
    float stored;
    int framesToTitle;  // 0: stays
  };
  // Paid play, mode 0, books 0.25 on top of 50 and leaves in the first frame. Free play leaves a
  // frame later with the earnings unchanged, and mode 2 neither books nor leaves.
  const Case cases[] = {{0, 50.25f, 1}, {1, 50, 2}, {2, 50, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode));
    e.prefs().setFloat("earnings", 50);
    scene(kEndScreen);
    e.runFrames(1);
    clickToContinue::freeplayon = c.mode;
    size_t before = loads();
    // The press is queued for the start of the next frame, so the counter still has its turn in
    // that frame and could overwrite the booking with its older value. A press between frames
    // would not set up that order.
    e.atFrameStart([&] { e.press(e.find("Finish")); });
    for (int frame = 1; frame <= 3; ++frame) {
      e.runFrames(1);
      // framesToTitle of 0 makes this false in all three frames, so the load count must not move.
      // Otherwise exactly one load is expected from the given frame on.
      bool left = c.framesToTitle && frame >= c.framesToTitle;
      EXPECT_EQ(loads(), before + (left ? 1 : 0)) << "frame " << frame;
    }
    if (c.framesToTitle) {
      EXPECT_EQ(lastLoad(), 0);
    }
    EXPECT_FLOAT_EQ(e.prefs().getFloat("earnings"), c.stored);
    if (c.framesToTitle) {
      // Loading the counter anew shows that the amount survives the change of scene, not just that
      // it was in the store for a moment.
      scene(kCounters);  // the title's counter starts from the store
      e.runFrames(1);
      EXPECT_FLOAT_EQ(cash::earnings, c.stored);
    }
  }
}

TEST_F(CoinsTest, PayingOutTakesOneHundredOnlyWhenItIsThere) {
  // 150 leaves 50 and exactly 100 leaves 0, while 99.9 is kept whole: there is no partial payout.
  // The title scene loads in all three cases.
  const std::pair<float, float> cases[] = {{150, 50}, {100, 0}, {99.9f, 99.9f}};
  for (auto& [stored, after] : cases) {
    e.prefs().setFloat("earnings", stored);
    scene(kEndScreen);
    e.runFrames(1);
    e.atFrameStart([&] { e.press(e.find("Payout")); });
    e.runFrames(1);
    EXPECT_EQ(lastLoad(), 0);
    EXPECT_FLOAT_EQ(e.prefs().getFloat("earnings"), after) << stored;
  }
}

TEST_F(CoinsTest, EndScreenButtonsAndKeys) {
  const std::pair<const char*, int> buttons[] = {{"no100", 0}, {"sendbutton", 13}, {"backbutton", 12}};
  for (auto& [method, load] : buttons) {
    // Loaded again for each button, because the previous one has already left the end screen.
    scene(kEndScreen);
    e.callMethod(*e.find("End")->getByClass("p1wins"), method, std::nullopt);
    e.runFrames(1);
    EXPECT_EQ(lastLoad(), load) << method;
  }
  // The keys differ by winner: U on the p1wins screen goes to the title, W on the p2wins screen
  // goes to scene 2.
  scene(kEndScreen);
  key(Key::U);
  EXPECT_EQ(lastLoad(), 0);
  scene(R"({"objects": [{"name": "P2", "components": [{"component": "p2wins"}]}]})");
  key(Key::W);
  EXPECT_EQ(lastLoad(), 2);
}

// The advert button and the controller are separate objects; CoinAd is called on the button's
// component, and the controller must be in the scene with it.
constexpr const char* kAdverts = R"({"objects": [
  {"name": "Ads", "components": [{"component": "AdControler"}]},
  {"name": "Advert", "ui": {"kind": "button"}, "components": [{"component": "adsmanagement"}]}]})";

// Two coins are added for a finished video and none for a skipped or failed one. Starting at 99
// also shows that the reward itself does not apply the cap: 99 + 2 = 101.
TEST_F(CoinsTest, RewardedVideoPaysTwoCoinsOnlyWhenFinished) {
  const std::pair<ShowResult, int> cases[] = {{ShowResult::Finished, 101}, {ShowResult::Skipped, 99}, {ShowResult::Failed, 99}};
  for (auto& [result, coins] : cases) {
    SCOPED_TRACE(showResultName(result));
    registry::resetGlobals();
    scene(kAdverts);
    e.runFrames(1);
    InsertCoins::Coins = 99;
    // The outcome has to be queued before the advert starts; the three frames after the call give
    // it time to run and report.
    e.ads().queueResult(result);
    e.callMethod(*e.find("Advert")->getByClass("adsmanagement"), "CoinAd", std::nullopt);
    e.runFrames(3);
    EXPECT_EQ(InsertCoins::Coins, coins);  // past 99 until a coin counter runs
  }
}

TEST_F(CoinsTest, NextCoinCounterFrameClampsAnAdvertPastNinetyNine) {
  e.prefs().setInt("Coins", 99);
  scene(R"({"objects": [
    {"name": "Ads", "components": [{"component": "AdControler"}]},
    {"name": "Coins", "components": [{"component": "InsertCoins"}]}]})");
  e.runFrames(1);
  auto* counter = e.find("Coins")->get<InsertCoins>();
  // Switched off so that its update cannot cut the count while the advert pays. Once it is enabled
  // again, one frame brings 101 down to 99.
  counter->enabled = false;
  // No result is queued here, and the reward is still paid: an advert left to itself counts as
  // finished.
  AdControler::instance->PlayRewardedVideoAd();
  e.runFrames(3);
  EXPECT_EQ(InsertCoins::Coins, 101);
  counter->enabled = true;
  e.runFrames(1);
  EXPECT_EQ(InsertCoins::Coins, 99);
}

// The overlay shows the game's words; only the rewarded video promises a reward for watching.
TEST_F(CoinsTest, OnlyTheRewardedVideoPromisesAReward) {
  scene(R"({"objects": [{"name": "Ads", "components": [{"component": "AdControler"}]}]})");
  e.runFrames(1);
  AdControler::instance->PlayVideoAd();
  ASSERT_TRUE(e.ads().showing());
  EXPECT_EQ(e.ads().showingWords().skip, "Skip");
  EXPECT_EQ(e.ads().showingWords().note, "");
  // The first advert must be over before the second starts, or the words read below could still be
  // those of the plain video.
  e.runFrames(3);
  ASSERT_FALSE(e.ads().showing());
  AdControler::instance->PlayRewardedVideoAd();
  ASSERT_TRUE(e.ads().showing());
  EXPECT_EQ(e.ads().showingWords().title, "Advertisement");
  EXPECT_EQ(e.ads().showingWords().note, "Watch to the end for your reward");
}

// The controller made in the first scene lives through the load of s1, which brings an Ads object
// of its own. The newcomer has to give way, so the instance pointer stays the same and one live
// Ads object is left.
TEST_F(CoinsTest, AdvertisingControllerIsKeptOnceAndTakesItsIdsFromTheSettings) {
  e.settings().set("ads.game_id.android", "play-123");
  e.settings().set("ads.game_id.ios", "app-456");
  e.settings().set("ads.test_mode", "false");
  e.addScene("s1", kAdverts);
  scene(kAdverts);
  e.runFrames(1);
  AdControler* first = AdControler::instance.get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(e.ads().gameId(), "play-123");
  EXPECT_FALSE(e.ads().testMode());
  ASSERT_TRUE(e.loadNow("s1"));
  e.runFrames(1);
  EXPECT_EQ(AdControler::instance.get(), first);
  // Objects already marked as destroyed may still be in the list, so they are left out of the
  // count.
  EXPECT_EQ(std::count_if(e.objects().begin(), e.objects().end(), [](auto& o) { return o->name == "Ads" && !o->destroyed(); }), 1);
}

// Test mode is the fallback: live adverts need ads.test_mode to be set to "false", as in the test
// above.
TEST_F(CoinsTest, AdvertsRunInTestModeWhenTheSettingsSayNothing) {
  scene(kAdverts);
  e.runFrames(1);
  EXPECT_TRUE(e.ads().isInitialized());
  EXPECT_TRUE(e.ads().testMode());
  EXPECT_EQ(e.ads().gameId(), "");
}

// The launch counter goes up once when GameManager runs, 4 to 5, and the rating service is given
// the same number. The bonus button adds ten coins, 4 + 10 = 14.
TEST_F(CoinsTest, OtherCoinSourcesAndTheLaunchCounter) {
  e.prefs().setInt("gameOpenCounter", 4);
  scene(R"({"objects": [
    {"name": "Bonus", "ui": {"kind": "button"}, "components": [{"component": "coinsplusscript"}]},
    {"name": "Launches", "components": [{"component": "GameManager"}]}]})");
  e.runFrames(1);
  EXPECT_EQ(e.prefs().getInt("gameOpenCounter"), 5);
  EXPECT_EQ(e.rating().launchCount(), 5);
  InsertCoins::Coins = 4;
  e.callMethod(*e.find("Bonus")->getByClass("coinsplusscript"), "addcoins", std::nullopt);
  EXPECT_EQ(InsertCoins::Coins, 14);
}

// Counters stored at the largest integer (an edited or foreign store) are clamped on load, so the
// next coin or launch does not overflow.
TEST_F(CoinsTest, StoredCountersAtTheLargestIntegerDoNotOverflow) {
  // Adding 1 to the largest int is undefined behaviour in C++, so the stored values must be
  // limited before anything is added.
  e.prefs().setInt("Coins", std::numeric_limits<int>::max());
  e.prefs().setInt("gameOpenCounter", std::numeric_limits<int>::max());
  scene(R"({"objects": [
    {"name": "Coins", "ui": {"kind": "text"}, "components": [{"component": "InsertCoins", "coinscounter": "Coins"}]},
    {"name": "Launches", "components": [{"component": "GameManager"}]}]})");
  key(Key::C);
  e.runFrames(1);
  EXPECT_EQ(InsertCoins::Coins, InsertCoins::maxCoins);
  EXPECT_EQ(e.prefs().getInt("Coins"), InsertCoins::maxCoins);
  // The launch counter stays at its maximum instead of turning negative, whereas the coins fall to
  // their own much lower cap.
  EXPECT_EQ(e.prefs().getInt("gameOpenCounter"), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace arcade
