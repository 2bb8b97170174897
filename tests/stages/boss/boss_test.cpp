// The boss stages: the two fighters and their hazards (one design over two sets of class-wide
// fields), the clock win, the kicking boss's cycle, and the helicopter's guns, manoeuvres and missiles.
#include <gtest/gtest.h>

#include "core/clock/Timermobile.h"
#include "core/clock/hearts.h"
#include "core/score/highscores.h"
#include "core/score/pointsrecord.h"
#include "core/stage/LevelControlScript.h"
#include "platform/engine/engine.h"
#include "platform/game.h"
#include "stages/boss/bombboss.h"
#include "stages/boss/bombboss1.h"
#include "stages/boss/helibomb.h"
#include "stages/boss/helifire.h"
#include "stages/boss/missleattack.h"
#include "stages/boss/randomanimation.h"
#include "tests/support/keys.h"

namespace arcade {
namespace {

// Holds the component names for the scene JSON and pointers to that fighter class's static flags,
// so one test body can read and set either class's flags without naming it.
struct Stage {
  const char* fighter;
  const char* hazard;
  bool* input;
  bool* onehit;
};

// Leg and Ball carry the same hazard component, giving two separate instances to touch. `extra` is
// pasted between the last object and the closing "]}", so it must start with a comma; it may also
// close the object list and open another for that "]}" to end.
std::string bossScene(const Stage& s, const std::string& extra = "") {
  std::string hazard = R"({"component": ")" + std::string(s.hazard) + R"(", "player": "Fighter", "point": "Start"})";
  return R"({"objects": [
    {"name": "Fighter", "tag": "Player", "position": [5, 1, 0], "body": {"mass": 1, "gravity": false},
     "animation": {"default": "idle", "states": {"idle": {}, "walk": {"loop": true}, "damage": {}, "attack01": {}}},
     "components": [{"component": ")" + std::string(s.fighter) + R"("}]},
    {"name": "Start", "position": [0, 1, 0]}, {"name": "Floor", "tag": "ground"},
    {"name": "Leg", "sounds": ["hit", "explosion"], "components": [)" + hazard + R"(]},
    {"name": "Ball", "sounds": ["hit", "explosion"], "components": [)" + hazard + R"(]},
    {"name": "StageController", "components": [{"component": "LevelControlScript"}]},
    {"name": "YouWinText", "ui": {"text": "win"}}, {"name": "GameOverText", "ui": {"text": "over"}})" + extra + "]}";
}

class BossTest : public ::testing::Test {
protected:
  // Flags, hearts, scores and clock are static and outlive an engine; without this reset a hit
  // left unfinished by one test would leave the next fighter disarmed.
  void SetUp() override {
    log::setEcho(false);
    log::clear();
    registry::resetGlobals();
  }
  // Asks for the asset first so that a failure carries its message. Hearts are set after the first
  // frame, so a test starts at 3 whatever that frame did to them.
  void load(const std::string& scene) {
    e.setBuildList({"stage", "next"});
    e.addScene("stage", scene);
    e.addScene("next", R"({"objects": []})");
    std::string error;
    ASSERT_NE(e.asset("stage", &error), nullptr) << error;
    Timermobile::timeLeft = 60;  // no clock runs here; a clock at 0 would win at once
    ASSERT_TRUE(e.loadNow("stage"));
    e.runFrames(1);
    hearts::health = 3;
    fighter = e.find("Fighter");
  }
  // Calls the trigger directly, so no physical overlap is needed; the hazard is the only component
  // on Leg and Ball, which makes it the front one.
  void touch(const std::string& hazard) { e.find(hazard)->components().front()->onTriggerEnter(*fighter); }
  int played(const std::string& object, const std::string& state) const {
    int n = 0;
    for (auto& a : e.animations()) n += a.object == object && a.state == state;
    return n;
  }
  Engine e;
  GameObject* fighter = nullptr;
};

const Stage kStages[] = {{"bombboss", "collisionsboss", &bombboss::input, &bombboss::onehit},
                         {"bombboss1", "collisionsheli", &bombboss1::input, &bombboss1::onehit}};

class BossHazard : public BossTest, public ::testing::WithParamInterface<Stage> {};

