// Hazard hits and checkpoint respawn: the score close-out, the hit sequence and its timing, the
// respawn point, overlapping hits, and no hits after the stage is won.
#include <gtest/gtest.h>

#include "core/clock/hearts.h"
#include "core/score/highscores.h"
#include "core/score/pointsrecord.h"
#include "core/shared/racing.h"
#include "core/stage/LevelControlScript.h"
#include "platform/game.h"
#include "stages/fighter/ballmobile.h"
#include "stages/fighter/ballmobile2.h"
#include "stages/fighter/ballstage6.h"
#include "stages/fighter/collisionsmobile.h"
#include "stages/fighter/collisionsmobile1.h"
#include "stages/fighter/collisionstage6.h"
#include "tests/support/engine_fixture.h"

namespace arcade {
namespace {

// A fighter, two hazards of the class, three respawn points, the two checkpoints of the class and a
// stage controller.
std::string hazardScene(const std::string& fighterClass, const std::string& hazardClass, const std::string& cp1,
                        const std::string& cp2) {
  // Both hazards share this text. The fields player2 and pointplayer are added for collisionstage6
  // alone, the class that also sends a partner back.
  std::string hazard = R"({"component": ")" + hazardClass + R"(", "player": "Fighter", "point": "P0", "point1": "P1",
                          "point2": "P2")" + (hazardClass == "collisionstage6" ? R"(, "player2": "Buddy", "pointplayer": "BuddyStart")" : "") + "}";
  // The fighter starts at x = 20, away from the three respawn points at 0, 10 and 15, so its
  // position after a hit tells which point was used.
  return R"({"objects": [
    {"name": "Fighter", "tag": "Player", "position": [20, 1, 0],
     "animation": {"default": "idle", "states": {"idle": {}, "walk": {"loop": true}, "damage": {}, "attack01": {}}},
     "components": [{"component": ")" + fighterClass + R"("}]},
    {"name": "Buddy", "position": [30, 1, 0]}, {"name": "BuddyStart", "position": [-5, 1, 0]},
    {"name": "Spikes", "sounds": ["hit", "explosion"], "particles": {}, "components": [)" + hazard + R"(]},
    {"name": "Spikes2", "sounds": ["hit", "explosion"], "components": [)" + hazard + R"(]},
    {"name": "P0", "position": [0, 1, 0]}, {"name": "P1", "position": [10, 1, 0]}, {"name": "P2", "position": [15, 1, 0]},
    {"name": "Check1", "components": [{"component": ")" + cp1 + R"("}]},
    {"name": "Check2", "components": [{"component": ")" + cp2 + R"("}]},
    {"name": "Other", "tag": "Untagged"},
    {"name": "Stage", "components": [{"component": "LevelControlScript"}]},
    {"name": "YouWinText", "ui": {"text": "You win"}}, {"name": "GameOverText", "ui": {"text": "Game over"}},
    {"name": "LevelNumber", "ui": {"text": "1"}}]})";
}

class FighterHazardTest : public test::EngineFixture {
protected:
  void load(const std::string& fighterClass = "ballmobile", const std::string& hazardClass = "collisionsmobile",
            const std::string& cp1 = "checkpoint1", const std::string& cp2 = "checkpoint2") {
    e.setBuildList({"stage", "next"});
    e.addScene("stage", hazardScene(fighterClass, hazardClass, cp1, cp2));
    e.addScene("next", R"({"objects": []})");
    std::string error;
    ASSERT_NE(e.asset("stage", &error), nullptr) << error;
    ASSERT_TRUE(e.loadNow("stage"));
    e.runFrames(1);
    // Set after the start frame, so the tests count down from three hearts.
    hearts::health = 3;
    fighter = e.find("Fighter");
  }
  Component& comp(const std::string& object) { return *e.find(object)->components().front(); }
  void enter(const std::string& object, GameObject* who = nullptr) { comp(object).onTriggerEnter(who ? *who : *fighter); }
  std::vector<std::string> statesPlayed() const {
    std::vector<std::string> out;
    for (auto& a : e.animations())
      if (a.object == "Fighter" && a.state != "idle") out.push_back(a.state);
    return out;
  }
  GameObject* fighter = nullptr;
};

struct CloseOut {
  float running;
  std::optional<float> stored;  // "abc" before the stage starts
  float best;                   // best score afterwards
  std::optional<float> storedAfter;
};

class FighterHazardCloseOut : public FighterHazardTest, public ::testing::WithParamInterface<CloseOut> {};

