// Rotation blends, the look-toward rotation and the from-to rotation.
#include <gtest/gtest.h>

#include "platform/base/rotation.h"

namespace arcade {
namespace {

// Rounding can push the dot product of parallel unit vectors just past 1, where acos gives NaN, so
// it is clamped first.
float degreesBetween(Vec3 a, Vec3 b) {
  float d = dot(a.normalized(), b.normalized());
  return std::acos(d > 1 ? 1 : d < -1 ? -1 : d) * 57.29578f;
}

class LookTable : public ::testing::TestWithParam<Vec3> {};

TEST_P(LookTable, LookRotationPointsZAlongTheDirectionWithYUpward) {
  Vec3 dir = GetParam();
  Quat q = lookRotation(dir);
  EXPECT_LT(degreesBetween(q.rotate(Vec3::forward()), dir), 0.05);
  Vec3 up = q.rotate(Vec3::up()), right = q.rotate(Vec3::right());
  EXPECT_NEAR(dot(up, dir.normalized()), 0, 1e-4);
  EXPECT_NEAR(right.y, 0, 1e-4);  // no roll
  // Near the vertical, up lies almost level and its y is close to zero, so the sign is checked
  // only for other directions: {0.2, -1, -0.3} normalizes to y of about -0.94 and is checked.
  if (std::fabs(dir.normalized().y) < 0.99f) {
    EXPECT_GT(up.y, 0);
  }
  // fromToRotation turns +Z onto the same direction.
  EXPECT_LT(degreesBetween(fromToRotation(Vec3::forward(), dir).rotate(Vec3::forward()), dir), 0.05);
}

INSTANTIATE_TEST_SUITE_P(Directions, LookTable,
                         ::testing::Values(Vec3{0, 0, 1}, Vec3{0, 0, -1}, Vec3{1, 0, 0}, Vec3{-3, 1, 2}, Vec3{0, 1, 0},
                                           Vec3{0, -5, 0.01f}, Vec3{0.2f, -1, -0.3f}));

TEST(Rotation, YawNinetyLooksAlongX) {
  EXPECT_NEAR(angleBetween(lookRotation({1, 0, 0}), Quat::euler(0, 90, 0)), 0, 1e-3);
  // A zero vector has no direction, so the result must be exactly identity.
  EXPECT_EQ(lookRotation({0, 0, 0}), Quat::identity());
}

TEST(Rotation, BlendsGoTheShortWayAndHoldTheirShare) {
  // 10 and 350 degrees are 20 apart through zero, so halfway is identity; the long way round would
  // give 180.
  Quat a = Quat::euler(0, 10, 0), b = Quat::euler(0, 350, 0);
  Quat flipped{-b.x, -b.y, -b.z, -b.w};  // the same rotation written the other way round
  for (Quat to : {b, flipped}) {
    EXPECT_NEAR(angleBetween(lerpRotation(a, to, 0.5f), Quat::identity()), 0, 1e-3);
    EXPECT_NEAR(angleBetween(slerpRotation(a, to, 0.5f), Quat::identity()), 0, 1e-3);
  }
  // Shares outside 0 to 1 stop at the ends: 3 gives b, -1 gives a.
  EXPECT_NEAR(angleBetween(lerpRotation(a, b, 3), b), 0, 1e-3);
  EXPECT_NEAR(angleBetween(slerpRotation(a, b, -1), a), 0, 1e-3);
}

TEST(Rotation, SlerpTurnsAtAnEvenRateWhereTheLinearBlendDoesNot) {
  Quat a = Quat::identity(), b = Quat::euler(0, 160, 0);
  EXPECT_NEAR(angleBetween(a, slerpRotation(a, b, 0.25f)), 40, 0.05);
  // A normalized straight-line blend reaches only about 34.5 degrees here, well outside the margin
  // of 2.
  EXPECT_GT(std::fabs(angleBetween(a, lerpRotation(a, b, 0.25f)) - 40), 2);
}

}  // namespace
}  // namespace arcade
