// The cabinet around the game: the attract mode on the title, the high-score table, the bookkeeping
// of a scripted session (also through a kill), the cabinet settings and the demo.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "core/cabinet/Bookkeeping.h"
#include "core/cabinet/HighScores.h"
#include "core/cabinet/attractmode.h"
#include "core/cabinet/initialsentry.h"
#include "core/coins/InsertCoins.h"
#include "core/coins/cash.h"
#include "core/coins/clickToContinue.h"
#include "core/score/pointsrecord.h"
#include "platform/engine/engine.h"
#include "platform/engine/ui_pointer.h"
#include "platform/objects/camera.h"
#include "platform/base/log.h"
#include "platform/runner/runner.h"
#include "tests/support/keys.h"
#include "tests/support/stored_value.h"
#include "tests/support/temp_dir.h"

// Handed to posix_spawn in spawn(), so the game binary runs with the environment of the test
// program.
extern char** environ;

namespace arcade {
namespace {

namespace fs = std::filesystem;

class Cabinet : public ::testing::Test {
protected:
  void SetUp() override {
    log::setEcho(false);
    log::clear();
    registry::resetGlobals();
    ASSERT_TRUE(temp.ok());
  }
  void TearDown() override {
    e.reset();
    log::setEcho(true);
  }
  // A new program run on the store in `dir`.
  void start(const std::string& scene) {
    e.reset();
    registry::resetGlobals();
    e = std::make_unique<Engine>(EngineOptions{ARCADE_SCENE_DIR, (dir / "prefs.db").string(), "", 1, 1280, 720, true});
    ASSERT_TRUE(e->loadBuildList());
    ASSERT_TRUE(e->loadNow(scene));
  }
  void seconds(float s) { e->runFrames(int(s * 60 + 0.5f)); }

