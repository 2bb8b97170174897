// The stages and mini-games whose rules let them be lost, played from their start twice: by an input
// script that plays them (the next scene of the chain follows, no heart lost) and left alone (their
// threat takes the three hearts and the countdown runs out onto the title, before the clock mark that
// would have won the stage).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "tests/support/headless_run.h"

namespace arcade {
namespace {

struct Scene {
  int index;
  const char* playScript;  // under tests/stages/
  int frames;              // enough for the win and its hand-over
  int next;                // the build index a win loads
  const char* threat = "Boulder";                 // the objects whose hits are counted (their "hit" sound)
  const char* idleScript = "minigames/idle.txt";  // left alone: no input, or only what sets the stage up
};

// 40 s: a loss and its 10-second countdown fit; a survived clock mark would load the next scene first
// (or, on the last mini-game, not yet have loaded the title).
constexpr int kIdleFrames = 2400;

class PlayedOrIdle : public ::testing::TestWithParam<Scene> {
protected:
  nlohmann::json play(const std::string& script, int frames) {
    test::Outcome r = run.play(std::to_string(GetParam().index), std::string(ARCADE_TEST_DIR) + "/stages/" + script, frames);
    EXPECT_EQ(r.code, 0) << script;
    return r.dump;
  }
  static std::vector<int> loads(const nlohmann::json& dump) {
    std::vector<int> in;
    for (auto& l : dump["scene_loads"]) in.push_back(l["index"]);
    return in;
  }
  // The threat's hits heard, each marked by its own "hit" sound (a hit that plays it twice counts once).
  static int hits(const nlohmann::json& dump) {
    std::set<std::pair<int, std::string>> heard;  // frame, object
    for (auto& s : dump["sounds"]) {
      const std::string object = s["object"];
      if (object.starts_with(GetParam().threat) && s["clip"] == "hit") heard.insert({s["frame"].get<int>(), object});
    }
    return int(heard.size());
  }
  test::HeadlessRun run;
};

TEST_P(PlayedOrIdle, PlayingWinsWithEveryHeart) {
  nlohmann::json d = play(GetParam().playScript, GetParam().frames);
  ASSERT_TRUE(d.is_object());
  EXPECT_EQ(loads(d), (std::vector<int>{GetParam().index, GetParam().next}));
  EXPECT_EQ(hits(d), 0);
  EXPECT_EQ(d["fields"]["hearts.health"], 3);
}

TEST_P(PlayedOrIdle, IdlingLosesEveryHeartBeforeTheClockMark) {
  nlohmann::json d = play(GetParam().idleScript, kIdleFrames);
  ASSERT_TRUE(d.is_object());
  EXPECT_EQ(loads(d), (std::vector<int>{GetParam().index, 0})) << "the countdown ran out onto the title";
  EXPECT_GE(hits(d), 3);
  EXPECT_LE(d["fields"]["hearts.health"].get<int>(), 0) << "lost, not won (the last mini-game's win also loads the title)";
}

INSTANTIATE_TEST_SUITE_P(MiniGames, PlayedOrIdle, ::testing::Values(
    Scene{8, "boss/stage7_jammed_win.txt", 3960, 9, "Bomb", "boss/stage7_jammed_idle.txt"},
    Scene{14, "duel/minigame1_win.txt", 760, 15},
    Scene{17, "runner/minigame4_win.txt", 2400, 18},
    Scene{18, "runner/minigame5_win.txt", 2400, 19},
    Scene{19, "vehicle/minigame6_win.txt", 2400, 20},
    Scene{21, "minigames/minigame8_win.txt", 3100, 0},
    Scene{26, "racing/racemobile_win.txt", 1860, 17}),
    [](const ::testing::TestParamInfo<Scene>& i) { return "BuildIndex" + std::to_string(i.param.index); });

// The touch runner runs by itself, so left alone it meets the first spikes again and again: its clock
// runs out with no finish, no time stored and no race.
TEST(RunnerLeftAlone, NeverReachesTheFinish) {
  test::HeadlessRun run;
  test::Outcome r = run.play("16", std::string(ARCADE_TEST_DIR) + "/stages/minigames/idle.txt", 6300);
  ASSERT_EQ(r.code, 0);
  EXPECT_EQ(r.dump["scene_loads"].size(), 1u);
  EXPECT_EQ(r.dump["fields"]["Timer5.timeLeft"], 0);
  EXPECT_FALSE(r.dump["prefs"].contains("abc"));
}

}  // namespace
}  // namespace arcade
