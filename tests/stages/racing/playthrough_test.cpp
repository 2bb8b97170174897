// Playthroughs of the two races in the headless runner: the keyboard race won at the finish line (the
// prize car destroyed on the way) and lost on time after a skid, and the touch race won by touches and
// on-screen buttons alone.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/headless_run.h"

namespace arcade {
namespace {

using test::HeadlessRun;
using test::Outcome;

std::string script(const std::string& name) { return std::string(ARCADE_TEST_DIR) + "/stages/racing/" + name; }

int count(const nlohmann::json& list, const std::string& key, const std::string& object, const std::string& value) {
  int n = 0;
  for (auto& e : list) n += e["object"] == object && e[key] == value;
  return n;
}

bool exists(const nlohmann::json& dump, const std::string& name) {
  for (auto& o : dump["objects"])
    if (o["name"] == name) return true;
  return false;
}

TEST(RacePlaythrough, KeyboardRaceIsWonAtTheFinishLineAndLoadsTheNextStage) {
  HeadlessRun run;
  Outcome r = run.play("7", script("stage6_win.txt"), 2300);
  ASSERT_EQ(r.code, 0);
  const auto& loads = r.dump["scene_loads"];
  ASSERT_EQ(loads.size(), 2u) << loads.dump();
  EXPECT_EQ(loads[1]["index"], 8);
  EXPECT_TRUE(HeadlessRun::played(r.dump, "GoalSound", "win"));
  EXPECT_EQ(r.dump["prefs"]["LevelPassed"]["value"], 5);
  EXPECT_EQ(count(r.dump["animations"], "state", "PlayerCar", "hit"), 0) << "the script steers around the oil";
  EXPECT_GT(r.dump["fields"]["highscores.highscore"].get<float>(), 1000) << "coins and the time bonus";
  EXPECT_LE(r.dump["fields"]["carenemy4.health"].get<float>(), 0);
  // Just past the finish line: the gold car was destroyed on the way and its prize sits in a slot.
  r = run.play("7", script("stage6_win.txt"), 1900);
  EXPECT_EQ(r.dump["scene_loads"].size(), 1u);
  EXPECT_TRUE(exists(r.dump, "itemButton"));
  EXPECT_FALSE(exists(r.dump, "Prize"));
  EXPECT_GE(count(r.dump["sounds"], "clip", "explosion", "explosion"), 2);
}

TEST(RacePlaythrough, KeyboardRaceSkiddingOnTheOilIsLostOnTime) {
  HeadlessRun run;
  Outcome r = run.play("7", script("stage6_lose.txt"), 4400);
  ASSERT_EQ(r.code, 0);
  const auto& loads = r.dump["scene_loads"];
  ASSERT_EQ(loads.size(), 2u) << loads.dump();
  EXPECT_EQ(loads[1]["index"], 0);
  EXPECT_GT(loads[1]["frame"].get<int>(), (60 + 10 + 1) * 60 - 60);  // the clock, the countdown, GAME OVER
  EXPECT_FALSE(HeadlessRun::played(r.dump, "GoalSound", "win"));
  EXPECT_FALSE(r.dump["prefs"].contains("LevelPassed"));
  EXPECT_GE(count(r.dump["animations"], "state", "PlayerCar", "hit"), 1);
}

TEST(RacePlaythrough, TouchRaceIsWonByTouchesAndButtonsOnly) {
  std::ifstream in(script("racemobile_win.txt"));
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line.substr(0, line.find('#')));
    std::string frame, event;
    if (words >> frame >> event) {
      EXPECT_TRUE(event.starts_with("touch_") || event == "press") << line;
    }
  }
  HeadlessRun run;
  Outcome r = run.play("racemobile", script("racemobile_win.txt"), 2000);
  ASSERT_EQ(r.code, 0);
  const auto& loads = r.dump["scene_loads"];
  ASSERT_EQ(loads.size(), 2u) << loads.dump();
  EXPECT_EQ(loads[0]["name"], "racemobile");
  // The touch runner's finish leads here; a win goes on to the next mini-game, never to a demo.
  EXPECT_EQ(loads[1]["name"], "minigame4");
  EXPECT_TRUE(HeadlessRun::played(r.dump, "GoalSound", "win"));
  EXPECT_EQ(count(r.dump["animations"], "state", "PlayerCar", "hit"), 0);
  EXPECT_LE(r.dump["fields"]["carenemy4.health"].get<float>(), 0);
}

}  // namespace
}  // namespace arcade
