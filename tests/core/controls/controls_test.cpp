// The player keys: the map refuses a key two actions of one screen would share (naming the other
// action) and the keys the game keeps for itself; a settings file moves actions at start, a clashing
// one keeps its default; a rebind is written into the file and read back by the next run; a rebound
// jump key plays stage 1 through to the cup, and the old key no longer jumps.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "core/controls/controls.h"
#include "platform/engine/engine.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/headless_run.h"
#include "tests/support/temp_dir.h"

namespace arcade {
namespace {

using controls::Action;

int idx(Action a) { return int(a); }

struct BindCase {
  Action action;
  Key key;
  bool taken;
  std::string why;  // what the refusal says
};

class KeyMap : public ::testing::TestWithParam<BindCase> {};

TEST_P(KeyMap, RefusesAKeyAnotherActionOfItsScreensOrTheGameHolds) {
  const BindCase& c = GetParam();
  test::freshRun();
  Engine e;
  std::string why;
  EXPECT_EQ(controls::rebind(c.action, c.key, why), c.taken);
  EXPECT_EQ(why, c.why);
  EXPECT_EQ(e.bindings().key(idx(c.action)), c.taken ? c.key : e.bindings().action(idx(c.action)).key);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyMap,
    ::testing::Values(
        BindCase{Action::Jump, Key::K, true, ""},
        BindCase{Action::Jump, Key::Space, true, ""},
        BindCase{Action::Jump, Key::A, false, "A is already taken by Walk left"},
        BindCase{Action::Jump, Key::F, false, "F is already taken by Player 2 left"},  // the duel reads both
        BindCase{Action::Jump, Key::S, true, ""},          // the race's turbo is never read on foot
        BindCase{Action::Fire, Key::S, false, "S is already taken by Turbo"},
        BindCase{Action::GearUp, Key::A, false, "A is already taken by Steer left"},
        BindCase{Action::Attack, Key::A, true, ""},
        BindCase{Action::Jump, Key::C, false, "C inserts a coin"},
        BindCase{Action::WalkLeft, Key::Escape, false, "Escape pauses and goes back"},
        BindCase{Action::P2Jump, Key::F2, false, "F2 opens the service screen"},
        BindCase{Action::Jump, Key::W, true, ""}));  // its own key

TEST(KeyMapTable, EveryDescribedKeyIsTheDefaultAndNoDefaultsClash) {
  test::freshRun();
  Engine e;
  const KeyBindings& map = e.bindings();
  ASSERT_EQ(map.count(), int(Action::Count));
  const std::pair<Action, Key> described[] = {
      {Action::WalkLeft, Key::A}, {Action::WalkRight, Key::D}, {Action::Jump, Key::W},   {Action::SteerLeft, Key::A},
      {Action::SteerRight, Key::D}, {Action::Fire, Key::W},    {Action::Turbo, Key::S},  {Action::GearUp, Key::W},
      {Action::GearDown, Key::S}, {Action::Attack, Key::W},    {Action::P2Left, Key::F}, {Action::P2Right, Key::H},
      {Action::P2Jump, Key::T}};
  for (auto [a, k] : described) EXPECT_EQ(map.key(idx(a)), k) << map.action(idx(a)).name;
  for (int i = 0; i < map.count(); ++i) EXPECT_FALSE(map.clash(i, map.key(i))) << map.action(i).name;
  EXPECT_TRUE(map.isDefault());
}

TEST(KeyMapTable, APadButtonFollowsTheActionsItsKeysStoodFor) {
  test::freshRun();
  Engine e;
  std::string why;
  ASSERT_TRUE(controls::rebind(Action::Jump, Key::K, why));
  // The pad's A pressed W and Return: it now also presses the jump's new key; W still fires and shifts up.
  EXPECT_EQ(e.bindings().following({Key::W, Key::Return}), (std::vector<Key>{Key::W, Key::Return, Key::K}));
  EXPECT_EQ(e.bindings().following({Key::S}), (std::vector<Key>{Key::S}));
}

TEST(KeyMapSettings, AFileMovesActionsAtStartAndAClashingOneKeepsItsDefault) {
  test::freshRun();
  test::TempDir dir;
  EngineOptions o;
  o.settingsPath = dir.file("settings.ini",
                            "keys.jump = K\n"
                            "keys.walk_left = J\n"     // J is the menu's: refused
                            "keys.p2_jump = Left\n"    // walk right takes Left below, and the duel reads both
                            "keys.fire = Banana\n"     // no such key
                            "keys.walk_right = Left\n"
                            "keys.steer_right = Left\n");  // another screen: both may
  Engine e(o);
  const KeyBindings& map = e.bindings();
  EXPECT_EQ(map.key(idx(Action::Jump)), Key::K);
  EXPECT_EQ(map.key(idx(Action::WalkLeft)), Key::A);
  EXPECT_EQ(map.key(idx(Action::P2Jump)), Key::T);
  EXPECT_EQ(map.key(idx(Action::Fire)), Key::W);
  EXPECT_EQ(map.key(idx(Action::WalkRight)), Key::Left);
  EXPECT_EQ(map.key(idx(Action::SteerRight)), Key::Left);
  std::string log;
  for (const auto& l : log::lines()) log += l.text + "\n";
  EXPECT_NE(log.find("keys.walk_left"), std::string::npos) << log;
  EXPECT_NE(log.find("keys.p2_jump"), std::string::npos) << log;
  EXPECT_NE(log.find("keys.fire = Banana"), std::string::npos) << log;
}

TEST(KeyMapSettings, ARebindIsWrittenKeepingTheFileAndReadBackByTheNextRun) {
  test::freshRun();
  test::TempDir dir;
  EngineOptions o;
  o.settingsPath = dir.file("settings.ini", "# my cabinet\nvolume.music = 40\n# keys\nkeys.jump = W\n");
  {
    Engine e(o);
    std::string why;
    ASSERT_TRUE(controls::rebind(Action::Jump, Key::Space, why));
    ASSERT_TRUE(controls::rebind(Action::P2Left, Key::G, why));
  }
  std::ifstream in(o.settingsPath);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("# my cabinet\nvolume.music = 40\n# keys\nkeys.jump = Space\n"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("keys.p2_left = G\n"), std::string::npos) << text.str();
  test::freshRun();
  Engine again(o);
  EXPECT_EQ(again.bindings().key(idx(Action::Jump)), Key::Space);
  EXPECT_EQ(again.bindings().key(idx(Action::P2Left)), Key::G);
  controls::restoreDefaults();
  EXPECT_TRUE(again.bindings().isDefault());
  test::freshRun();
  Engine third(o);
  EXPECT_TRUE(third.bindings().isDefault()) << "the restored defaults were written";
}

// The key hints of the screens name the keys the actions are on now.
TEST(KeyHints, NameTheKeysTheActionsAreOnNow) {
  test::freshRun();
  Engine e;
  const std::string stage = "D / A: walk    W: jump    R: restart    (or the buttons)";
  EXPECT_EQ(controls::describe(stage), stage) << "unchanged on the first keys";
  std::string why;
  ASSERT_TRUE(controls::rebind(Action::Jump, Key::Space, why));
  ASSERT_TRUE(controls::rebind(Action::WalkLeft, Key::Left, why));
  ASSERT_TRUE(controls::rebind(Action::SteerRight, Key::L, why));
  ASSERT_TRUE(controls::rebind(Action::Turbo, Key::K, why));
  ASSERT_TRUE(controls::rebind(Action::GearDown, Key::G, why));
  ASSERT_TRUE(controls::rebind(Action::P2Jump, Key::Y, why));
  const std::pair<std::string, std::string> cases[] = {
      {stage, "D / Left: walk    Space: jump    R: restart    (or the buttons)"},
      {"You keep running.  D: faster    A: slower    W: jump    R: restart",
       "You keep running.  D: faster    Left: slower    Space: jump    R: restart"},
      {"A / D: steer    W: fire    S (hold): turbo    blue strips: speed-up, oil: skid",
       "A / L: steer    W: fire    K (hold): turbo    blue strips: speed-up, oil: skid"},
      {"W / S: gear up / down    D / A: steer    R: restart", "W / G: gear up / down    L / A: steer    R: restart"},
      {"D / A: steer    W: jump    S (held): roll twice as fast", "D / Left: steer    Space: jump    S (held): roll twice as fast"},
      {"PLAYER 2 (red):  F / H walk    T jump    (or touch the bottom of the screen)",
       "PLAYER 2 (red):  F / H walk    Y jump    (or touch the bottom of the screen)"},
      {"Q: PLAYER 2 joins (red):  F / H walk    T jump    M hides player 2",
       "Q: PLAYER 2 joins (red):  F / H walk    Y jump    M hides player 2"},
      {"W: attack place 29   click or tap 200: attack place 22", "W: attack place 29   click or tap 200: attack place 22"},
      {"JUMP button: jump (again in the air too)", "JUMP button: jump (again in the air too)"},
  };
  for (const auto& [hint, now] : cases) EXPECT_EQ(controls::describe(hint), now);
}

TEST(KeyHints, AStageShowsItsHintOnTheKeysOfTheSettingsFile) {
  test::freshRun();
  test::TempDir dir;
  EngineOptions o = test::gameScenes();
  o.settingsPath = dir.file("settings.ini", "keys.jump = K\n");
  Engine e(o);
  ASSERT_TRUE(e.loadBuildList());
  ASSERT_TRUE(e.loadNow("stage1"));
  e.runFrames(2);
  EXPECT_EQ(getText(e.find("ControlsHint")), "D / A: walk    K: jump    R: restart    (or the buttons)");
}

// A recording replayed inside the session (the attract mode's demo) plays on the keys it was made
// with, the first ones; the player's keys come back when it ends.
TEST(KeyMapReplay, ARecordingPlaysOnTheFirstKeysAndThePlayersComeBack) {
  test::freshRun();
  test::TempDir dir;
  std::ofstream(dir.path / "run.txt") << "0 key_down W\n1 key_up W\n3 quit\n";
  EngineOptions o;
  o.sceneDir = dir.path.string();
  o.settingsPath = dir.file("settings.ini", "keys.jump = K\n");
  Engine e(o);
  e.setBuildList({"home", "play"});
  e.addScene("home", "{}");
  e.addScene("play", "{}");
  ASSERT_TRUE(e.loadNow("home"));
  ReplayRequest r;
  r.scene = "play";
  r.recording = "run.txt";
  ASSERT_TRUE(e.startReplay(r));
  e.runFrames(2);
  ASSERT_TRUE(e.replaying());
  EXPECT_TRUE(e.bindings().isDefault());
  for (int i = 0; i < 10 && e.replaying(); ++i) e.runFrames(1);
  ASSERT_FALSE(e.replaying());
  EXPECT_EQ(e.bindings().key(idx(Action::Jump)), Key::K);
}

// Stage 1's winning script with its jumps on another key, run with that key bound, reaches the cup;
// the same script on W, with the jump moved away from W, does not.
TEST(ReboundJump, WinsStage1AndTheOldKeyNoLongerJumps) {
  std::ifstream in(std::string(ARCADE_TEST_DIR) + "/stages/fighter/stage1_win.txt");
  std::stringstream script;
  script << in.rdbuf();
  const std::string onK = std::regex_replace(script.str(), std::regex(" W\n"), " K\n");
  ASSERT_NE(onK, script.str());
  test::HeadlessRun run;
  std::ofstream(run.dir / "none.ini") << "# the player's keys\nkeys.jump = K\n";
  const std::string rebound = (run.dir / "onK.txt").string(), old = (run.dir / "onW.txt").string();
  std::ofstream(rebound) << onK;
  std::ofstream(old) << script.str();

  test::Outcome won = run.play("2", rebound, 1500);
  ASSERT_EQ(won.code, 0);
  EXPECT_TRUE(test::HeadlessRun::played(won.dump, "GoalSound", "win")) << "the cup was not reached";
  ASSERT_EQ(won.dump["scene_loads"].size(), 2u) << won.dump["scene_loads"].dump();
  EXPECT_EQ(won.dump["scene_loads"][1]["index"], 3);

  test::Outcome lost = run.play("2", old, 1500);
  ASSERT_EQ(lost.code, 0);
  EXPECT_FALSE(test::HeadlessRun::played(lost.dump, "GoalSound", "win")) << "W still jumps";
}

}  // namespace
}  // namespace arcade
