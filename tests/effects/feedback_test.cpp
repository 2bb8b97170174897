// Feedback drawn over a stage: a won stage bursts in volleys of sparks in front of the camera, and
// the win goes on as it would without them.
#include <gtest/gtest.h>

#include <string>

#include "core/stage/rules.h"
#include "platform/objects/camera.h"
#include "tests/support/engine_fixture.h"

namespace arcade {
namespace {

struct Won {
  int scene;         // build index
  bool reduced;      // the setting reduced_motion
  int volleys;       // volleys of sparks expected
};

class WinBurst : public ::testing::TestWithParam<Won> {};

// What a win shows and when the next scene follows it: the volleys burst (frame, and whether each lay
// in the camera's view below the top bar when it burst), and the frame the next scene loaded in.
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
          at.y > 64 && at.y < 720)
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
