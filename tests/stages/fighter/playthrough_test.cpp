// Playthroughs of the fighter stages in the headless runner: each stage's input script wins it from
// its start (the goal reached, the progress stored, the next stage loaded), and a stage lost on its
// hazards ends on the title scene through the continue countdown.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace arcade {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  int code = -1;
  nlohmann::json dump;
};

class FighterPlaythrough : public ::testing::Test {
protected:
  void SetUp() override {
    char tmpl[] = "/tmp/arcade-fighter-XXXXXX";
    dir = mkdtemp(tmpl);
  }
  void TearDown() override { fs::remove_all(dir); }

  static std::string scriptPath(const std::string& script) {
    return script.find('/') == std::string::npos ? std::string(ARCADE_TEST_DIR) + "/stages/fighter/" + script : script;
  }
  Outcome play(int scene, const std::string& script, int frames) {
    fs::remove(dir / "prefs.db");
    std::string cmd = std::string(ARCADE_BINARY) + " --headless --scene-dir " + ARCADE_SCENE_DIR + " --scene " +
                      std::to_string(scene) + " --frames " + std::to_string(frames) + " --input " + scriptPath(script) +
                      " --prefs " + (dir / "prefs.db").string() + " --config " +
                      (dir / "none.ini").string() + " --dump " + (dir / "dump.json").string() + " 2>" +
                      (dir / "err.txt").string();
    int status = std::system(cmd.c_str());
    Outcome r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(dir / "dump.json");
    if (in) r.dump = nlohmann::json::parse(in, nullptr, false);
    return r;
  }
  static int hits(const nlohmann::json& dump, int fromFrame = 0, int toFrame = 1 << 30) {
    int n = 0;
    for (auto& a : dump["animations"])
      n += a["object"] == "Fighter" && a["state"] == "damage" && a["frame"] >= fromFrame && a["frame"] <= toFrame;
    return n;
  }
  static bool played(const nlohmann::json& dump, const std::string& object, const std::string& clip) {
    for (auto& s : dump["sounds"])
      if (s["object"] == object && s["clip"] == clip) return true;
    return false;
  }
  static bool logged(const nlohmann::json& dump, const std::string& line) {
    for (auto& l : dump["log"])
      if (l["text"] == line) return true;
    return false;
  }
  fs::path dir;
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
    Win{"stage1_win.txt", 2, 2300, 1, true, true},
    Win{"stage2_win.txt", 3, 2000, 2, true, true},
    Win{"stage3_win.txt", 4, 2700, 3, true, true},
    Win{"stage4_win.txt", 5, 2800, 4, true, true},
    Win{"stage5_win.txt", 6, 2320, 4, true, true},
    Win{"stage6_win.txt", 7, 2700, 5, true, true},
    Win{"stage7_win.txt", 8, 2660, 4, true, true},
    Win{"stage8_win.txt", 9, 2740, 0, false, true},
    Win{"stage9_win.txt", 10, 2680, 6, true, true}),
    [](const ::testing::TestParamInfo<Win>& i) { return "BuildIndex" + std::to_string(i.param.scene); });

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

// The stage scripts one after another: each starts in the frame after the previous stage handed over,
// and the keys still held at a hand-over are let go.
TEST_F(FighterPlaythrough, TheWholeChainFromStageOneReachesBuildIndexEleven) {
  const std::vector<std::string> scripts = {"stage1_win.txt", "stage2_win.txt", "stage3_win.txt", "stage4_win.txt",
                                            "stage5_win.txt", "stage6_win.txt", "stage7_win.txt", "stage8_win.txt",
                                            "stage9_win.txt"};
  std::multimap<int, std::string> chain;
  int offset = 0;
  for (size_t i = 0; i < scripts.size(); ++i) {
    Outcome alone = play(int(i) + 2, scripts[i], 3000);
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