// The trigger drops both flags at once, and while they are down further touches from either hazard
// are ignored, so three touches cost one heart. The heart goes and the fighter returns to Start
// later in the sequence, and control comes back last.
TEST_P(BossHazard, OneHitAtATimeSendsTheFighterBackWithAHeartLess) {
  const Stage& s = GetParam();
  load(bossScene(s));
  pointsrecord::points = 100;
  highscores::highscore = 0;
  touch("Leg");
  EXPECT_FALSE(*s.input);
  EXPECT_FALSE(*s.onehit);
  EXPECT_FALSE(e.prefs().hasKey("abc"));  // a hit at a running score of 0 stores nothing
  touch("Ball");  // another hazard during the hit sequence
  touch("Leg");   // and the same one again
  e.runFrames(1);
  EXPECT_EQ(played("Fighter", "damage"), 1);
  // 100 frames after the touch the heart is still there, at 104 it is gone, and at 111 both flags
  // are up again.
  e.runFrames(30 + 72 - 3);  // about 1.7 s after the hit
  EXPECT_EQ(hearts::health, 3);
  e.runFrames(4);
  EXPECT_EQ(hearts::health, 2);
  EXPECT_NEAR(fighter->position().x, 0, 1e-6);
  EXPECT_FALSE(*s.input);
  e.runFrames(7);
  EXPECT_TRUE(*s.input);
  EXPECT_TRUE(*s.onehit);
  touch("Ball");  // armed again
  e.runFrames(120);
  EXPECT_EQ(hearts::health, 1);
  // The other stage's fighter is untouched.
  const Stage& other = &s == &kStages[0] ? kStages[1] : kStages[0];
  EXPECT_TRUE(*other.onehit);
}

// No frame runs after the touch, so all of this happens inside the trigger call: 340 beats 100, is
// copied to points and to the store, and then the running score becomes 0. Cleared first, it would
// leave nothing to store.
TEST_P(BossHazard, BeatenBestIsStoredBeforeTheScoreIsCleared) {
  load(bossScene(GetParam()));
  pointsrecord::points = 100;
  highscores::highscore = 340;
  touch("Ball");
  EXPECT_EQ(pointsrecord::points, 340);
  EXPECT_EQ(e.prefs().getFloat("abc"), 340);
  EXPECT_EQ(highscores::highscore, 0);
}

TEST_P(BossHazard, WalkingKeysAndButtonsAddUpAndJumpsNeedGroundAndGate) {
  const Stage& s = GetParam();
  load(bossScene(s));
  Component* c = fighter->components().front().get();
  e.call({"", s.fighter, "moverighttrue"}, fighter);
  e.input().push(InputEvent::keyDown(Key::D));
  float x0 = fighter->position().x;
  e.runFrames(60);
  EXPECT_NEAR(fighter->position().x - x0, 4, 1e-3);
  e.input().push(InputEvent::keyUp(Key::D));
  e.call({"", s.fighter, "moverlefttrue"}, fighter);
  e.runFrames(1);
  x0 = fighter->position().x;
  // Forces another state, so that finding "walk" later proves it was started again and not left
  // over.
  fighter->animator->play("idle");
  e.runFrames(30);
  EXPECT_NEAR(fighter->position().x, x0, 1e-4);  // both directions: standing, still "walk"
  EXPECT_EQ(fighter->animator->current(), "walk");
  e.call({"", s.fighter, "moverightfalse"}, fighter);
  e.call({"", s.fighter, "moverleftfalse"}, fighter);
  e.runFrames(1);

  Rigidbody* body = fighter->body.get();
  Collision floor;
  floor.other = e.find("Floor");
  struct Case { bool grounded, gate; bool jumps; };
  // The jump acts within the call, so no frame is needed. Velocity is zeroed because speed left by
  // an earlier case would pass for a jump, and the exit call removes the ground before the next
  // case.
  for (const Case j : {Case{false, true, false}, Case{true, false, false}, Case{true, true, true}}) {
    body->setVelocity({0, 0, 0});
    if (j.grounded) c->onCollisionStay(floor);
    *s.input = j.gate;
    e.call({"", s.fighter, "jumptrue"}, fighter);
    EXPECT_EQ(body->velocity().y > 0, j.jumps) << j.grounded << j.gate;
    c->onCollisionExit(floor);
  }
}

TEST_P(BossHazard, ClockAtTenWinsInEveryFrame) {
  load(bossScene(GetParam()));
  Timermobile::timeLeft = 11;
  e.runFrames(2);
  auto* stage = e.find("StageController")->get<LevelControlScript>();
  EXPECT_FALSE(stage->timestop);
  Timermobile::timeLeft = 10;
  e.runFrames(3);
  EXPECT_TRUE(stage->timestop);
  EXPECT_EQ(stage->runningCoroutines("timescore"), 1);  // a win is taken once
}

