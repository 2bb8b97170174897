// The star rating: the table, the star sequences as they light over time, the panel's keys and
// buttons, and the panel as stage scenes include it.
#include <gtest/gtest.h>

#include "core/clock/Timermobile.h"
#include "core/clock/hearts.h"
#include "core/rating/ratings.h"
#include "core/stage/LevelControlScript.h"
#include "tests/support/engine_fixture.h"

namespace arcade {
namespace {

TEST(RatingTable, StarsFromHeartsAndSecondsLeft) {
  struct Case {
    int hearts, seconds, stars;
  };
  // With three hearts the steps lie at 50, 45 and 35 seconds, and the cases sit on both sides of
  // each. Every heart lost takes a star, but not the last one: 47 seconds give 4, 3 and 2 stars,
  // while one heart with 2 seconds still gives 1. No time left, or hearts outside 1 to 3, gives
  // none.
  const Case cases[] = {
      {3, 52, 5}, {3, 50, 5}, {3, 49, 4}, {3, 45, 4}, {3, 44, 3}, {3, 35, 3}, {3, 34, 2}, {3, 1, 2}, {3, 0, 0},
      {2, 60, 4}, {2, 47, 3}, {2, 40, 2}, {2, 20, 1}, {2, -3, 0},
      {1, 55, 3}, {1, 47, 2}, {1, 36, 1}, {1, 2, 1},
      {0, 52, 0}, {-1, 52, 0}, {4, 52, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ratings::starsFor(c.hearts, c.seconds), c.stars) << c.hearts << " hearts, " << c.seconds << " s";
}

// The stars start inactive, so the panel has to switch each one on before find can see it.
constexpr const char* kPanel = R"({"objects": [
  {"name": "Sounds", "sounds": [{"clip": "key"}, {"clip": "chest"}, {"clip": "star"}], "components": [{"component": "audioscript"}]},
  {"name": "Panel", "components": [
     {"component": "ratings", "star1": "S1", "star2": "S2", "star3": "S3", "star4": "S4", "star5": "S5"},
     {"component": "ratingkeyboard"}],
   "children": [{"name": "S1", "active": false}, {"name": "S2", "active": false}, {"name": "S3", "active": false},
                {"name": "S4", "active": false}, {"name": "S5", "active": false}]}]})";

class RatingTest : public test::EngineFixture {
protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The panel scene sits at index 1. The next stage by build order is therefore index 2, scene
    // c, and scene a is reached only when something names it.
    e.setBuildList({"a", "b", "c"});
    e.addScene("a", "{}");
    e.addScene("c", "{}");
    e.addScene("b", kPanel);
    ASSERT_TRUE(e.loadNow("b"));
  }
  // Relies on find passing over inactive objects: with S1 and S2 switched on the result is
  // "**...".
  std::string lit() const {
    std::string s;
    for (const char* n : {"S1", "S2", "S3", "S4", "S5"}) s += e.find(n) ? '*' : '.';
    return s;
  }
  int starSounds() const {
    return int(std::count_if(e.sounds().begin(), e.sounds().end(), [](const SoundRecord& r) { return r.clip == "star"; }));
  }
};

TEST_F(RatingTest, FiveStarsLightOverOnePointSixSecondsWithThreeSounds) {
  hearts::health = 3;
  Timermobile::timeLeft = 52;
  e.runFrames(1);             // one five-star run starts
  Timermobile::timeLeft = 0;  // and no other
  // A new star comes every 24 frames, and four such gaps make 96 frames, or 1.6 seconds at 60
  // frames a second. Frames 23 and 24 pin down the moment of the second star.
  const std::pair<int, const char*> timeline[] = {{0, "*...."}, {23, "*...."}, {24, "**..."}, {48, "***.."},
                                                  {72, "****."}, {96, "*****"}};
  int frame = 0;
  for (auto& [at, stars] : timeline) {
    // The entries count from the first star, so only the difference to the previous entry is run.
    e.runFrames(at - frame);
    frame = at;
    EXPECT_EQ(lit(), stars) << "frame " << at;
  }
  EXPECT_EQ(starSounds(), 3);
}

// Every frame starts another run, but a star sounds once however many runs light it.
TEST_F(RatingTest, WhileTheValuesHoldEveryFrameStartsAnotherRunButEachStarSoundsOnce) {
  hearts::health = 3;
  Timermobile::timeLeft = 52;
  e.runFrames(10);
  EXPECT_EQ(starSounds(), 1);
  // One run was started per frame and each takes 96 frames to finish, so all ten are still going.
  EXPECT_EQ(e.find("Panel")->get<ratings>()->runningCoroutines("waiter5"), 10);
  e.runFrames(120);
  EXPECT_EQ(starSounds(), 3);
}