TEST_P(FighterHazardCloseOut, KeepsTheBestAndClearsTheRunningScore) {
  const CloseOut& c = GetParam();
  // The stored best has to be in place before load(), since the stage start copies it into points,
  // or 100 when there is none. The running score is set after it.
  if (c.stored) e.prefs().setFloat("abc", *c.stored);
  load();
  EXPECT_EQ(pointsrecord::points, c.stored.value_or(100));
  highscores::highscore = c.running;
  enter("Spikes");
  EXPECT_EQ(pointsrecord::points, c.best);
  EXPECT_EQ(highscores::highscore, 0);
  // A best that was not beaten is not written: 100 against the starting 100 leaves the key absent,
  // and 250 against 300 leaves 300.
  EXPECT_EQ(e.prefs().hasKey("abc"), c.storedAfter.has_value());
  if (c.storedAfter) {
    EXPECT_EQ(e.prefs().getFloat("abc"), *c.storedAfter);
  }
}

INSTANTIATE_TEST_SUITE_P(Fighter, FighterHazardCloseOut, ::testing::Values(
    CloseOut{250, std::nullopt, 250, 250},  // first run: the best starts at 100
    CloseOut{250, 100, 250, 250},
    CloseOut{250, 300, 300, 300},
    CloseOut{100, std::nullopt, 100, std::nullopt},  // equal does not count as beaten
    CloseOut{100.5f, std::nullopt, 100.5f, 100.5f}));

TEST_F(FighterHazardTest, HitSequencePlaysAndSendsTheFighterBackWithOneHeartLess) {
  load();
  enter("Spikes", e.find("Other"));  // not the player
  EXPECT_TRUE(ballmobile::onehit);
  enter("Spikes");
  // These change inside the trigger call. The animations, sounds, respawn and heart loss follow
  // over later frames, so no state has been played yet.
  EXPECT_FALSE(ballmobile::input);
  EXPECT_FALSE(ballmobile::onehit);
  EXPECT_TRUE(shared::livescore::youloose);
  EXPECT_EQ(e.find("Spikes")->get<collisionsmobile>()->oneheart, 2);
  EXPECT_TRUE(statesPlayed().empty());
  e.runFrames(1);
  EXPECT_EQ(statesPlayed(), std::vector<std::string>{"damage"});
  size_t punches = 0;
  for (auto& s : e.sounds()) punches += s.object == "Spikes" && s.clip == "hit";
  EXPECT_EQ(punches, 2u);
  e.runFrames(30);
  EXPECT_EQ(statesPlayed(), (std::vector<std::string>{"damage", "attack01"}));
  EXPECT_EQ(e.sounds().back().clip, "explosion");
  EXPECT_NEAR(fighter->position().x, 20, 1e-6);
  EXPECT_EQ(hearts::health, 3);
  // Frame 103 after the hit, about 1.7 s: the fighter is back at P0 and the heart is gone, just
  // before the gate reopens.
  e.runFrames(72);
  EXPECT_EQ(statesPlayed(), (std::vector<std::string>{"damage", "attack01", "walk"}));
  EXPECT_NEAR(fighter->position().x, 0, 1e-6);
  EXPECT_EQ(hearts::health, 2);
}

TEST_F(FighterHazardTest, GateReopensOneFramePlusOnePointEightSecondsAfterTheHit) {
  load();
  enter("Spikes");
  // 1.8 s is 108 frames and the sequence starts one frame after the hit, so the gate is still shut
  // at frame 108 and opens at 109.
  e.runFrames(1 + 107);
  EXPECT_FALSE(ballmobile::input);
  EXPECT_FALSE(ballmobile::onehit);
  e.runFrames(1);
  EXPECT_TRUE(ballmobile::input);
  EXPECT_TRUE(ballmobile::onehit);
  EXPECT_EQ(e.find("Spikes")->get<collisionsmobile>()->oneheart, 3);
}

struct Respawn {
  std::vector<std::string> checkpoints;  // entered in this order before the hit
  float x;                               // where the fighter goes back to
};

class FighterCheckpoints : public FighterHazardTest, public ::testing::WithParamInterface<Respawn> {};