TEST_F(BossTest, HelicopterHazardsNoLongerHurtOnceTheStageIsWon) {
  load(bossScene(kStages[1]));
  Timermobile::timeLeft = 10;
  e.runFrames(1);
  touch("Leg");
  // Longer than the 111 frames within which a hit is over, so a delayed heart loss would show too.
  e.runFrames(200);
  EXPECT_EQ(hearts::health, 3);
  EXPECT_EQ(played("Fighter", "damage"), 0);
}

// The kicking boss survives its own stage's win: its hazards still strike (only the helicopter's hit
// flag is shut by the win), but the stage won at 10 pays one time bonus, 9 × 22, and takes no heart.
TEST_F(BossTest, AWonStagePaysOneBonusAndTakesNoMoreHearts) {
  load(bossScene(kStages[0]));
  highscores::highscore = 0;
  hearts::health = 1;
  Timermobile::timeLeft = 10;
  e.runFrames(120);
  EXPECT_EQ(highscores::highscore, 198);
  EXPECT_EQ(Timermobile::timeLeft, 1);
  touch("Leg");
  e.runFrames(120);
  EXPECT_EQ(played("Fighter", "damage"), 1);  // the hit still plays
  EXPECT_EQ(hearts::health, 1);
  EXPECT_TRUE(bombboss::input);
}

INSTANTIATE_TEST_SUITE_P(Boss, BossHazard, ::testing::ValuesIn(kStages),
                         [](const ::testing::TestParamInfo<Stage>& i) { return std::string(i.param.fighter); });

// Loading has already run frame 1. Football is absent at frame 480 and played by 483, and
// frontKick follows by 963, so the attacks come 8 s apart.
TEST_F(BossTest, KickingBossCycleRunsItsThreeAttacks) {
  load(bossScene(kStages[0], R"(, {"name": "Boss", "animation": {"default": "idle", "states": {"idle": {}, "kick": {},
        "football": {}, "frontKick": {}}}, "components": [{"component": "boss"}]})"));
  e.runFrames(1);
  EXPECT_EQ(played("Boss", "kick"), 1);
  e.runFrames(8 * 60 - 2);
  EXPECT_EQ(played("Boss", "football"), 0);
  e.runFrames(3);
  EXPECT_EQ(played("Boss", "football"), 1);
  e.runFrames(8 * 60);
  EXPECT_EQ(played("Boss", "frontKick"), 1);
}

// Closes the object list and opens "templates", leaving that bracket for bossScene to close.
const std::string kHelicopter = R"(, {"name": "Heli", "animation": {"default": "idle", "states": {"idle": {},
      "wingleft": {}, "heliright": {}, "missiles": {}, "missileattack": {}}},
     "components": [{"component": "helifire", "EnemyHitEffect": "hit", "MuzzleFlash": "flash", "hitplace": "H1",
                     "hitplace2": "H2", "flashpoint": "F1", "flashpoint2": "F2"},
                    {"component": "randomanimation"}, {"component": "missleattack"}]},
    {"name": "H1"}, {"name": "H2"}, {"name": "F1"}, {"name": "F2"}],
   "templates": [{"name": "hit", "particles": {"lifetime": 0.3, "playOnAwake": true}},
                 {"name": "flash", "particles": {"lifetime": 0.1, "playOnAwake": true}})";

TEST_F(BossTest, HelicopterFiresDoubleVolleysAndItsEffectsGo) {
  load(bossScene(kStages[1], kHelicopter));
  auto count = [&](const std::string& name) {
    int n = 0;
    for (auto& o : e.objects()) n += o->name == name && !o->destroyed();
    return n;
  };
  e.runFrames(60);
  // A volley every 0.1 s, each a hit and a flash at both guns; hits last 0.4 s, flashes 0.2 s.
  EXPECT_NEAR(count("hit"), 8, 2);
  EXPECT_NEAR(count("flash"), 4, 2);
  const size_t objects = e.objects().size();
  // About 100 more volleys make some 400 effects in this time, so a steady object count shows that
  // they are removed.
  e.runFrames(600);
  EXPECT_NEAR(double(e.objects().size()), double(objects), 3);
}

TEST_F(BossTest, VolleyAfterHelifirestopStillComesThenTheGunsPause) {
  load(bossScene(kStages[1], kHelicopter));
  e.runFrames(3);
  e.find("Heli")->get<helifire>()->helifirestop();
  // Counts flashes, and a volley makes two, so 2 below means one volley.
  auto volleys = [&] {
    int n = 0;
    for (auto& o : e.objects()) n += o->name == "flash" && !o->destroyed();
    return n;
  };
  e.runFrames(12);  // the pause begun before the call ends, and its volley flies
  EXPECT_GE(volleys(), 2);
  e.runFrames(60);
  EXPECT_EQ(volleys(), 0);
  EXPECT_EQ(helifire::timeLeft, 50);
}

