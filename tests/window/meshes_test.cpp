// The shape meshes at both resolutions: they fill the unit box, and every triangle winds the same way
// around its outward normal, which the renderer's skipping of far sides depends on.
#include "platform/window/meshes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace arcade {
namespace {

TEST(Meshes, FillTheUnitBoxAndWindOutwardAtBothResolutions) {
  const Shape shapes[] = {Shape::Box, Shape::Sphere, Shape::Capsule, Shape::Cylinder, Shape::Plane, Shape::Cone};
  for (Shape s : shapes)
    for (bool coarse : {false, true}) {
      SCOPED_TRACE("shape " + std::to_string(int(s)) + (coarse ? " coarse" : " fine"));
      const MeshData m = makeMesh(s, coarse);
      ASSERT_FALSE(m.indices.empty());
      ASSERT_EQ(m.indices.size() % 3, 0u);
      float lo[3] = {1, 1, 1}, hi[3] = {-1, -1, -1};
      for (const MeshVertex& v : m.vertices) {
        const float p[3] = {v.x, v.y, v.z};
        for (int k = 0; k < 3; ++k) lo[k] = std::min(lo[k], p[k]), hi[k] = std::max(hi[k], p[k]);
      }
      for (int k = 0; k < 3; ++k) {
        if (s == Shape::Plane && k == 1) continue;  // flat at y = 0
        EXPECT_NEAR(lo[k], -0.5f, 1e-5f) << "axis " << k;
        EXPECT_NEAR(hi[k], 0.5f, 1e-5f) << "axis " << k;
      }
      // (b - a) x (c - a) points the way the vertex normals do, for every triangle with an area.
      int wrong = 0;
      for (size_t i = 0; i < m.indices.size(); i += 3) {
        const MeshVertex &a = m.vertices[m.indices[i]], &b = m.vertices[m.indices[i + 1]], &c = m.vertices[m.indices[i + 2]];
        const float u[3] = {b.x - a.x, b.y - a.y, b.z - a.z}, w[3] = {c.x - a.x, c.y - a.y, c.z - a.z};
        const float n[3] = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
        if (std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]) < 1e-7f) continue;  // a pole's sliver
        const float out = n[0] * (a.nx + b.nx + c.nx) + n[1] * (a.ny + b.ny + c.ny) + n[2] * (a.nz + b.nz + c.nz);
        wrong += out <= 0;
      }
      EXPECT_EQ(wrong, 0);
    }
  // The coarse round shapes have about a quarter of the triangles.
  EXPECT_LT(makeMesh(Shape::Sphere, true).indices.size() * 3, makeMesh(Shape::Sphere).indices.size());
}

}  // namespace
}  // namespace arcade
