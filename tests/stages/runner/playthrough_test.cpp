// The runner stages played from their input scripts: the keyboard runner finishes "bombscene1" and its
// time is stored as the best, and the touch runner's finish leads to the touch race, even from the air.
#include "tests/support/headless_play.h"

namespace arcade {
namespace {

class RunnerPlaythrough : public test::HeadlessPlay {};

TEST_F(RunnerPlaythrough, KeyboardRunnerFinishesBombscene1AndStoresItsBestTime) {
  Outcome r = play(22, "stages/runner/bombscene1_finish.txt", 1700);
  ASSERT_EQ(r.code, 0);
  ASSERT_TRUE(r.dump.is_object());
  EXPECT_EQ(played(r.dump, "Runner", "hit"), 0) << "every spike and pit jumped";
  const auto& f = r.dump["fields"];
  EXPECT_EQ(f["playerscript.speedup"], 3) << "all three orbs";
  EXPECT_EQ(f["playerscript.speed"], 0) << "stopped at the finish";
  int best = f["Timer6.highscore"];
  EXPECT_GT(best, 60);
  EXPECT_GT(f["Timer5.timeLeft"].get<int>(), 60);
  EXPECT_EQ(r.dump["prefs"]["abc"]["type"], "int");
  EXPECT_EQ(r.dump["prefs"]["abc"]["value"], best);
  EXPECT_EQ(r.dump["scene_loads"].size(), 1u) << "the runner stays at the finish";
}

TEST_F(RunnerPlaythrough, TouchRunnerReachesTheRaceTwoSecondsAfterItsFinish) {
  Outcome r = play(16, "stages/runner/minigame3_race.txt", 1760);
  ASSERT_EQ(r.code, 0);
  ASSERT_TRUE(r.dump.is_object());
  EXPECT_EQ(played(r.dump, "Runner", "hit"), 0);
  const auto& loads = r.dump["scene_loads"];
  ASSERT_EQ(loads.size(), 2u) << loads.dump();
  EXPECT_EQ(loads[1]["name"], "racemobile");
  EXPECT_GT(r.dump["prefs"]["abc"]["value"].get<int>(), 60);
}

// JUMP also pushes in the air, so a player can keep the runner up for the whole course: it meets the
// course's ceiling, still crosses the finish and stops there (no running off the end of the world).
TEST_F(RunnerPlaythrough, TouchRunnerKeptInTheAirStillFinishes) {
  Outcome r = play(16, "stages/runner/minigame3_fly.txt", 3000);
  ASSERT_EQ(r.code, 0);
  ASSERT_TRUE(r.dump.is_object());
  const auto& loads = r.dump["scene_loads"];
  ASSERT_EQ(loads.size(), 2u) << "the finish was flown over: " << loads.dump();
  EXPECT_EQ(loads[1]["name"], "racemobile");
}

}  // namespace
}  // namespace arcade
