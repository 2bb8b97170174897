// Feedback drawn over a stage: a coin taken flies into the score counter wherever the layout puts
// it; a won stage bursts in volleys of sparks in front of the camera, and the win goes on as it would
// without them.
#include <gtest/gtest.h>

#include <string>

#include "core/stage/rules.h"
#include "effects/props/coinflight.h"
#include "platform/engine/ui_pointer.h"
#include "platform/objects/camera.h"
#include "tests/support/engine_fixture.h"

namespace arcade {
namespace {

struct Screen {
  int w, h;
};

class CoinFlight : public ::testing::TestWithParam<Screen> {};

// The first coin of stage 1 taken by walking right (the fighter's D key held): its flyer sets off
// where the coin was and ends its flight over the score counter, where the layout puts the counter
// on this window.
TEST_P(CoinFlight, ATakenCoinFliesIntoTheScoreCounter) {
  EngineOptions o = test::gameScenes();
  o.screenWidth = GetParam().w;
  o.screenHeight = GetParam().h;
  Engine e(o);
  UiPointers layout;  // the window's layout, as the headless runner routes it after every frame
  ASSERT_TRUE(e.loadBuildList());
  ASSERT_TRUE(e.loadNow(2));
  auto* flight = e.findAny("CoinFlight") ? e.findAny("CoinFlight")->get<coinflight>() : nullptr;
  ASSERT_NE(flight, nullptr);
  GameObject* coin = e.findAny("Coin1");
  ASSERT_NE(coin, nullptr);
  const Vec3 coinAt = coin->position();
  GameObject* flyer = nullptr;
  Vec2 last{-1, -1};
  bool setOffAtTheCoin = false;
  e.input().push(InputEvent::keyDown(Key::D));
  for (int f = 0; f < 240 && !(flyer && !flyer->activeInHierarchy()); ++f) {
    e.frame(1.0 / 60);
    layout.route(e, float(GetParam().w), float(GetParam().h));
    if (!flyer && flight->launched() > 0) {
      for (GameObject* c : e.findAny("CoinFlight")->children())
        if (c->activeInHierarchy()) flyer = c;
      ASSERT_NE(flyer, nullptr);
      setOffAtTheCoin = distance(flyer->position(), coinAt) < 0.5f;
    }
    if (flyer && flyer->activeInHierarchy()) {
      ASSERT_TRUE(worldToScreen(*e.mainCamera(), flyer->position(), GetParam().w, GetParam().h, last));
    }
  }
  ASSERT_NE(flyer, nullptr) << "no coin was taken";
  EXPECT_TRUE(setOffAtTheCoin);
  EXPECT_FALSE(flyer->activeInHierarchy()) << "the flight never ended";
  EXPECT_GE(flight->launched(), 1);
  const ScreenRect score = layout.layout().rect(*e.findAny("Score"));
  const float x = last.x, y = float(GetParam().h) - last.y;  // from the top, as the layout counts
  EXPECT_GT(x, score.x) << "left of the counter";
  EXPECT_LT(x, score.x + score.w) << "right of the counter";
  EXPECT_GT(y, score.y) << "above the counter";
  EXPECT_LT(y, score.y + score.h) << "below the counter";
}

INSTANTIATE_TEST_SUITE_P(Windows, CoinFlight, ::testing::Values(Screen{1280, 720}, Screen{720, 1280}, Screen{2560, 1080}),
                         [](const ::testing::TestParamInfo<Screen>& i) {
                           return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

struct Won {
  int scene;         // build index
  bool reduced;      // the setting reduced_motion
  int volleys;       // volleys of sparks expected
};

class WinBurst : public ::testing::TestWithParam<Won> {};

// What a win shows and when the next scene follows it: the volleys burst (and whether each lay in
// the camera's view below the top bar when it burst; screen y counts up), and the frame the next scene loaded in.
struct Celebration {
  int volleys = 0, inView = 0, nextSceneAt = -1;
};

Celebration win(const Won& w, bool withBurst) {
  Engine e(test::gameScenes());
  if (w.reduced) e.settings().set("reduced_motion", "true");
  Celebration c;
  if (!e.loadBuildList() || !e.loadNow(w.scene)) {
    ADD_FAILURE() << "build index " << w.scene;
    return c;
  }
  e.runFrames(30);
  if (!withBurst) e.destroyNow(e.findAny("WinBurst"));
  stage::win();
  for (int f = 0; f < 600 && c.nextSceneAt < 0; ++f) {
    const size_t played = e.journal().particleCount();
    e.runFrames(1);
    if (e.activeIndex() != w.scene) c.nextSceneAt = f;
    for (size_t i = played; i < e.journal().particleCount(); ++i) {
      const ParticleRecord& r = e.particlesPlayed()[e.particlesPlayed().size() - (e.journal().particleCount() - i)];
      if (!r.object.starts_with("WinBurst")) continue;
      ++c.volleys;
      Vec2 at;
      const GameObject* cam = e.mainCamera();
      const GameObject* emitter = e.findAny(r.object);
      if (cam && emitter && worldToScreen(*cam, emitter->position(), 1280, 720, at) && at.x > 0 && at.x < 1280 &&
          at.y > 0 && at.y < 720 - 64)
        ++c.inView;
    }
  }
  return c;
}

TEST_P(WinBurst, VolleysBurstInViewAndTheWinKeepsItsTime) {
  const Celebration shown = win(GetParam(), true), plain = win(GetParam(), false);
  EXPECT_EQ(shown.volleys, GetParam().volleys);
  EXPECT_EQ(shown.inView, GetParam().volleys) << "a volley burst outside the view or under the top bar";
  EXPECT_EQ(plain.volleys, 0);
  ASSERT_GE(plain.nextSceneAt, 0) << "the won stage never moved on";
  EXPECT_EQ(shown.nextSceneAt, plain.nextSceneAt) << "the burst moved the win's timing";
}

INSTANTIATE_TEST_SUITE_P(Stages, WinBurst, ::testing::Values(
    Won{2, false, 6}, Won{2, true, 1}, Won{7, false, 6}, Won{14, false, 6}),
    [](const ::testing::TestParamInfo<Won>& i) {
      return "BuildIndex" + std::to_string(i.param.scene) + (i.param.reduced ? "_ReducedMotion" : "");
    });

}  // namespace
}  // namespace arcade
