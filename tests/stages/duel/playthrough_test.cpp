// Playthroughs of the two-player and mini-game scenes in the headless runner: each script plays its
// scene from the start to the scene it hands over to, driving both players where there are two.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/support/headless_run.h"

namespace arcade {
namespace {

namespace fs = std::filesystem;

struct Play {
  const char* script;  // under tests/stages/
  int scene;
  int frames;
  std::vector<int> loads;           // the build indices loaded, the starting scene first
  std::vector<std::string> states;  // animation states that must have played, as "Object state"
  std::vector<std::pair<std::string, float>> movers;  // players and their start x: each must get > 2 units away
  std::vector<std::string> sounds;  // clips that must have played, as "Object clip"
};

class DuelPlaythrough : public ::testing::TestWithParam<Play> {
protected:
  // The store carries over from one play to the next within a test, as on a cabinet.
  nlohmann::json play(int scene, const std::string& script, int frames) {
    test::Outcome r = run.play(std::to_string(scene), std::string(ARCADE_TEST_DIR) + "/stages/" + script, frames, true);
    EXPECT_EQ(r.code, 0) << script;
    return r.dump;
  }
  test::HeadlessRun run;
};

TEST_P(DuelPlaythrough, ScriptPlaysTheSceneThrough) {
  const Play& p = GetParam();
  nlohmann::json end = play(p.scene, p.script, p.frames);
  ASSERT_TRUE(end.is_object());
  std::vector<int> loads;
  for (auto& l : end["scene_loads"]) loads.push_back(l["index"]);
  EXPECT_EQ(loads, p.loads);
  for (const std::string& want : p.states) {
    bool found = false;
    for (auto& a : end["animations"]) found |= a["object"].get<std::string>() + " " + a["state"].get<std::string>() == want;
    EXPECT_TRUE(found) << want;
  }
  for (const std::string& want : p.sounds) {
    bool found = false;
    for (auto& a : end["sounds"]) found |= a["object"].get<std::string>() + " " + a["clip"].get<std::string>() == want;
    EXPECT_TRUE(found) << want;
  }
  // Positions are read in the frame before the hand-over, so the run is repeated up to there.
  if (!p.movers.empty()) {
    int handOver = end["scene_loads"].size() > 1 ? end["scene_loads"][1]["frame"].get<int>() : p.frames;
    nlohmann::json before = play(p.scene, p.script, handOver - 1);
    auto where = [](const nlohmann::json& dump, const std::string& name) {
      for (auto& o : dump["objects"])
        if (o["name"] == name) return o["position"][0].get<float>();
      return std::nanf("");
    };
    for (const auto& [who, startX] : p.movers)
      EXPECT_GT(std::abs(where(before, who) - startX), 2) << who << " did not play";
  }
}

INSTANTIATE_TEST_SUITE_P(Duel, DuelPlaythrough, ::testing::Values(
    Play{"duel/minigame1_win.txt", 14, 760, {14, 15}, {}, {{"Fighter", -11}, {"Fighter2", 11}}, {"SharedSounds key", "SharedSounds chest"}},
    Play{"duel/minigame2_win.txt", 15, 700, {15, 6}, {"Runner attack01"}, {{"Runner", -12}, {"Fighter2", -12}}, {}},
    Play{"minigames/minigame8_win.txt", 21, 3100, {21, 0}, {}, {{"Walker", -11}, {"Fighter2", -11}}, {"popup100 coin"}},
    Play{"minigames/bombscene3_win.txt", 24, 160, {24, 24}, {"GradeBoard perfect"}, {}, {}},
    Play{"minigames/arrowmobile_win.txt", 25, 100, {25, 25}, {"GradeBoard perfect"}, {}, {}},
    Play{"props/pressstart_win.txt", 29, 30, {29, 1}, {"DemoPlayer1 backleft"}, {}, {}}),
    [](const ::testing::TestParamInfo<Play>& i) { return "BuildIndex" + std::to_string(i.param.scene); });

// The player who opened the chest stands at it: its drawn model sways, its collider stays, so the
// chest opens once and its sound is heard once.
TEST(KeyAndChestDuel, TheChestOpensOnceWhileItsOpenerStandsThere) {
  test::HeadlessRun run;
  test::Outcome r = run.play("14", std::string(ARCADE_TEST_DIR) + "/stages/duel/minigame1_win.txt", 639);
  ASSERT_EQ(r.code, 0);
  int chests = 0;
  for (auto& s : r.dump["sounds"]) chests += s["object"] == "SharedSounds" && s["clip"] == "chest";
  EXPECT_EQ(chests, 1);
}

}  // namespace
}  // namespace arcade
