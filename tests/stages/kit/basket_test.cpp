// A small mini-game built from the stage kit and the stage rules alone, as a new one would be: a
// basket slid left and right catches falling coins. Five coins win, a rock takes a heart, and the
// shared clock, hearts and continue countdown do the rest; nothing in the shared rules names it.
#include <gtest/gtest.h>

#include "core/clock/Timermobile.h"
#include "core/clock/hearts.h"
#include "core/score/highscores.h"
#include "core/shared/players.h"
#include "core/stage/gate.h"
#include "core/stage/rules.h"
#include "platform/game.h"
#include "stages/kit/controller.h"
#include "stages/kit/heldbuttons.h"
#include "tests/core/stage/stage_world.h"

namespace arcade {

// basket: slides along its x axis on D / A and the held buttons while its gate is open and play is on.
class basket : public kit::heldbuttons<kit::controller<basket>>, public shared::controllerfields<basket> {
public:
  static constexpr kit::Footing footing = kit::Footing::Ground;
  static constexpr float defaultJump = 0;
  static constexpr Vec3 walkAxis{1, 0, 0};
  static inline const Gate inputGate{input, ShutBy::Countdown};  // frozen by the continue countdown

  int caught = 0;
  int toWin = 5;

  void start() override {
    releaseButtons();
    input = true;
    speed = 6;
    anim = gameObject()->animator.get();
  }
  void update() override {
    if (!input || !stage::inPlay()) return;
    eachHeld([this](int d) { walk(float(d) * speed); });
  }
  void onTriggerEnter(GameObject& other) override {
    if (other.tag == "coin") {
      destroy(&other);
      stage::addPoints(10);
      if (++caught == toWin) stage::win();
    } else if (other.tag == "rock") {
      destroy(&other);
      stage::takeHeart();
    }
  }
};

ARCADE_COMPONENT(basket) {
  c.field("toWin", &basket::toWin);
  shared::registerControllerFields(c, false);
  kit::registerHeldButtons(c);
}

namespace {

using testing::StageWorld;

constexpr int kMiniGame = 14;  // the first mini-game: a win moves on to the next build index

// The basket at the origin and things falling from the given places.
std::string basketGame(const std::vector<std::pair<const char*, Vec3>>& falling) {
  std::string objects = R"({"name": "Basket", "tag": "Player", "shape": "box", "size": [2, 0.5, 1],
    "collider": {"type": "box", "size": [2, 0.5, 1], "trigger": true}, "body": {"kinematic": true},
    "components": [{"component": "basket"}]})";
  int n = 0;
  for (auto& [tag, at] : falling)
    objects += R"(, {"name": "Falling)" + std::to_string(n++) + R"(", "tag": ")" + tag + R"(", "position": [)" +
               formatNumber(at.x) + ", " + formatNumber(at.y) + R"(, 0],
      "collider": {"type": "sphere", "radius": 0.2}, "body": {"mass": 1}})";
  return objects;
}

struct BasketWorld : StageWorld {
  explicit BasketWorld(const std::string& objects) {
    highscores::highscore = 0;
    stage(kMiniGame, objects);
    load(kMiniGame);
    e.runFrames(1);
  }
  void holdD(int frames) {
    e.input().push(InputEvent::keyDown(Key::D));
    e.runFrames(frames);
    e.input().push(InputEvent::keyUp(Key::D));
  }
};

TEST(BasketGame, CatchingFiveCoinsWinsAndMovesOn) {
  // The coins fall three units to the right: the basket must go and get them.
  BasketWorld w(basketGame({{"coin", {3, 3, 0}}, {"coin", {3, 4, 0}}, {"coin", {3, 5, 0}}, {"coin", {3, 6, 0}},
                            {"coin", {3, 7, 0}}}));
  w.holdD(30);  // 6 units a second for half a second
  EXPECT_NEAR(w.e.find("Basket")->position().x, 3, 1e-3);
  EXPECT_LT(w.framesUntilLoad(240), 240);
  EXPECT_EQ(w.lastLoadIndex(), kMiniGame + 1);
  EXPECT_EQ(highscores::highscore, 50);
}

TEST(BasketGame, IdlingCatchesNothingAndTheClockLosesTheStage) {
  BasketWorld w(basketGame({{"coin", {3, 3, 0}}}));
  w.e.runFrames(60 * 60 + 2);  // the clock runs out
  EXPECT_FALSE(stage::inPlay());
  EXPECT_TRUE(w.e.find("go") != nullptr);
  w.holdD(30);  // frozen by the countdown
  EXPECT_NEAR(w.e.find("Basket")->position().x, 0, 1e-6);
  EXPECT_LT(w.framesUntilLoad(12 * 60), 12 * 60);
  EXPECT_EQ(w.lastLoadIndex(), 0);  // the title
}

TEST(BasketGame, RocksTakeHeartsUntilTheCountdownOpensButNoneAfterAWin) {
  for (const bool wonFirst : {false, true}) {
    BasketWorld w(basketGame({{"rock", {0, 2, 0}}, {"rock", {0, 2.5f, 0}}, {"rock", {0, 3, 0}}}));
    if (wonFirst) stage::win();
    w.e.runFrames(50);  // all three have fallen into the basket, and the win has not moved on yet
    EXPECT_EQ(hearts::health, wonFirst ? 3 : -1) << wonFirst;  // -1: the countdown has taken over
    EXPECT_EQ(w.e.find("go") != nullptr, !wonFirst) << wonFirst;
    EXPECT_FALSE(stage::inPlay()) << wonFirst;
  }
}

}  // namespace
}  // namespace arcade