TEST_P(FighterCheckpoints, RespawnAtTheCheckpointLastEntered) {
  load();
  for (auto& cp : GetParam().checkpoints) enter(cp);
  enter("Spikes");
  // 120 frames outlast the 109 of the hit sequence, so the respawn has been made. No checkpoint
  // leads to P0, Check1 to P1 and Check2 to P2; entering Check2 and then Check1 gives 10, so the
  // last entry wins and not the higher number.
  e.runFrames(120);
  EXPECT_NEAR(fighter->position().x, GetParam().x, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Fighter, FighterCheckpoints, ::testing::Values(
    Respawn{{}, 0}, Respawn{{"Check1"}, 10}, Respawn{{"Check2"}, 15}, Respawn{{"Check1", "Check2"}, 15},
    Respawn{{"Check2", "Check1"}, 10}));

TEST_F(FighterHazardTest, CheckpointsStartAtZeroWithEveryStageAndIgnoreOthers) {
  // Stands for a leftover from an earlier stage: the field is class-wide, so the start has to set
  // it back to 0.
  collisionsmobile::checkpoint = 2;
  load();
  EXPECT_EQ(collisionsmobile::checkpoint, 0);
  enter("Check2", e.find("Other"));
  EXPECT_EQ(collisionsmobile::checkpoint, 0);
}

TEST_F(FighterHazardTest, SecondHazardDuringAHitDoesNothing) {
  load();
  highscores::highscore = 500;
  enter("Spikes");
  // The first hit zeroed the score. The 700 set here is a probe: another close-out would zero it
  // too, so its survival shows that both later entries were ignored, even the one on the hazard
  // that hit first.
  highscores::highscore = 700;
  enter("Spikes2");
  enter("Spikes");
  EXPECT_EQ(highscores::highscore, 700);
  EXPECT_EQ(e.find("Spikes2")->get<collisionsmobile>()->oneheart, 3);
  e.runFrames(120);
  EXPECT_EQ(hearts::health, 2);
}

TEST_F(FighterHazardTest, NoHitAfterTheStageIsWon) {
  load();
  LevelControlScript::instance->youWin();
  // A close-out would zero this score, so 400 remaining, the open gate and three hearts after 120
  // frames together show that no sequence began.
  highscores::highscore = 400;
  enter("Spikes");
  EXPECT_TRUE(ballmobile::input);
  EXPECT_EQ(highscores::highscore, 400);
  e.runFrames(120);
  EXPECT_EQ(hearts::health, 3);
}

TEST_F(FighterHazardTest, HazardSparklesEveryHalfSecond) {
  load();
  e.runFrames(60);
  // One second at one burst per 0.5 s gives two.
  size_t plays = 0;
  for (auto& p : e.particlesPlayed()) plays += p.object == "Spikes";
  EXPECT_EQ(plays, 2u);
  comp("Spikes").gameObject()->get<collisionsmobile>()->Dumsound();
  EXPECT_EQ(e.sounds().back().clip, "explosion");
}

TEST_F(FighterHazardTest, AutoWalkerHazardsHaveNoHitFlagSoTwoHitsTakeTwoHearts) {
  load("ballmobile2", "collisionsmobile1", "checkpointscene2", "checkpoint3");
  // The best is set by hand because this stage's start does not load it; 90 beats 80 and becomes
  // the new best.
  pointsrecord::points = 80;
  highscores::highscore = 90;
  enter("Check2");
  enter("Spikes");
  EXPECT_FALSE(ballmobile2::input);
  EXPECT_FALSE(shared::livescore::youloose);
  EXPECT_EQ(pointsrecord::points, 90);  // no "abc" load at its start, but the close-out runs
  e.runFrames(10);
  enter("Spikes2");
  // Frame 40 after the first hit and 30 after the second. The first sequence ended around frame
  // 31, and about nine frames at 3 m/s, 0.05 m each, keep x below 15.5. The second is due around
  // frame 41, so one heart has gone so far.
  e.runFrames(1 + 29);
  EXPECT_EQ(hearts::health, 2);  // the first sequence put it back after 0.5 s and opened the gate
  EXPECT_TRUE(ballmobile2::input);
  EXPECT_GE(fighter->position().x, 15);
  EXPECT_LT(fighter->position().x, 15.5);  // walking on from checkpoint3's point
  // Frame 51 is past the end of the second sequence, which takes its own heart.
  e.runFrames(11);
  EXPECT_EQ(hearts::health, 1);
  std::vector<std::string> states = statesPlayed();
  EXPECT_EQ(std::count(states.begin(), states.end(), "damage"), 2);
  EXPECT_EQ(std::count(states.begin(), states.end(), "attack01"), 2);
}

TEST_F(FighterHazardTest, StandingFighterAndItsPartnerGoBackToTheirStarts) {
  load("ballstage6", "collisionstage6", "checkpoint1", "checkpoint2");
  enter("Check2");  // another class's checkpoint changes nothing here
  enter("Spikes");
  EXPECT_FALSE(ballstage6::input);
  EXPECT_FALSE(ballstage6::onehit);
  // Ignored, because onehit is already false; otherwise two hearts would go.
  enter("Spikes2");
  // Both are back by frame 108, one frame before the gate opens, so the fighter cannot be steered
  // until it has been placed.
  e.runFrames(1 + 107);
  EXPECT_NEAR(fighter->position().x, 0, 1e-6);
  EXPECT_NEAR(e.find("Buddy")->position().x, -5, 1e-6);
  EXPECT_EQ(hearts::health, 2);
  EXPECT_FALSE(ballstage6::input);
  e.runFrames(1);
  EXPECT_TRUE(ballstage6::input);
  EXPECT_TRUE(ballstage6::onehit);
}

}  // namespace
}  // namespace arcade
