// The credits owner: every coin and every change of the earnings reaches the file in the same
// transaction as its bookkeeping entry, once a frame, whichever screen made it.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <optional>

#include "core/cabinet/Bookkeeping.h"
#include "core/cabinet/cabinetwatch.h"
#include "core/cabinet/initialsentry.h"
#include "core/coins/AdControler.h"
#include "core/coins/Credits.h"
#include "core/coins/InsertCoins.h"
#include "core/coins/clickToContinue.h"
#include "platform/engine/engine.h"
#include "platform/base/log.h"
#include "platform/objects/registry.h"
#include "platform/store/prefs.h"
#include "tests/support/disk_full.h"
#include "tests/support/keys.h"
#include "tests/support/stored_value.h"
#include "tests/support/temp_dir.h"

namespace arcade {
namespace {

// The one scene the credit tests play. Each object carries a component that a test calls or that
// answers a key, and the tests reach it by the object name and class name written here, so
// renaming either breaks the lookups.
constexpr const char* kCabinet = R"({"objects": [
  {"name": "Coins", "ui": {"kind": "text"}, "components": [{"component": "InsertCoins", "coinscounter": "Coins"}]},
  {"name": "Cash", "ui": {"kind": "text"}, "components": [{"component": "cash", "earningscounter": "Cash"}]},
  {"name": "Screen", "components": [{"component": "clickToContinue"}]},
  {"name": "Chest", "ui": {"kind": "button"}, "components": [{"component": "rewardtime"}],
   "children": [{"name": "Timer", "ui": {"kind": "text"}}]},
  {"name": "Ads", "components": [{"component": "AdControler"}]},
  {"name": "Countdown", "components": [{"component": "CountdownController"}]},
  {"name": "End", "components": [{"component": "p1wins"}]}]})";

// The keys another program sees change.
const char* const kWatched[] = {"Coins",         "earnings",        "books.coins",    "books.paidPlays",
                                "books.chests",  "books.adverts",   "books.continues", "books.cashOuts",
                                "books.cashedOut"};

// Holds one engine and the folder of its store. SetUp leaves both empty, so a test calls start()
// or builds its own engine before using them.
class CreditsOwner : public ::testing::Test {
public:
  void SetUp() override {
    log::setEcho(false);
    log::clear();
    registry::resetGlobals();
  }
  // A new program run on a new store.
  void start() {
    // The old engine goes first, while its folder still exists; on the first call there is none
    // and this does nothing.
    e.reset();
    // Static members such as InsertCoins::Coins outlive an engine, so the reset stands between the
    // old engine and the new one.
    registry::resetGlobals();
    dir = std::make_unique<test::TempDir>("arcade-credits");
    ASSERT_TRUE(dir->ok());
    e = std::make_unique<Engine>(EngineOptions{"", dir->file("prefs.db"), "", 1, 1280, 720, true});
    std::vector<std::string> names;
    for (int i = 0; i <= 14; ++i) names.push_back("s" + std::to_string(i));
    // All fifteen names, s0 to s14, get the same scene, so a load by any index from 0 to 14 finds
    // the same counters and components.
    e->setBuildList(names);
    for (auto& n : names) e->addScene(n, kCabinet);
    ASSERT_TRUE(e->loadNow("s0"));
  }
  // Reads the file and not the engine's own values, so a change held only in memory does not show.
  // A key not yet stored counts as 0, which lets its first write appear as a plain difference.
  std::map<std::string, double> stored() const {
    std::map<std::string, double> out;
    for (const char* k : kWatched) out[k] = test::storedNumber(dir->file("prefs.db"), k).value_or(0);
    return out;
  }
  // Only queues the call: nothing happens until the caller runs a frame. The lambda keeps the bare
  // pointers, so the names must live until then, as string literals do, and the object must exist
  // because the lookup is not checked.
  void call(const char* object, const char* component, const char* method) {
    e->atFrameStart([=, this] { e->callMethod(*e->find(object)->getByClass(component), method, std::nullopt); });
  }

  std::unique_ptr<test::TempDir> dir;
  std::unique_ptr<Engine> e;  // after the folder, so it closes its store before the folder goes
};

