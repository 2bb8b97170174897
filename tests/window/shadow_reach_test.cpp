// Where a shadow can fall: behind the faces the light falls on, never on what stands wholly in front
// of one of them, whatever the turn of either shape or the light's direction.
#include "platform/window/shadow_reach.h"

#include <gtest/gtest.h>

#include <string>

namespace arcade {
namespace {

TEST(ShadowReach, AShadowFallsOnlyBehindTheFacesTheLightFallsOn) {
  const Vec3 fromAbove = Vec3{-0.3f, 1, -0.4f}.normalized(), fromTheSide = Vec3{1, 0.2f, 0}.normalized();
  const ShapeBox floor{{0, -0.25f, 0}, {}, {40, 0.5f, 40}};
  const ShapeBox wall{{0, 2, 8}, {}, {16, 4, 0.5f}};
  struct Case {
    const char* what;
    ShapeBox caster, receiver;
    Vec3 toLight;
    bool reaches;
  };
  const Case cases[] = {
      {"a box standing on the floor", floor, {{3, 1, 2}, {}, {1, 2, 1}}, fromAbove, false},
      {"a ball resting on it", floor, {{-5, 0.5f, 0}, {}, {1, 1, 1}}, fromAbove, false},
      {"a box sunk a little way into it", floor, {{3, 0.995f, 2}, {}, {1, 2, 1}}, fromAbove, false},
      {"a box through the floor", floor, {{3, 0, 2}, {}, {1, 2, 1}}, fromAbove, true},
      {"a box under the floor", floor, {{0, -3, 0}, {}, {1, 1, 1}}, fromAbove, true},
      {"a turned box dipping into it", floor, {{0, 0.6f, 0}, Quat::euler(45, 0, 0), {1, 1, 1}}, fromAbove, true},
      {"a turned box clear above it", floor, {{0, 1.2f, 0}, Quat::euler(45, 0, 35.26f), {1, 1, 1}}, fromAbove, false},
      {"the floor behind a wall", wall, floor, fromAbove, true},
      {"a box in front of the wall, on the light's side", wall, {{0, 1, 6}, {}, {1, 2, 1}}, fromAbove, false},
      {"a box behind the wall", wall, {{0, 1, 10}, {}, {1, 2, 1}}, fromAbove, true},
      {"a box beside the floor, light from the side", floor, {{25, 0, 0}, {}, {1, 1, 1}}, fromTheSide, false},
      {"a box beyond the far side", floor, {{-25, -1, 0}, {}, {1, 1, 1}}, fromTheSide, true},
      {"a mirrored receiver on the floor", floor, {{3, 1, 2}, {}, {-1, 2, 1}}, fromAbove, false},
      {"a flat plane under a box", {{0, 0, 0}, {}, {10, 0, 10}}, {{0, 0.5f, 0}, {}, {1, 1, 1}}, fromAbove, false},
      {"a box under a flat plane", {{0, 2, 0}, {}, {10, 0, 10}}, {{0, 0.5f, 0}, {}, {1, 1, 1}}, fromAbove, true},
  };
  for (const Case& c : cases) EXPECT_EQ(shadowMayReach(c.caster, c.receiver, c.toLight), c.reaches) << c.what;
}

TEST(ShadowReach, TheShadowsAreaIsTheBoxSeenFromTheLight) {
  EXPECT_NEAR(shadowArea({{0, 0, 0}, {}, {40, 0.5f, 40}}, {0, 1, 0}), 1600, 1e-2f);
  EXPECT_NEAR(shadowArea({{0, 0, 0}, {}, {40, 0.5f, 40}}, {0, 3, 0}), 1600, 1e-2f);  // any length
  EXPECT_NEAR(shadowArea({{0, 0, 0}, {}, {2, 3, 4}}, {1, 0, 0}), 12, 1e-4f);
  // A unit cube seen along its diagonal: a hexagon of area sqrt(3).
  EXPECT_NEAR(shadowArea({{0, 0, 0}, {}, {1, 1, 1}}, {1, 1, 1}), 1.7320508f, 1e-4f);
  EXPECT_NEAR(shadowArea({{0, 0, 0}, {}, {2, 3, 4}}, {0, 0, 1}), 6, 1e-4f);
  EXPECT_NEAR(shadowArea({{0, 0, 0}, Quat::euler(0, 90, 0), {2, 3, 4}}, {0, 0, 1}), 12, 1e-4f);  // turned: its long side across
}

}  // namespace
}  // namespace arcade
