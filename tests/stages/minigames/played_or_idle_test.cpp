// The stages and mini-games whose rules let them be lost, played from their start twice: by an input
// script that plays them (the next scene of the chain follows, no heart lost) and left alone (their
// threat takes the three hearts, or the clock runs out, and the countdown runs out onto the title,
// before the clock mark or the goal that would have won the stage). The exceptions, won at their clock
// mark by their rules alone, are not here: the troop battle (9), the two-player race (15, player 2's
// clock) and the turret range (20); the timing games are neither won nor lost.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "tests/support/headless_run.h"

namespace arcade {
namespace {

// 40 s: a loss and its 10-second countdown fit; a survived clock mark would load the next scene first
// (or, on the last mini-game, not yet have loaded the title).
constexpr int kIdleFrames = 2400;
// 72 s: the whole 60-second clock, then the countdown.
constexpr int kClockFrames = 4320;

struct Scene {
  int index;
  const char* playScript;  // under tests/stages/
  int frames;              // enough for the win and its hand-over
  int next;                // the build index a win loads
  const char* threat = "Boulder";                 // the objects whose hits are counted (their "hit" sound);
                                                  // null: the stage's own hazards, not counted here
  const char* idleScript = "minigames/idle.txt";  // left alone: no input, or only what sets the stage up
  int idleFrames = kIdleFrames;                   // enough for the loss and its countdown
  bool byClock = false;                           // left alone, the clock runs out with every heart kept
};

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
    if (!GetParam().threat) return -1;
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
  if (GetParam().threat) {
    EXPECT_EQ(hits(d), 0);
  }
  EXPECT_EQ(d["fields"]["hearts.health"], 3);
}

TEST_P(PlayedOrIdle, IdlingLosesEveryHeartBeforeTheClockMark) {
  nlohmann::json d = play(GetParam().idleScript, GetParam().idleFrames);
  ASSERT_TRUE(d.is_object());
  EXPECT_EQ(loads(d), (std::vector<int>{GetParam().index, 0})) << "the countdown ran out onto the title";
  if (GetParam().threat) {
    EXPECT_GE(hits(d), 3);
  }
  if (GetParam().byClock) {
    EXPECT_EQ(d["fields"]["hearts.health"], 3);
    EXPECT_LE(d["fields"]["Timermobile.timeLeft"].get<float>(), 1) << "the clock ran out";
  } else {
    EXPECT_LE(d["fields"]["hearts.health"].get<int>(), 0) << "lost, not won (the last mini-game's win also loads the title)";
  }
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

// The chain: each stage's own hazards (or its clock, where only the way to the goal is the threat)
// stop a player who does nothing.
INSTANTIATE_TEST_SUITE_P(Chain, PlayedOrIdle, ::testing::Values(
    Scene{2, "fighter/stage1_win.txt", 1500, 3, nullptr, "minigames/idle.txt", kClockFrames, true},
    Scene{3, "fighter/stage2_win.txt", 1660, 4, nullptr},
    Scene{4, "fighter/stage3_win.txt", 1200, 5, nullptr},
    Scene{5, "vehicle/stage4_win.txt", 900, 6, nullptr, "minigames/idle.txt", 2820},
    Scene{6, "boss/stage5_win.txt", 3340, 7, nullptr},
    Scene{7, "racing/stage6_win.txt", 2080, 8, nullptr, "minigames/idle.txt", kClockFrames, true},
    Scene{8, "boss/stage7_win.txt", 3940, 9, "Helicopter", "minigames/idle.txt", 3150},
    Scene{10, "obstacles/stage9_win.txt", 1080, 11, nullptr, "minigames/idle.txt", 2460}),
    [](const ::testing::TestParamInfo<Scene>& i) { return "BuildIndex" + std::to_string(i.param.index); });

// The exceptions say on screen what decides them, and left alone they go on as their rules say: the
// troop battle and the turret range are won at their clock mark, the two-player race by player 2's
// clock; a timing game only starts its next round.
struct Exception {
  int index;
  const char* label;
  const char* rule;  // a part of the label's text
  int frames;        // left alone this long
  int next;          // the scene loaded by then
};

class ExceptionLeftAlone : public ::testing::TestWithParam<Exception> {};

TEST_P(ExceptionLeftAlone, ShowsItsRuleAndGoesOnByIt) {
  test::HeadlessRun run;
  const Exception& x = GetParam();
  test::Outcome shown = run.play(std::to_string(x.index), std::string(ARCADE_TEST_DIR) + "/stages/minigames/idle.txt", 30);
  ASSERT_EQ(shown.code, 0);
  EXPECT_NE(shown.dump["texts"].value(x.label, std::string()).find(x.rule), std::string::npos)
      << x.label << " reads \"" << shown.dump["texts"].value(x.label, std::string()) << "\"";
  if (x.frames == 0) return;  // a timing game: no grade, no next round
  test::Outcome left = run.play(std::to_string(x.index), std::string(ARCADE_TEST_DIR) + "/stages/minigames/idle.txt", x.frames);
  ASSERT_EQ(left.code, 0);
  ASSERT_GE(left.dump["scene_loads"].size(), 2u);
  EXPECT_EQ(left.dump["scene_loads"][1]["index"], x.next);
}

INSTANTIATE_TEST_SUITE_P(Exceptions, ExceptionLeftAlone, ::testing::Values(
    Exception{9, "SurviveHint", "Survive until the clock shows 25", 2460, 10},
    Exception{15, "GoalHint", "player 2, last until the clock reads 10", 3120, 16},
    Exception{20, "SurviveSign", "Watch the turret until the clock shows 25", 2220, 21},
    Exception{24, "RuleHint", "every grade starts the next one", 0, 0},
    Exception{25, "RuleHint", "every grade starts the next one", 0, 0}),
    [](const ::testing::TestParamInfo<Exception>& i) { return "BuildIndex" + std::to_string(i.param.index); });

// The runners run by themselves, so left alone they meet the first spikes again and again: the clock
// runs out with no finish, no time stored and no race (the touch runner 16, the keyboard runner 22).
TEST(RunnerLeftAlone, NeverReachesTheFinish) {
  for (const char* scene : {"16", "22"}) {
    test::HeadlessRun run;
    test::Outcome r = run.play(scene, std::string(ARCADE_TEST_DIR) + "/stages/minigames/idle.txt", 6300);
    ASSERT_EQ(r.code, 0) << scene;
    EXPECT_EQ(r.dump["scene_loads"].size(), 1u) << scene;
    EXPECT_EQ(r.dump["fields"]["Timer5.timeLeft"], 0) << scene;
    EXPECT_FALSE(r.dump["prefs"].contains("abc")) << scene;
  }
}

}  // namespace
}  // namespace arcade