TEST_F(CreditsOwner, EachChangeAndItsBooksReachTheFileInOneTransaction) {
  struct Case {
    const char* name;
    std::function<void(CreditsOwner&)> act;  // runs the frames of the change
    std::map<std::string, double> change;
  };
  const Case cases[] = {
      {"coin key", [](CreditsOwner& t) { test::tapKey(*t.e, Key::C); }, {{"Coins", 1}, {"books.coins", 1}}},
      {"paid play on the coin screen", [](CreditsOwner& t) { test::tapKey(*t.e, Key::U); },
       {{"Coins", -1}, {"books.paidPlays", 1}}},
      {"paid play from the menu",
       [](CreditsOwner& t) { t.call("Chest", "rewardtime", "play"); t.e->runFrames(1); },
       {{"Coins", -1}, {"books.paidPlays", 1}}},
      {"chest", [](CreditsOwner& t) { t.call("Chest", "rewardtime", "chestClick"); t.e->runFrames(1); },
       {{"Coins", 5}, {"books.chests", 1}}},
      {"finished advert",
       [](CreditsOwner& t) {
         // The result is queued before the frames in which the advert is asked for and answered.
         t.e->ads().queueResult(ShowResult::Finished);
         t.call("Ads", "AdControler", "PlayRewardedVideoAd");
         t.e->runFrames(3);
       },
       {{"Coins", 2}, {"books.adverts", 1}}},
      {"continue for a coin",
       [](CreditsOwner& t) {
         // Set by hand, so the case needs no earlier game to have been paid for.
         clickToContinue::freeplayon = clickToContinue::paidPlay;
         t.call("Countdown", "CountdownController", "continuebutton");
         t.e->runFrames(1);
       },
       {{"Coins", -1}, {"books.continues", 1}}},
      {"continue in a sequence",
       [](CreditsOwner& t) {
         // Here the coin is taken by a coroutine. Thirty frames are run and one transaction is
         // still expected, so frames that change nothing must not add another.
         t.e->atFrameStart([&t] { t.e->find("Countdown")->getByClass("CountdownController")->startCoroutine("coinminus"); });
         t.e->runFrames(30);
       },
       {{"Coins", -1}, {"books.continues", 1}}},
      {"cash-out", [](CreditsOwner& t) { t.call("End", "p1wins", "proceed"); t.e->runFrames(1); },
       {{"earnings", -100}, {"books.cashOuts", 1}, {"books.cashedOut", 100}}},
      {"paid game closed",
       [](CreditsOwner& t) {
         clickToContinue::freeplayon = clickToContinue::paidPlay;
         t.call("End", "p1wins", "play");
         t.e->runFrames(1);
       },
       {{"earnings", 0.25}}},
      {"operator key", [](CreditsOwner& t) { test::tapKey(*t.e, Key::B); }, {{"earnings", 10.01}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start();
    // Enough for every case to be affordable: a play leaves 19 coins and the cash-out of 100
    // leaves 50.
    e->prefs().setInt("Coins", 20);
    e->prefs().setFloat("earnings", 150);
    // These frames save the starting amounts. Without them the setup would still be waiting and
    // would be counted as part of the change measured below.
    e->runFrames(2);
    const auto before = stored();
    // A running count, of which only the growth across the action matters.
    const auto commits = e->prefs().flushWrites();
    c.act(*this);
    // Exactly one: 0 would mean that nothing was saved, 2 that a coin and its book entry could be
    // parted by a crash between them.
    EXPECT_EQ(e->prefs().flushWrites() - commits, 1u) << "the change was saved in more than one transaction";
    const auto after = stored();
    for (const char* k : kWatched) {
      // A key the case does not list must stay still, so a coin key that also moved books.chests
      // would fail. The tolerance is there because earnings are a float, and 150 + 10.01 has no
      // exact value in one.
      const auto want = c.change.count(k) ? c.change.at(k) : 0.0;
      EXPECT_NEAR(after.at(k) - before.at(k), want, 1e-3) << k;
    }
  }
}

// Stored counters at the integer limit (an edited store) and a coin more: the count and the books
// stop at the limit instead of wrapping round.
TEST_F(CreditsOwner, CountsAtTheIntegerLimitSaturate) {
  constexpr int kMax = std::numeric_limits<int>::max();
  start();
  e->prefs().setInt("books.coins", kMax);
  e->prefs().setInt("books.reached.1", kMax);
  test::tapKey(*e, Key::C);
  EXPECT_EQ(e->prefs().getInt("books.coins"), kMax);
  Bookkeeping::stageReached(1);
  EXPECT_EQ(e->prefs().getInt("books.reached.1"), kMax);
  // The count is set directly, so the advert's reward meets a full counter.
  InsertCoins::Coins = kMax;
  Credits::add(AdControler::rewardCoins, Credits::Reason::Advert);
  EXPECT_EQ(InsertCoins::Coins, kMax);
  // The lower end: one coin less than the minimum would wrap to a huge credit.
  InsertCoins::Coins = std::numeric_limits<int>::min();
  Credits::spendAnyway(Credits::Reason::Replay);
  EXPECT_EQ(InsertCoins::Coins, std::numeric_limits<int>::min());
}

// A store that cannot be written (here a full disk at start-up) is played on its stored credits, and
// every screen with a coin counter tells the operator that nothing is saved; a writable one says nothing.
TEST_F(CreditsOwner, TheOperatorIsToldOnScreenWhileNothingIsSaved) {
  // The writable round is the control: same stored 29, same coin, no note.
  for (bool full : {false, true}) {
    SCOPED_TRACE(full ? "cannot be written" : "writable");
    dir = std::make_unique<test::TempDir>("arcade-credits");
    {
      // The block closes this store before the disk fills, so the 29 is already in the file when
      // the engine opens it.
      Prefs p;
      ASSERT_TRUE(p.open(dir->file("prefs.db"), [](const std::string&) {}));
      p.setInt("Coins", 29);
    }
    // Lives for one round at most, and starts after the store is written but before the engine
    // opens it.
    std::optional<test::DiskFull> disk;
    if (full) disk.emplace();
    e.reset();
    registry::resetGlobals();
    e = std::make_unique<Engine>(EngineOptions{"", dir->file("prefs.db"), "", 1, 1280, 720, true});
    e->addScene("s", kCabinet);
    ASSERT_TRUE(e->loadNow("s"));
    test::tapKey(*e, Key::C);
    EXPECT_EQ(InsertCoins::Coins, 30) << "the stored credits, not a fresh install's";
    int notes = 0;
    // Searching from position 0 makes this a prefix test, so text may follow the note. The scene
    // has one coin counter, hence one note.
    for (const GuiItem& g : e->guiItems()) notes += g.text.rfind(InsertCoins::savingNote, 0) == 0;
    EXPECT_EQ(notes, full ? 1 : 0);
    // Closed while the disk is still full, and before the next round replaces the folder.
    e.reset();
  }
}

// Scripted and stored values beyond an int or a clock: the game's score and the play times on the
// service screen stop at their ends instead of overflowing.
TEST_F(CreditsOwner, ScriptedScoresAndStoredPlayTimesBeyondTheirTypesSaturate) {
  start();
  e->addScene("initials", R"({"objects": []})");
  e->addScene("w", R"({"objects": [{"name": "Watch", "components": [{"component": "cabinetwatch"}]}]})");
  ASSERT_TRUE(e->loadNow("w"));
  // Fetched once for all three rounds; no frame is run between them, so its scene stays loaded.
  auto* watch = e->find("Watch")->get<cabinetwatch>();
  // Converting a float beyond int's range is undefined in C++, so the limit must be applied before
  // the conversion. 3e9 lies just past 2147483647, while 12345.9 is cut to 12345, not rounded up.
  const std::pair<float, int> scores[] = {{1e38f, std::numeric_limits<int>::max()},
                                          {3e9f, std::numeric_limits<int>::max()},
                                          {12345.9f, 12345}};
  for (auto [scripted, entered] : scores) {
    SCOPED_TRACE(scripted);
    // Cleared each round, since the first two expect the same value and a score left over would
    // pass for a new one.
    initialsentry::score = 0;
    cabinetwatch::gameScore = scripted;
    watch->endGame(0);
    EXPECT_EQ(initialsentry::score, entered);
  }
  // The longest time shown is 1e15 seconds: 277777777777 hours, 46 minutes and 40 seconds. NaN and
  // negative times show as zero, and 3725 is 3600 + 2 * 60 + 5.
  const std::pair<float, const char*> times[] = {{1e38f, "277777777777:46:40"},
                                                 {std::numeric_limits<float>::quiet_NaN(), "0:00:00"},
                                                 {-5, "0:00:00"},
                                                 {3725, "1:02:05"}};
  for (auto [seconds, shown] : times) EXPECT_EQ(Bookkeeping::clock(seconds), shown) << seconds;
}

}  // namespace
}  // namespace arcade