  test::TempDir temp{"arcade-cabinet"};
  const fs::path& dir = temp.path;
  std::unique_ptr<Engine> e;
};

// The blinking INSERT COIN and its hint lie in a band over the ground, never over the fighter the
// run shows.
TEST_F(Cabinet, TheAttractOverlayCoversNoFighter) {
  start("title");
  e->runFrames(2);
  seconds(30.5f);
  ASSERT_TRUE(e->replaying());
  int looked = 0;
  for (int half = 0; half < 120; ++half) {
    seconds(0.5f);
    GameObject* fighter = e->find("Fighter");
    GameObject* cam = e->mainCamera();
    if (!e->replaying() || !fighter || !cam) continue;
    UiPointers pointers;  // lays the screen out and raises the picture over the stage's buttons, as the window does
    pointers.route(*e, 1280, 720);
    e->runFrames(1);
    pointers.route(*e, 1280, 720);
    const UiLayout& layout = pointers.layout();
    Vec2 at;
    if (!worldToScreen(*cam, fighter->position(), 1280, 720, at)) continue;
    ++looked;
    for (const char* name : {"AttractInsertCoin", "AttractHint"}) {
      GameObject* overlay = e->find(name);
      if (!overlay) continue;
      const ScreenRect r = layout.rect(*overlay);
      // The fighter stands about a hundred pixels tall about its position at 1280x720.
      const float y = 720 - at.y;
      EXPECT_FALSE(at.x > r.x && at.x < r.x + r.w && r.y < y + 60 && r.y + r.h > y - 100)
          << name << " covers the fighter in " << e->activeName() << " at " << at.x << "," << 720 - at.y;
    }
  }
  EXPECT_GT(looked, 20);
}

// The two calls to seconds() enclose the threshold: with the two frames run before them, 1772
// frames (29.5 s) are still idle and 1832 (30.5 s) are past it. What has to survive the replay is
// both the statics and the stored values.
TEST_F(Cabinet, AttractStartsAfterThirtyIdleSecondsAndTheFirstKeyReturnsToAnUntouchedTitle) {
  start("title");
  e->prefs().setInt("Coins", 7);
  e->prefs().setFloat("abc", 950);
  e->prefs().flush();
  InsertCoins::Coins = 7;
  pointsrecord::points = 950;
  e->runFrames(2);
  // Taken after two frames on the title, so that whatever the title itself writes on starting is
  // already in the snapshot and does not count as a trace of the replay.
  const auto store = e->prefs().all();
  seconds(29.5f);
  EXPECT_FALSE(e->replaying());
  seconds(1);
  ASSERT_TRUE(e->replaying());
  EXPECT_EQ(e->activeName(), "stage1");
  EXPECT_NE(e->find("AttractInsertCoin"), nullptr);
  seconds(10);  // the run plays: the fighter walks, coins are picked up on the replay's own store
  EXPECT_GT(e->find("Fighter")->position().x, 5);
  test::tapKey(*e, Key::D);
  EXPECT_FALSE(e->replaying());
  EXPECT_EQ(e->lastReplay().end, ReplayEnd::Interrupted);
  EXPECT_EQ(e->activeName(), "title");
  EXPECT_FALSE(attractmode::cycling);
  EXPECT_EQ(InsertCoins::Coins, 7);
  EXPECT_FLOAT_EQ(pointsrecord::points, 950);
  e->runFrames(2);
  // Compared in both directions: this loop finds keys the replay added, the size and the loop
  // after it find keys that were lost or changed.
  for (auto& [k, v] : e->prefs().all()) EXPECT_TRUE(store.count(k)) << k;
  EXPECT_EQ(e->prefs().all().size(), store.size());
  for (auto& [k, v] : store) {
    SCOPED_TRACE(k);
    ASSERT_TRUE(e->prefs().hasKey(k));
    EXPECT_EQ(e->prefs().all().at(k).i, v.i);
    EXPECT_EQ(e->prefs().all().at(k).s, v.s);
  }
  EXPECT_EQ(e->activeName(), "title");

  // A coin put in during a run ends it and still counts on the title.
  seconds(31);
  ASSERT_TRUE(e->replaying());
  // The same key press has two effects to check: it interrupts the replay, and the coin goes to
  // the player's own counter, 7 + 1 = 8, and is booked once.
  test::tapKey(*e, Key::C);
  e->runFrames(1);
  EXPECT_EQ(e->activeName(), "title");
  EXPECT_EQ(InsertCoins::Coins, 8);
  EXPECT_EQ(Bookkeeping::count(Bookkeeping::CoinsInserted), 1);
}

// Plays the stage1 script twice, once by hand on a separate engine and once through the attract
// mode, and compares the fighter's position after the same 900 frames. The two agree only if the
// replay starts from the same state and applies the script from its first frame.
TEST_F(Cabinet, ARunReplaysFrameForFrameAsTheInputOptionDoesAndTheTableShowsAfterIt) {
  // The run on its own, as `--input` plays it.
  Engine alone(EngineOptions{ARCADE_SCENE_DIR, "", "", 1, 1280, 720, true});
  ASSERT_TRUE(alone.loadBuildList());
  ASSERT_TRUE(alone.loadNow("stage1"));
  std::ifstream in(std::string(ARCADE_SCENE_DIR) + "/attract/stage1.txt");
  std::string text((std::istreambuf_iterator<char>(in)), {}), error;
  auto script = parseInputScript(text, "stage1.txt", nullptr, error);
  ASSERT_TRUE(script) << error;
  size_t cursor = 0;
  // 900 frames at a fixed step of 1/60 are 15 seconds of the stage. The input of a frame is
  // applied before that frame runs.
  for (int f = 0; f < 900; ++f) {
    applyScript(alone, *script, f, cursor);
    alone.frame(1.0 / 60);
  }
  // A copy, taken before start() resets the globals that both engines share; `alone` is not run
  // any further after this.
  const Vec3 expected = alone.find("Fighter")->position();

  start("title");
  pointsrecord::points = 5;  // the session's own fields are put aside during the run
  // 1800 frames of idling, and the one after them begins the run. The exact count matters here: a
  // frame more or less would shift the 900 frames compared below against those of `alone`.
  seconds(30);
  e->runFrames(1);  // the run begins
  ASSERT_TRUE(e->replaying());
  e->runFrames(900);
  const Vec3 got = e->find("Fighter")->position();
  EXPECT_FLOAT_EQ(got.x, expected.x);
  EXPECT_FLOAT_EQ(got.y, expected.y);
  // The run goes on to its end (its win, or earlier if the stage has changed since it was recorded);
  // the title shows the table, then the next run starts.
  for (int i = 0; i < 200 && e->replaying(); ++i) seconds(1);
  // Either ending is accepted, so a changed stage does not fail this test as long as the run ends
  // by itself and is not interrupted.
  EXPECT_TRUE(e->lastReplay().end == ReplayEnd::SceneLeft || e->lastReplay().end == ReplayEnd::TimeUp);
  EXPECT_EQ(e->activeName(), "title");
  EXPECT_FLOAT_EQ(pointsrecord::points, 5);
  e->runFrames(1);
  EXPECT_NE(e->find("HighScoreTable"), nullptr);
  EXPECT_EQ(e->find("MenuButton"), nullptr);
  // Long enough for the table to have had its time and the next run to have begun, which has moved
  // on from stage1 to stage2.
  seconds(8.5f);
  ASSERT_TRUE(e->replaying());
  EXPECT_EQ(e->activeName(), "stage2");
}

// An entry is three capital letters, one space and a score of zero or more with nothing after it.
// The eleven-digit score is well formed but too large for a 32-bit int, and must be refused rather
// than cut down.
TEST(HighScoreEntry, DamagedOrForeignTextIsNotAnEntry) {
  struct Case {
    const char* text;
    bool ok;
  };
  const Case cases[] = {{"ABC 1200", true}, {"ZZZ 0", true},   {"abc 1200", false}, {"AB 1200", false},
                        {"ABC -5", false},   {"ABC 12x", false}, {"ABC 99999999999", false}, {"", false},
                        {"ABC1200", false}};
  for (const Case& c : cases) EXPECT_EQ(HighScores::parse(c.text).has_value(), c.ok) << c.text;
}

TEST_F(Cabinet, AHighScoreIsEnteredStoredShownAfterARestartAndADamagedEntrySkipped) {
  start("title");
  // Nine scores from 100 to 900. Damaging one leaves eight that load, and the new 950 makes nine
  // again after the restart.
  for (int i = 1; i <= 9; ++i) HighScores::insert("AAA", 100 * i);
  e->prefs().setString(HighScores::key(4), "\x01garbage");  // one place damaged
  e->prefs().flush();
  EXPECT_EQ(HighScores::load().size(), 8u);
  EXPECT_TRUE(HighScores::qualifies(150));  // the table has room: the damaged place does not count

  // The initials scene takes the score from these statics, so they are set before the load is
  // requested. The request itself is carried out in the next frame.
  initialsentry::score = 950;
  initialsentry::after = 0;
  e->requestLoad("initials");
  e->runFrames(1);
  ASSERT_EQ(e->activeName(), "initials");
  e->runFrames(1);
  // Each letter starts at A. Up and Return give B; one step down from A wraps round to Z,
  // confirmed by touch; two steps up give C. Together they spell BZC.
  for (Key k : {Key::Up, Key::Return}) test::tapKey(*e, k);
  for (const char* button : {"LetterDown", "LetterOk"}) ASSERT_TRUE(e->press(e->find(button))) << button;  // by touch
  for (Key k : {Key::Up, Key::Up, Key::Return}) test::tapKey(*e, k);
  EXPECT_EQ(getText(e->find("EntryPrompt")), "BZC is number 1 in the table");
  seconds(3.5f);
  EXPECT_EQ(e->activeName(), "title");

  // Drops the engine and the statics, so the table checked below can only have come from the file.
  start("title");  // a new run on the same store
  auto table = HighScores::load();
  ASSERT_EQ(table.size(), 9u);
  EXPECT_EQ(table[0].initials, "BZC");
  EXPECT_EQ(table[0].score, 950);
  EXPECT_EQ(table[8].score, 100);
  // Set by hand in place of playing a whole run, since the title decides by this flag whether to
  // show the table.
  attractmode::cycling = true;  // back from a run: the table is on the title
  ASSERT_TRUE(e->loadNow("title"));
  e->runFrames(2);
  EXPECT_EQ(getText(e->find("HighScore1")), HighScores::line(1, {"BZC", 950}));
  // Nine entries in a table of ten places leave the last row with its empty text.
  EXPECT_EQ(getText(e->find("HighScore10")), HighScores::emptyLine(10));
}

TEST_F(Cabinet, OperatorKeysAndTheEarningsCounterOffOnACabinetOnLocation) {
  start("title");
  e->prefs().setInt("cabinet.operatorKeys", 0);
  e->prefs().setInt("cabinet.earningsShown", 0);
  // Loads the title again because it was already running when the settings were written.
  ASSERT_TRUE(e->loadNow("title"));
  e->runFrames(2);
  const float earned = cash::earnings;
  test::tapKey(*e, Key::B);
  EXPECT_FLOAT_EQ(cash::earnings, earned);
  EXPECT_EQ(getText(e->find("EarningsCounter")), "");
  EXPECT_EQ(e->find("EarningsCaption"), nullptr);

  ASSERT_TRUE(e->loadNow("stage1"));
  e->runFrames(2);
  // A score that can be told from zero, so that a key which changed or cleared it would be
  // noticed.
  pointsrecord::points = 300;
  for (Key k : {Key::E, Key::V, Key::O, Key::N}) test::tapKey(*e, k);
  e->runFrames(1);
  EXPECT_EQ(e->activeName(), "stage1");
  EXPECT_FLOAT_EQ(pointsrecord::points, 300);
  EXPECT_FLOAT_EQ(cash::earnings, earned);
}

TEST_F(Cabinet, CreditsOnAFreshInstallAndTheRefillFollowTheSettings) {
  // `fresh` and `refill` are the two settings, `stored` is the credit count already in the store,
  // with nullopt for an install that has none, and `coins` is what the menu must arrive at.
  struct Case {
    int fresh, refill;
    std::optional<int> stored;
    int coins;
  };
  // A stored count wins over the fresh credits even when it is zero: {5, 0, 0} stays at 0 and does
  // not become 5. A negative count reads as 0. With the refill on, a zero counter goes to 10,
  // whatever the fresh credits are.
  const Case cases[] = {
      {10, 1, std::nullopt, 10},  // as the game ships
      {3, 1, std::nullopt, 3},    {0, 1, std::nullopt, 10},  // an empty counter refills
      {0, 0, std::nullopt, 0},    {5, 0, 0, 0},              // on location, credits are bought
      {5, 0, -1, 0},              {5, 0, 12, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fresh << " " << c.refill << " " << c.stored.value_or(-99));
    start("title");
    // The cases share one store, and start() has already run the title on it, so everything is
    // cleared before the settings of this case go in. Otherwise a count left from earlier would
    // hide the fresh install.
    e->prefs().deleteAll();
    e->prefs().setInt("cabinet.freshCredits", c.fresh);
    e->prefs().setInt("cabinet.refill", c.refill);
    if (c.stored) e->prefs().setInt("Coins", *c.stored);
    ASSERT_TRUE(e->loadNow("menu"));
    e->runFrames(2);
    EXPECT_EQ(InsertCoins::Coins, c.coins);
  }
}

TEST_F(Cabinet, AFreePlayCabinetStartsAGameWithoutACoin) {
  start("title");
  e->prefs().setInt("cabinet.freePlay", 1);
  // The refill is off and the counter at zero, so no credit can turn up that would start the game
  // as a paid play.
  e->prefs().setInt("cabinet.refill", 0);
  e->prefs().setInt("Coins", 0);
  ASSERT_TRUE(e->loadNow("title"));
  e->runFrames(1);
  EXPECT_EQ(getText(e->find("CoinScreen")), "FREE PLAY - PRESS U");
  test::tapKey(*e, Key::U);
  e->runFrames(1);
  EXPECT_EQ(e->activeName(), "stage1");
  EXPECT_EQ(clickToContinue::freeplayon, clickToContinue::freePlay);
  EXPECT_EQ(InsertCoins::Coins, 0);
  EXPECT_EQ(Bookkeeping::count(Bookkeeping::FreePlays), 1);
  EXPECT_EQ(Bookkeeping::count(Bookkeeping::PaidPlays), 0);
}

TEST_F(Cabinet, TheServiceScreenChangesASettingAndResetsTheBooksOnlyWhenConfirmed) {
  start("title");
  Bookkeeping::add(Bookkeeping::CoinsInserted, 4);
  test::tapKey(*e, Key::F2);
  e->runFrames(1);
  ASSERT_EQ(e->activeName(), "service");
  EXPECT_EQ(getText(e->find("Book0")), "Coins inserted:  4");
  test::tapKey(*e, Key::Return);  // the first row: free play
  // The fallback of -1 would show if the row had written nothing.
  EXPECT_EQ(e->prefs().getInt("cabinet.freePlay", -1), 1);
  // The first press only arms the reset: the books still read 4 and the row's label asks for
  // confirmation. The second press clears them.
  ASSERT_TRUE(e->press(e->find("ServiceRow5")));
  e->runFrames(1);
  EXPECT_EQ(Bookkeeping::count(Bookkeeping::CoinsInserted), 4);
  EXPECT_NE(getText(e->find("ServiceRow5")).find("confirm"), std::string::npos);
  ASSERT_TRUE(e->press(e->find("ServiceRow5")));
  e->runFrames(1);
  EXPECT_EQ(Bookkeeping::count(Bookkeeping::CoinsInserted), 0);
  test::tapKey(*e, Key::Escape);
  e->runFrames(1);
  EXPECT_EQ(e->activeName(), "title");
}

// With the quit buttons hidden on the service screen, the menu and the pause scene offer no way to end
// the program; the service screen still has one. Off (the default), both quit buttons quit.
TEST_F(Cabinet, HiddenQuitButtonsLeaveOnlyTheServiceScreenToQuit) {
  start("title");
  EXPECT_EQ(e->prefs().getInt("cabinet.quitHidden", 0), 0);
  test::tapKey(*e, Key::F2);
  e->runFrames(1);
  ASSERT_EQ(e->activeName(), "service");
  EXPECT_NE(getText(e->find("ServiceRowQuitHidden")).find("Hide the quit buttons from players:  OFF"), std::string::npos);
  ASSERT_TRUE(e->press(e->find("ServiceRowQuitHidden")));
  e->runFrames(1);
  EXPECT_EQ(e->prefs().getInt("cabinet.quitHidden", 0), 1);
  EXPECT_NE(getText(e->find("ServiceRowQuitHidden")).find(":  ON"), std::string::npos);
  struct Case {
    bool hidden;
    const char* scene;
  };
  for (const Case c : {Case{true, "menu"}, Case{true, "bombmobile"}, Case{false, "menu"}, Case{false, "bombmobile"}}) {
    SCOPED_TRACE(std::string(c.scene) + (c.hidden ? ", hidden" : ", shown"));
    e->prefs().setInt("cabinet.quitHidden", c.hidden);
    start(c.scene);
    e->runFrames(2);
    GameObject* quit = e->findAny("QuitButton");
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->activeSelf(), !c.hidden);
    e->callMethod(*e->findAny(c.scene == std::string("menu") ? "MenuButtons" : "PauseMenu")->getByClass("menubuttons"), "quit",
                  std::nullopt);  // as a script's call would, past the hidden button
    EXPECT_EQ(e->quitRequested(), !c.hidden);
  }
  e->prefs().setInt("cabinet.quitHidden", 1);
  start("service");
  e->runFrames(1);
  EXPECT_EQ(getText(e->find("ServiceRowQuit")), "   Quit the game");
  ASSERT_TRUE(e->press(e->find("ServiceRowQuit")));
  EXPECT_TRUE(e->quitRequested());
}

// Runs the game binary; returns its exit status.
int spawn(const std::vector<std::string>& args, pid_t* running = nullptr, const std::string& out = "/dev/null") {
  // argv needs writable strings, so it points into this copy, which must stay alive and unchanged
  // until the process has been spawned. The list itself has to end with a null pointer.
  std::vector<std::string> a = args;
  std::vector<char*> argv;
  for (auto& s : a) argv.push_back(s.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  // Standard output (1) goes to `out`, created or emptied first, so a caller can read what the
  // game printed; standard error (2) is discarded.
  posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  // posix_spawn does not search PATH, so the first argument has to be a path to the binary. It
  // reports failure through its return value, which becomes -1 here.
  int rc = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  if (rc != 0) return -1;
  // With `running` given, the process is left to run and the caller has to wait for it; 0 then
  // only means that it was started.
  if (running) {
    *running = pid;
    return 0;
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // The status as waitpid delivers it, not the plain exit code: callers take it apart with
  // WIFEXITED and WEXITSTATUS.
  return status;
}

TEST_F(Cabinet, EveryBookkeepingFigureOfAScriptedSessionAlsoThroughAKill) {
  // The session without its "quit", killed once the cash-out is in the store.
  std::ifstream in(std::string(ARCADE_TEST_DIR) + "/core/cabinet/session.txt");
  std::ofstream endless(dir / "session.txt");
  for (std::string line; std::getline(in, line);)
    if (line.find("quit") == std::string::npos) endless << line << "\n";
  // Closed here so that the whole script is on disk before the game opens it.
  endless.close();
  pid_t pid = 0;
  ASSERT_EQ(spawn({ARCADE_BINARY, "--headless", "--scene-dir", ARCADE_SCENE_DIR, "--prefs", (dir / "prefs.db").string(),
                   "--config", (dir / "none.ini").string(), "--input", (dir / "session.txt").string()}, &pid), 0);
  bool cashedOut = false;
  // Looks into the store every 20 ms while the game runs, for at most 60 seconds. The steady clock
  // keeps that limit independent of changes to the system time.
  for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60); !cashedOut && std::chrono::steady_clock::now() < until;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    cashedOut = test::storedNumber(dir / "prefs.db", "books.cashOuts") == 1.0;
  }
  // SIGKILL cannot be caught, so the game has no chance to save on its way out: the figures below
  // must have been written while it played.
  kill(pid, SIGKILL);
  int status = 0;
  // The process has to be gone before start() opens the same store.
  waitpid(pid, &status, 0);
  ASSERT_TRUE(cashedOut);
  // Shows that the signal ended the game and that it had not already left by itself.
  EXPECT_TRUE(WIFSIGNALED(status));

  start("title");
  using B = Bookkeeping;
  struct Figure {
    B::Figure f;
    int n;
  };
  for (auto [f, n] : {Figure{B::CoinsInserted, 3}, {B::PaidPlays, 1}, {B::Continues, 1}, {B::FreePlays, 0},
                      {B::Adverts, 0}, {B::Chests, 0}, {B::Games, 1}, {B::CashOuts, 1}})
    EXPECT_EQ(B::count(f), n) << B::label(f);
  // The game ran from the paid play to the title: two tries of a one-second clock and their countdowns.
  EXPECT_GT(B::playSeconds(), 10);
  EXPECT_LT(B::playSeconds(), 20);
  // With a single game in the books, the average is the total.
  EXPECT_FLOAT_EQ(B::averageGameSeconds(), B::playSeconds());
  EXPECT_EQ(B::stageReachedMostOften(), 1);
  EXPECT_FLOAT_EQ(B::cashedOutTotal(), 100);
  // 0.01 + 100.1 - 100 leaves 0.11: what was cashed out is taken off the earnings. The tolerance
  // allows for float rounding in the sum.
  EXPECT_NEAR(B::earnings(), 0.01f + 10 * 10.01f - 100, 1e-3);
}

TEST_F(Cabinet, TheDemoPlaysTheRunsAndReportsEachStage) {
  fs::path out = dir / "demo.txt";
  int status = spawn({ARCADE_BINARY, "--demo", "--scene-dir", ARCADE_SCENE_DIR, "--prefs", (dir / "prefs.db").string(),
                      "--config", (dir / "none.ini").string()}, nullptr, out.string());
  // The exit code is meaningful only if the process ended by itself, so this is checked first.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::ifstream in(out);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  // One line for each of the three stages and a closing summary.
  ASSERT_EQ(lines.size(), 4u);
  // Each line: stage, result, score, frames, time (the recorded runs win today's stages).
  for (int s = 1; s <= 3; ++s) {
    const std::string& l = lines[size_t(s - 1)];
    // rfind with position 0 compares only the start of the line, so the text must be its prefix
    // and not merely occur in it.
    EXPECT_EQ(l.rfind("stage " + std::to_string(s) + "  ", 0), 0u) << l;
    EXPECT_NE(l.find(" score "), std::string::npos) << l;
    EXPECT_NE(l.find(" frames "), std::string::npos) << l;
    EXPECT_NE(l.find(" s"), std::string::npos) << l;
  }
  EXPECT_EQ(lines[3].rfind("demo: 3 stages played, ", 0), 0u) << lines[3];
}

}  // namespace
}  // namespace arcade
