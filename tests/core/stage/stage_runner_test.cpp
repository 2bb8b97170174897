// The stage end to end in the headless runner: the clock runs out, the continue countdown opens,
// and the stage is either lost to the title scene or replayed for a coin.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/support/temp_dir.h"

namespace arcade {
namespace {

namespace fs = std::filesystem;

class StageRunner : public ::testing::Test {
protected:
  void SetUp() override {
    // The fixture build list, with the real stage HUD beside it.
    fs::copy(fs::path(ARCADE_TEST_DIR) / "core" / "scenes", dir / "scenes", fs::copy_options::recursive);
    fs::copy(fs::path(ARCADE_SCENE_DIR) / "parts", dir / "scenes" / "parts", fs::copy_options::recursive);
  }

  nlohmann::json run(const std::string& script, int frames) {
    std::ofstream(dir / "in.txt") << script;
    std::string cmd = std::string(ARCADE_BINARY) + " --headless --scene 2 --frames " + std::to_string(frames) +
                      " --scene-dir " + (dir / "scenes").string() + " --prefs " + (dir / "prefs.db").string() +
                      " --config " + (dir / "none.ini").string() + " --input " + (dir / "in.txt").string() +
                      " --dump " + (dir / "dump.json").string() + " 2>" + (dir / "err.txt").string();
    int status = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << std::ifstream(dir / "err.txt").rdbuf();
    std::ifstream in(dir / "dump.json");
    return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
  }

  static std::vector<int> loadedIndices(const nlohmann::json& dump) {
    std::vector<int> out;
    for (auto& l : dump["scene_loads"]) out.push_back(l["index"]);
    return out;
  }

  test::TempDir temp{"arcade-stage"};
  fs::path dir = temp.path;
};

TEST_F(StageRunner, LeftAloneTheClockRunsOutAndTheCountdownEndsOnTheTitle) {
  nlohmann::json d = run("", 4500);
  ASSERT_TRUE(d.is_object());
  EXPECT_EQ(loadedIndices(d), (std::vector<int>{2, 0}));
  // 60 s on the clock, 10 s of countdown, 1 s of game over.
  int lostAt = d["scene_loads"][1]["frame"];
  EXPECT_NEAR(lostAt, 71 * 60, 3);
  EXPECT_EQ(d["scene"]["index"], 0);
  EXPECT_EQ(d["fields"]["Timermobile.timeLeft"], 1);
  EXPECT_EQ(d["fields"]["hearts.health"], 3);
}

TEST_F(StageRunner, ACoinOnTheContinueButtonReplaysTheStage) {
  nlohmann::json d = run(
      "0 set InsertCoins.Coins 5\n"
      "0 set clickToContinue.freeplayon 0\n"
      "# the clock runs out at 60 s; the countdown panel is up\n"
      "3900 press ContinueButton\n",
      4500);
  ASSERT_TRUE(d.is_object());
  ASSERT_EQ(loadedIndices(d), (std::vector<int>{2, 2}));
  EXPECT_EQ(d["scene_loads"][1]["frame"], 3900);
  EXPECT_EQ(d["fields"]["InsertCoins.Coins"], 4);
  EXPECT_EQ(d["scene"]["index"], 2);
  EXPECT_EQ(d["fields"]["Timermobile.timeLeft"], 60 - (4500 - 3901) / 60);
}

}  // namespace
}  // namespace arcade