TEST_F(RatingTest, StarsLitAfterTwoSeconds) {
  struct Case {
    int hearts, seconds;
    const char* stars;
  };
  const Case cases[] = {{2, 20, "*...."}, {1, 47, "**..."}, {0, 52, "....."}, {-1, 52, "....."}, {3, 0, "....."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hearts) + " hearts, " + std::to_string(c.seconds) + " s");
    // Loading again puts the stars back to inactive, so no case inherits lit stars from the one
    // before.
    ASSERT_TRUE(e.loadNow("b"));
    hearts::health = c.hearts;
    Timermobile::timeLeft = c.seconds;
    // Two seconds is longer than the 1.6 seconds of a full five-star run, so a star still dark by
    // then was not going to light.
    e.runFrames(120);
    EXPECT_EQ(lit(), c.stars);
  }
}

TEST_F(RatingTest, FourStarsStayLitAsTheBonusDrainsTheClock) {
  hearts::health = 3;
  // 46 seconds rate four stars. The drain soon falls below 45 and later below 35, where new runs
  // rate three and then two stars; these must not put out what is lit. It stops at 1 because 0
  // would rate nothing.
  Timermobile::timeLeft = 46;
  for (int i = 0; i < 120; ++i) {
    e.runFrames(1);
    if (Timermobile::timeLeft > 1) --Timermobile::timeLeft;  // faster than the real bonus
  }
  EXPECT_EQ(lit(), "****.");
}

TEST_F(RatingTest, KeysAndNextStageButton) {
  auto key = [&](Key k) {
    e.input().push(InputEvent::keyDown(k));
    e.runFrames(1);
  };
  key(Key::R);
  EXPECT_EQ(e.sceneLoads().back().name, "b");
  key(Key::N);
  EXPECT_EQ(e.sceneLoads().back().index, 2);

  ASSERT_TRUE(e.loadNow("b"));
  e.runFrames(1);
  size_t before = e.sceneLoads().size();
  auto* panel = e.find("Panel")->get<ratings>();
  e.callMethod(*panel, "retry", std::nullopt);
  e.callMethod(*panel, "nextstage", std::nullopt);
  // Both calls wait about a second: nothing may load in the first 59 frames, and two frames later
  // the next stage is the latest load.
  e.runFrames(59);
  EXPECT_EQ(e.sceneLoads().size(), before);
  e.runFrames(2);
  EXPECT_EQ(e.sceneLoads().back().index, 2);
}

// A scene that names its way on (the last mini-game back to the title): the N key and the
// next-stage button take it, as the stage controller's win does, not the next build index.
TEST_F(RatingTest, KeysAndNextStageButtonTakeTheScenesWayOn) {
  std::string panel = kPanel;
  // Goes in right after the first bracket, as the first entry of the object list; the comma at its
  // end keeps the JSON valid.
  panel.insert(panel.find('[') + 1, R"({"name": "NextScene", "components": [{"component": "nextscene", "scene": "a"}]},)");
  // Takes the place of the scene b from SetUp. Build order would lead to c, so arriving at a shows
  // that the named scene was used.
  e.addScene("b", panel);
  ASSERT_TRUE(e.loadNow("b"));
  e.runFrames(1);
  e.input().push(InputEvent::keyDown(Key::N));
  e.runFrames(1);
  EXPECT_EQ(e.sceneLoads().back().name, "a");

  ASSERT_TRUE(e.loadNow("b"));
  e.runFrames(1);
  e.callMethod(*e.find("Panel")->get<ratings>(), "nextstage", std::nullopt);
  e.runFrames(61);
  EXPECT_EQ(e.sceneLoads().back().name, "a");
}

// The part that stage scenes include: hidden with the win text, rating once the stage is won.
TEST(RatingPanelPart, ShowsWithTheWinTextAndRates) {
  // This test does not use the fixture, so it has to clear the state shared between runs itself.
  log::setEcho(false);
  registry::resetGlobals();
  EngineOptions o;
  o.sceneDir = ARCADE_SCENE_DIR;
  Engine e(o);
  // The names s0 and s1 only fill the first two places, so that the stage has index 2 and a scene
  // after it.
  e.setBuildList({"s0", "s1", "stage", "next"});
  e.addScene("next", "{}");
  e.addScene("stage", R"({"include": ["parts/rating_panel.json"], "objects": [
    {"name": "StageController", "components": [{"component": "LevelControlScript"}]},
    {"name": "LevelNumber", "ui": {"kind": "text"}}, {"name": "GameOverText", "ui": {"kind": "text"}}]})");
  ASSERT_TRUE(e.loadNow("stage"));
  hearts::health = 3;
  Timermobile::timeLeft = 55;
  // The values would already rate five stars, yet the panel must stay hidden until the stage is
  // won.
  e.runFrames(30);
  EXPECT_EQ(e.find("RatingPanel"), nullptr);
  LevelControlScript::instance->youWin();
  // The fifth star needs 96 frames after the first, so a shorter wait would miss it.
  e.runFrames(100);
  ASSERT_NE(e.find("RatingPanel"), nullptr);
  EXPECT_NE(e.find("Star5"), nullptr);
  EXPECT_GE(std::count_if(e.sounds().begin(), e.sounds().end(), [](const SoundRecord& r) { return r.clip == "star"; }), 3);
  ASSERT_TRUE(e.press(e.find("ReplayButton")));
  e.runFrames(1);
  EXPECT_EQ(e.sceneLoads().back().name, "stage");
}

}  // namespace
}  // namespace arcade
