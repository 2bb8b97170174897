// The shape meshes at every level of detail: they fill the unit box, and every triangle winds the same
// way around its outward normal, which the renderer's skipping of far sides depends on.
#include "platform/window/meshes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace arcade {
namespace {

TEST(Meshes, FillTheUnitBoxAndWindOutwardAtEveryLevelOfDetail) {
  const Shape shapes[] = {Shape::Box, Shape::Sphere, Shape::Capsule, Shape::Cylinder, Shape::Plane, Shape::Cone};
  for (Shape s : shapes)
    for (int detail = 0; detail < kMeshDetails; ++detail) {
      SCOPED_TRACE("shape " + std::to_string(int(s)) + " detail " + std::to_string(detail));
      const MeshData m = makeMesh(s, detail);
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
      int wrong = 0, slivers = 0;
      for (size_t i = 0; i < m.indices.size(); i += 3) {
        const MeshVertex &a = m.vertices[m.indices[i]], &b = m.vertices[m.indices[i + 1]], &c = m.vertices[m.indices[i + 2]];
        const float u[3] = {b.x - a.x, b.y - a.y, b.z - a.z}, w[3] = {c.x - a.x, c.y - a.y, c.z - a.z};
        const float n[3] = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
        if (std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]) < 1e-7f) {  // a pole's sliver
          ++slivers;
          continue;
        }
        const float out = n[0] * (a.nx + b.nx + c.nx) + n[1] * (a.ny + b.ny + c.ny) + n[2] * (a.nz + b.nz + c.nz);
        wrong += out <= 0;
      }
      EXPECT_EQ(wrong, 0);
      EXPECT_EQ(slivers, 0) << "triangles without an area cost setup and show nothing";
    }
  // Half the segments around make about a quarter of the triangles.
  EXPECT_LT(makeMesh(Shape::Sphere, 2).indices.size() * 3, makeMesh(Shape::Sphere).indices.size());
}

// How far the sphere's outline strays from its circle, in units of its radius: the middle of a chord
// of its equator (the ring of vertices at y = 0) against the circle.
float equatorStray(int detail) {
  const MeshData m = makeMesh(Shape::Sphere, detail);
  std::vector<float> angles;
  for (const MeshVertex& v : m.vertices)
    if (std::abs(v.y) < 1e-6f) angles.push_back(std::atan2(v.z, v.x));
  std::sort(angles.begin(), angles.end());
  float widest = 0;
  for (size_t i = 1; i < angles.size(); ++i) widest = std::max(widest, angles[i] - angles[i - 1]);
  return 1 - std::cos(widest / 2);
}

// The level of detail for a size on screen is the coarsest whose mesh keeps the outline within a
// third of a pixel: the chosen mesh does, the next coarser one would not.
TEST(Meshes, TheLevelOfDetailIsTheCoarsestThatKeepsTheOutlineWithinAThirdOfAPixel) {
  for (float pixels : {0.0f, 1.0f, 3.0f, 4.5f, 7.0f, 9.0f, 12.0f, 17.0f, 25.0f, 38.0f, 50.0f}) {
    SCOPED_TRACE("radius " + std::to_string(pixels) + " pixels");
    const int d = detailForRadius(pixels);
    ASSERT_GE(d, 0);
    ASSERT_LT(d, kMeshDetails);
    if (d < kFinestDetail) {
      EXPECT_LT(pixels * equatorStray(d), 1.0f / 3);
    }
    if (d > 0) {
      EXPECT_GE(pixels * equatorStray(d - 1), 1.0f / 3);
    }
  }
  // Small shapes take the coarsest mesh, large ones (and ones the camera reaches into) the finest.
  EXPECT_EQ(detailForRadius(2), 0);
  EXPECT_EQ(detailForRadius(500), kFinestDetail);
  EXPECT_EQ(detailForRadius(1e30f), kFinestDetail);
  EXPECT_EQ(meshSegments(kFinestDetail), 32);
  // A box and a plane look the same at any size.
  EXPECT_FALSE(hasDetail(Shape::Box));
  EXPECT_FALSE(hasDetail(Shape::Plane));
  EXPECT_TRUE(hasDetail(Shape::Sphere));
}

}  // namespace
}  // namespace arcade