// The bomb runs once a second here: none while the guns fire or while the helicopter is low in a dive;
// with the guns jammed the mark shows where the fighter stood when the run began, and the bomb falls
// straight onto it from the helicopter's height.
TEST_F(BossTest, JammedGunsBringBombsOntoWhereTheFighterStood) {
  load(bossScene(kStages[1], R"(, {"name": "Chopper", "position": [0, 6, 0], "components": [{"component": "helifire"}]},
    {"name": "Mark", "position": [0, 0.02, 0]},
    {"name": "Bomb", "components": [{"component": "helibomb", "player": "Fighter", "helicopter": "Chopper",
      "mark": "Mark", "every": 1, "warn": 0.5, "fall": 0.5}]})"));
  GameObject* bomb = e.find("Bomb");
  GameObject* mark = nullptr;  // hidden, so not found by name
  for (auto& o : e.objects()) mark = o->name == "Mark" ? o.get() : mark;
  ASSERT_NE(mark, nullptr);
  GameObject* chopper = e.find("Chopper");
  e.runFrames(100);
  EXPECT_FALSE(mark->activeSelf()) << "the guns still fire";
  EXPECT_FLOAT_EQ(bomb->position().y, 6) << "it rides in the helicopter";

  chopper->get<helifire>()->helifirestop();
  ASSERT_TRUE(helibomb::gunsJammed());
  e.runFrames(30);  // the run of the 2nd second is aimed
  EXPECT_TRUE(mark->activeSelf());
  EXPECT_FLOAT_EQ(mark->position().x, 5);
  fighter->setPosition({-3, 1, 0});  // the fighter steps away; the bomb keeps its aim
  e.runFrames(45);
  EXPECT_FLOAT_EQ(bomb->position().x, 5);
  EXPECT_LT(bomb->position().y, 6);
  e.runFrames(10);
  EXPECT_NEAR(bomb->position().y, 0.3f, 1e-4) << "on the ground";
  EXPECT_FALSE(mark->activeSelf());

  chopper->setPosition({0, 2, 0});  // diving
  e.runFrames(120);
  EXPECT_FALSE(mark->activeSelf()) << "no drop from a dive";
}

// A bonus of 10 lifts the clock from 20 to 30; given in each of the 20 frames it would reach 220.
TEST_F(BossTest, MissileAttackGivesTheClockBonusOnce) {
  load(bossScene(kStages[1], kHelicopter));
  auto* missiles = e.find("Heli")->get<missleattack>();
  Timermobile::timeLeft = 20;
  missiles->timeLeft = 15;
  e.runFrames(20);
  EXPECT_EQ(Timermobile::timeLeft, 30);
  EXPECT_EQ(missiles->timeplus, 0);
  EXPECT_GE(played("Heli", "missileattack"), 20);
}

// A manoeuvre is drawn and played in each frame, 30 plays in 30 frames, each replacing the one
// before. The animator must end on the draw still held in `number`: 1 is wingleft, otherwise
// heliright.
TEST_F(BossTest, LastManoeuvreDrawnInItsSecondIsTheOneThatStays) {
  load(bossScene(kStages[1], kHelicopter));
  auto* manoeuvres = e.find("Heli")->get<randomanimation>();
  manoeuvres->timeLeft = 34;
  const size_t before = e.animations().size();
  e.runFrames(30);
  int plays = 0;
  for (size_t i = before; i < e.animations().size(); ++i)
    plays += e.animations()[i].state == "wingleft" || e.animations()[i].state == "heliright";
  EXPECT_EQ(plays, 30);
  EXPECT_EQ(e.find("Heli")->animator->current(), manoeuvres->number == 1 ? "wingleft" : "heliright");
  int ones = 0, lines = 0;
  for (auto& l : log::lines()) {
    lines += l.text == "1" || l.text == "2";
    ones += l.text == "1";
  }
  EXPECT_GT(ones, 0);
  EXPECT_LT(ones, lines);  // both manoeuvres are drawn
  manoeuvres->timeLeft = 14;
  e.runFrames(1);
  EXPECT_EQ(e.find("Heli")->animator->current(), "missiles");
}

}  // namespace
}  // namespace arcade
