// Race progress: the distance texts, the ranking row's floors, climbs and resets, and the position panel.
#include <gtest/gtest.h>

#include <string>

#include "core/score/highscores.h"
#include "core/shared/racing.h"
#include "stages/racing/livescore.h"
#include "stages/racing/positionpanel.h"
#include "tests/stages/racing/race_world.h"

namespace arcade {
namespace {

using test::RaceWorld;

// Builds a small scene in a RaceWorld, writes class-wide score and ranking fields between frames,
// then reads back the fields and the text shown. The load already runs one frame, which is enough
// for the distance displays; the ranking row and the position panel get further frames because
// their rules act frame by frame. Ranking values are set after the load, so that first frame
// cannot change them. That state is class-wide and would leak from test to test without the global
// reset in RaceWorld's constructor.
struct Distance {
  const char* display;
  Vec3 checkpoint;  // the display's object stands at the origin
  const char* text;
};
class RaceDistance : public ::testing::TestWithParam<Distance> {};

TEST_P(RaceDistance, ShowsTheDistanceAlongItsAxisAndTheFinishTextOncePassed) {
  const Distance& d = GetParam();
  RaceWorld w;
  const Vec3 c = d.checkpoint;
  // The load's own first frame writes the label, so the text can be read without running another
  // one.
  w.load(R"({"name": "Flag", "position": [)" + std::to_string(c.x) + "," + std::to_string(c.y) + "," +
         std::to_string(c.z) + R"(]}, {"name": "Label", "ui": {"kind": "text"}},
         {"name": "Display", "components": [{"component": ")" + d.display +
         R"(", "checkpoint": "Flag", "distanceText": "Label"}]})");
  EXPECT_EQ(w.text("Label"), d.text);
}

INSTANTIATE_TEST_SUITE_P(Racing, RaceDistance, ::testing::Values(
    Distance{"distancetocheckpoint", {12.34f, 50, 9}, "Distance:  12.3  meters"},
    Distance{"distancetocheckpoint", {0, 5, 5}, "Finish!"},  // exactly there counts as passed
    Distance{"distancetocheckpoint", {-3, 0, 0}, "Finish!"},
    Distance{"distancetocheckpoint2", {0, 0, 0}, "Finish !"},
    Distance{"distancetocheckpoint2", {0.06f, 0, 0}, "Distance:  0.1  meters"},
    Distance{"distancetocheckpoint1", {40, -2, 0}, "Distance:  -2.0  meters"},  // no finish text
    Distance{"distancetocheckpoint1", {0, 0, 0}, "Distance:  0.0  meters"}));

class RaceRanking : public ::testing::Test {
protected:
  void SetUp() override {
    w.load(R"({"name": "Row", "ui": {"kind": "text"}, "sounds": ["coin"],
                "animation": {"states": {"scoreanimation": {"length": 30}}},
                "components": [{"component": "livescore", "yourscore": "Row"}]})");
  }
  // Counts by object and not by clip, so a further sound on Row for another reason would be taken
  // for a climb.
  int climbSounds() const {
    int n = 0;
    for (auto& s : w.e.sounds()) n += s.object == "Row";
    return n;
  }
  RaceWorld w;
};

// A smaller place is a better one, so a floor is the smallest number a score allows.
struct Floor {
  float score;
  float place;     // before the frame
  float credit;    // movelist
  float expected;  // after the frame
};
class RaceRankingFloor : public RaceRanking, public ::testing::WithParamInterface<Floor> {};

TEST_P(RaceRankingFloor, TheScoreHoldsThePlaceAtItsFloor) {
  const Floor& f = GetParam();
  highscores::highscore = f.score;
  livescore::playerposition = f.place;
  // With the pickup count at 13 climbs are allowed, so the credit alone decides: 0 gives no climb,
  // 3 gives one.
  livescore::correction = 13;
  livescore::movelist = f.credit;
  w.e.runFrames(1);
  EXPECT_EQ(livescore::playerposition, f.expected);
}

// The pairs sit on both sides of a limit: at 11800 place 40 goes back to 55, at 11801 to 45. Above
// 27400 place 3 stands.
INSTANTIATE_TEST_SUITE_P(Racing, RaceRankingFloor, ::testing::Values(
    Floor{11800, 40, 0, 55}, Floor{11801, 40, 0, 45}, Floor{14700, 40, 0, 45}, Floor{14701, 30, 0, 35},
    Floor{27400, 3, 0, 5}, Floor{27401, 3, 0, 3},
    Floor{27401, 0, 3, -1},  // no floor: the place goes below 0
    Floor{11800, 55, 3, 54}));  // a climb at the floor shows for one frame

// The floor is applied before the climb. In the first frame 55 passes the floor and 3 credits buy
// 54; in the second the floor restores 55 and no credit is left to climb again.
TEST_F(RaceRanking, ClimbAtTheFloorIsUndoneTheNextFrameAndTheCreditIsSpent) {
  highscores::highscore = 11800;
  livescore::playerposition = 55;
  livescore::correction = 13;
  livescore::movelist = 3;
  w.e.runFrames(1);
  EXPECT_EQ(livescore::playerposition, 54);
  w.e.runFrames(1);
  EXPECT_EQ(livescore::playerposition, 55);
  EXPECT_EQ(livescore::movelist, 0);
}

// The 13th score pickup adds its credit too, so 9 units waiting plus 1 buy three places, one a frame.
TEST_F(RaceRanking, ThirteenthPickupAllowsThreeClimbsOnThreeFrames) {
  highscores::highscore = 5000;
  livescore::correction = 12;
  livescore::movelist = 9;
  // Nine credits would pay for three climbs, but a pickup count of 12 still blocks them.
  w.e.runFrames(1);
  EXPECT_EQ(livescore::playerposition, 88);
  livescore::correction += 1;
  livescore::movelist += 1;
  // Each climb costs 3 credits: 10, 7, 4, 1. The last unit is too little, so the fourth frame
  // stays at 85.
  for (float place : {87, 86, 85, 85}) {
    w.e.runFrames(1);
    EXPECT_EQ(livescore::playerposition, place);
  }
  EXPECT_EQ(climbSounds(), 3);
  EXPECT_EQ(w.at("Row").animator->speed, 1) << "the list runs while a climb's second lasts";
  w.e.runFrames(60);
  EXPECT_EQ(w.at("Row").animator->speed, 0);
  EXPECT_EQ(w.text("Row"), std::string(7, ' ') + "5000" + std::string(10, ' ') + "85");
}

TEST_F(RaceRanking, WhileTheScoreIsZeroThePlaceIs88AndThePickupCountStaysZero) {
  shared::username::thename = "Ace";
  highscores::highscore = 0;
  livescore::correction = 20;
  livescore::movelist = 30;
  livescore::playerposition = 60;
  w.e.runFrames(3);
  EXPECT_EQ(livescore::playerposition, 88);
  EXPECT_EQ(livescore::correction, 0);
  EXPECT_EQ(climbSounds(), 0);
  EXPECT_EQ(w.text("Row"), "Ace" + std::string(7, ' ') + "0" + std::string(10, ' ') + "88");
  // The score is above zero here, so the return to 88 can come from the loss flag alone.
  highscores::highscore = 300;
  livescore::playerposition = 70;
  livescore::youloose = true;  // a one-hit loss asks for a reset
  w.e.runFrames(1);
  EXPECT_EQ(livescore::playerposition, 88);
  EXPECT_FALSE(livescore::youloose);
}

TEST(RacePosition, ShowsTheClassWidePlaceAndHoldsItAtNinety) {
  RaceWorld w;
  w.load(R"({"name": "Panel", "ui": {"kind": "text"}, "components": [{"component": "positionpanel", "text": "Panel"}]})");
  EXPECT_EQ(w.text("Panel"), "Position 100");
  positionpanel::positions = 80;
  w.e.runFrames(1);
  EXPECT_EQ(w.text("Panel"), "Position 80");
  // The text is written before the limit is applied, so 80 is on screen for one frame although the
  // field already holds 90.
  EXPECT_EQ(positionpanel::positions, 90);
  w.e.runFrames(1);
  EXPECT_EQ(w.text("Panel"), "Position 90");
}

}  // namespace
}  // namespace arcade
