// The troop battle played from its input script: the player climbs to place 22 by clicks on "200"
// and the stage is won by the clock, with the time bonus, before the next stage loads.
#include "tests/support/headless_play.h"

namespace arcade {
namespace {

class BattlePlaythrough : public test::HeadlessPlay {};

TEST_F(BattlePlaythrough, ClicksClimbToPlaceTwentyTwoAndTheClockWinsTheStage) {
  Outcome r = play(9, "stages/battle/stage8_win.txt", 2460);
  ASSERT_EQ(r.code, 0);
  ASSERT_TRUE(r.dump.is_object());
  const auto& loads = r.dump["scene_loads"];
  ASSERT_EQ(loads.size(), 2u) << loads.dump();
  EXPECT_EQ(loads[1]["index"], 10);
  // The clock falls from 60 to 25 in 35 s; the next stage follows 5 s after the win.
  EXPECT_NEAR(loads[1]["frame"].get<int>(), (35 + 5) * 60, 30);
  EXPECT_EQ(r.dump["fields"]["troopscounter.position"], 22);
  EXPECT_EQ(r.dump["fields"]["enemytroopscounter7.troops"], 20);
  EXPECT_GT(r.dump["fields"]["highscores.highscore"].get<float>(), 400) << "the time bonus";
  EXPECT_FALSE(r.dump["prefs"].contains("LevelPassed"));
}

}  // namespace
}  // namespace arcade
