// Playthroughs of the fighter stages in the headless runner: each stage's input script wins it from
// its start (the goal reached, the progress stored, the next stage loaded), and a stage lost on its
// hazards ends on the title scene through the continue countdown.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "tests/support/headless_run.h"

namespace arcade {
namespace {

namespace fs = std::filesystem;

using test::Outcome;

class FighterPlaythrough : public ::testing::Test {
protected:
  // A bare name is a fighter script; "room/name" is another stage room's; an absolute path is used as it is.
  static std::string scriptPath(const std::string& script) {
    if (script.starts_with('/')) return script;
    const std::string dir = std::string(ARCADE_TEST_DIR) + "/stages/";
    return script.find('/') == std::string::npos ? dir + "fighter/" + script : dir + script;
  }
  Outcome play(int scene, const std::string& script, int frames) {
    return run.play(std::to_string(scene), scriptPath(script), frames);
  }
  static int hits(const nlohmann::json& dump, int fromFrame = 0, int toFrame = 1 << 30) {
    int n = 0;
    for (auto& a : dump["animations"])
      n += a["object"] == "Fighter" && a["state"] == "damage" && a["frame"] >= fromFrame && a["frame"] <= toFrame;
    return n;
  }
  static bool played(const nlohmann::json& dump, const std::string& object, const std::string& clip) {
    return test::HeadlessRun::played(dump, object, clip);
  }
  static bool logged(const nlohmann::json& dump, const std::string& line) {
    return test::HeadlessRun::logged(dump, line);
  }
  test::HeadlessRun run;
  const fs::path& dir = run.dir;
};

struct Win {
  const char* script;
  int scene;
  int frames;
  int progress;      // "LevelPassed" afterwards, 0: none written
  bool goalTrigger;  // won at a goal (otherwise by the clock)
  bool bonus;        // the script takes the gold bonus gate
};

class FighterStageWin : public FighterPlaythrough, public ::testing::WithParamInterface<Win> {};

TEST_P(FighterStageWin, ScriptWinsTheStageFromItsStart) {
  const Win& w = GetParam();
  Outcome r = play(w.scene, w.script, w.frames);
  ASSERT_EQ(r.code, 0);
  ASSERT_TRUE(r.dump.is_object());
  if (w.goalTrigger) {
    EXPECT_TRUE(played(r.dump, "GoalSound", "win")) << "the goal was not reached";
  }
  if (w.progress) {
    EXPECT_EQ(r.dump["prefs"]["LevelPassed"]["value"], w.progress);
  } else {
    EXPECT_FALSE(r.dump["prefs"].contains("LevelPassed"));
  }
  const auto& loads = r.dump["scene_loads"];
  ASSERT_EQ(loads.size(), 2u) << loads.dump();
  EXPECT_EQ(loads[0]["index"], w.scene);
  EXPECT_EQ(loads[1]["index"], w.scene + 1);
  EXPECT_EQ(logged(r.dump, "perfect"), w.bonus) << "the gold bonus gate";
  EXPECT_GT(r.dump["fields"]["highscores.highscore"].get<float>(), 500);
  EXPECT_EQ(hits(r.dump), 0);
}

INSTANTIATE_TEST_SUITE_P(Fighter, FighterStageWin, ::testing::Values(
    Win{"stage1_win.txt", 2, 1500, 1, true, true},
    Win{"stage2_win.txt", 3, 1660, 2, true, true},
    Win{"stage3_win.txt", 4, 1200, 3, true, true}),
    [](const ::testing::TestParamInfo<Win>& i) { return "BuildIndex" + std::to_string(i.param.scene); });

// A clean run (no heart lost, every coin, no dawdling) is worth four or five stars on every fighter stage,
// and the fighter, with the camera it carries, stays at the goal while the stars light up.
struct CleanRun {
  const char* script;
  int scene;
  int winFrame;  // about when the script reaches the goal
  int stars;     // what the script earns
};

class FighterCleanRun : public FighterPlaythrough, public ::testing::WithParamInterface<CleanRun> {
protected:
  static int litStars(const nlohmann::json& dump) {
    int n = 0;
    for (auto& o : dump["objects"]) {
      const std::string name = o["name"];
      n += name.size() == 5 && name.starts_with("Star");  // Star1..Star5, not their slots
    }
    return n;
  }
  static int coinsLeft(const nlohmann::json& dump) {
    int n = 0;
    for (auto& o : dump["objects"])
      for (auto& c : o["components"]) n += c == "universalscore";
    return n;
  }
  static nlohmann::json position(const nlohmann::json& dump, const std::string& name) {
    for (auto& o : dump["objects"])
      if (o["name"] == name) return o["position"];
    return nullptr;
  }
};

TEST_P(FighterCleanRun, EarnsFourOrFiveStarsAndHoldsAtTheGoal) {
  const CleanRun& c = GetParam();
  // Shortly after the win, and again just before the next stage loads (5 s after it).
  Outcome early = play(c.scene, c.script, c.winFrame + 30);
  Outcome late = play(c.scene, c.script, c.winFrame + 260);
  ASSERT_EQ(late.code, 0);
  ASSERT_EQ(late.dump["scene_loads"].size(), 1u) << "the stage ended before its stars were counted";
  EXPECT_TRUE(played(early.dump, "GoalSound", "win")) << "the goal was not reached by frame " << c.winFrame;
  EXPECT_EQ(hits(late.dump), 0);
  EXPECT_EQ(late.dump["fields"]["hearts.health"], 3);
  EXPECT_EQ(coinsLeft(late.dump), 0) << "a coin was left behind";
  EXPECT_EQ(litStars(late.dump), c.stars);
  EXPECT_GE(litStars(late.dump), 4);
  // The goal is entered once: one time bonus, a "+22" every 0.12 s (a fighter swaying in and out of the
  // goal would start one bonus per entry and drain the clock faster).
  int popups = 0;
  for (auto& o : late.dump["objects"]) popups += o["name"] == "popup22";
  EXPECT_LE(popups, 260 / 7 + 1);
  for (const char* held : {"Fighter", "Main Camera"}) {
    nlohmann::json a = position(early.dump, held), b = position(late.dump, held);
    ASSERT_TRUE(a.is_array() && b.is_array()) << held;
    EXPECT_NEAR(a[0].get<float>(), b[0].get<float>(), 0.1f) << held << " moved on after the goal";
  }
}

INSTANTIATE_TEST_SUITE_P(Fighter, FighterCleanRun, ::testing::Values(
    CleanRun{"stage1_win.txt", 2, 1165, 5},   // D held all the way
    CleanRun{"stage2_win.txt", 3, 1325, 5},   // at the runner's own pace, D only over the wide pit; three +5 s clocks
    CleanRun{"stage3_win.txt", 4, 875, 5}),   // the treadmill sets the pace; the +5 s clock is taken
    [](const ::testing::TestParamInfo<CleanRun>& i) { return "BuildIndex" + std::to_string(i.param.scene); });

// The finish keeps the lowest clock a fighter ever reached it with ("abc"): the clock on arrival, not
// the clock the time bonus drains afterwards while the fighter stands in the goal.
TEST_F(FighterPlaythrough, TheFinishStoresTheClockOnArrival) {
  std::ifstream win(scriptPath("stage1_win.txt"));
  std::ofstream script(dir / "stage1_record.txt");
  script << win.rdbuf() << "1 set timer8.highscore 99\n";
  script.close();
  Outcome r = play(2, (dir / "stage1_record.txt").string(), 1165 + 200);
  ASSERT_EQ(r.code, 0);
  ASSERT_TRUE(r.dump["prefs"].contains("abc")) << "the finish stored nothing";
  EXPECT_GE(r.dump["prefs"]["abc"]["value"].get<int>(), 40);
}

TEST_F(FighterPlaythrough, ThreeHeartsLostOnHazardsEndOnTheTitleThroughTheCountdown) {
  Outcome r = play(2, "stage1_lose.txt", 1700);
  ASSERT_EQ(r.code, 0);
  const auto& loads = r.dump["scene_loads"];
  ASSERT_EQ(loads.size(), 2u) << loads.dump();
  EXPECT_EQ(loads[1]["index"], 0);
  // Three hits of 1.8 s each, then the 10 s countdown and 1 s of GAME OVER.
  EXPECT_GT(loads[1]["frame"].get<int>(), (3 * 2 + 10 + 1) * 60);
  EXPECT_EQ(r.dump["fields"]["hearts.health"], -1);
  EXPECT_FALSE(r.dump["prefs"].contains("LevelPassed"));
  EXPECT_EQ(hits(r.dump), 3);
}

// The stage scripts one after another (build index 7 is the keyboard race): each starts in the frame
// after the previous stage handed over, and the keys still held at a hand-over are let go.
TEST_F(FighterPlaythrough, TheWholeChainFromStageOneReachesBuildIndexEleven) {
  const std::vector<std::string> scripts = {"stage1_win.txt", "stage2_win.txt", "stage3_win.txt",
                                            "vehicle/stage4_win.txt", "boss/stage5_win.txt", "racing/stage6_win.txt",
                                            "boss/stage7_win.txt", "battle/stage8_win.txt", "obstacles/stage9_win.txt"};
  std::multimap<int, std::string> chain;
  int offset = 0;
  for (size_t i = 0; i < scripts.size(); ++i) {
    Outcome alone = play(int(i) + 2, scripts[i], 4000);  // the helicopter stage lasts 65 s
    ASSERT_GE(alone.dump["scene_loads"].size(), 2u) << scripts[i];
    ASSERT_EQ(alone.dump["scene_loads"][1]["index"], int(i) + 3) << scripts[i];
    int handOver = alone.dump["scene_loads"][1]["frame"];
    std::ifstream in(scriptPath(scripts[i]));
    std::set<std::string> held;
    for (std::string line; std::getline(in, line);) {
      line = line.substr(0, line.find('#'));
      std::istringstream words(line);
      int frame;
      std::string event, key;
      if (!(words >> frame >> event) || frame > handOver) continue;
      std::getline(words, key);
      chain.emplace(offset + frame, event + key);
      key = key.empty() ? key : key.substr(1);
      if (event == "key_down") held.insert(key);
      if (event == "key_up") held.erase(key);
    }
    offset += handOver + 1;
    for (auto& k : held) chain.emplace(offset, "key_up " + k);
  }
  std::ofstream out(dir / "chain.txt");
  for (auto& [frame, event] : chain) out << frame << " " << event << "\n";
  out.close();

  Outcome r = play(2, (dir / "chain.txt").string(), offset + 10);
  ASSERT_EQ(r.code, 0);
  const auto& loads = r.dump["scene_loads"];
  ASSERT_EQ(loads.size(), 10u) << loads.dump();
  for (size_t i = 0; i < loads.size(); ++i) EXPECT_EQ(loads[i]["index"], int(i) + 2);
  EXPECT_EQ(r.dump["prefs"]["LevelPassed"]["value"], 6);
  EXPECT_EQ(hits(r.dump), 0);
}

}  // namespace
}  // namespace arcade
