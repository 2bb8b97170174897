// Triangle meshes of the render shapes, each filling the unit box from -0.5 to 0.5 on every axis (the
// plane lies flat at y = 0 facing up), so an object's shape size is its bounding box. The round shapes
// come in levels of detail, so that a shape a few pixels wide costs a few dozen triangles.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/visuals/render.h"

namespace arcade {

struct MeshVertex {
  float x, y, z;
  float nx, ny, nz;
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<uint16_t> indices;  // triangles
};

// The levels of detail of the round shapes, coarsest (0) to finest.
constexpr int kMeshDetails = 5;
constexpr int kFinestDetail = kMeshDetails - 1;

// Segments around the axis of a round shape at a level of detail (half as many from pole to pole).
int meshSegments(int detail);
// Whether the shape's mesh depends on its level of detail (a box or a plane has one mesh).
bool hasDetail(Shape shape);
// The coarsest level whose outline strays from the true curve by under a third of a pixel, for a
// round shape whose largest radius spans `pixels` pixels.
int detailForRadius(float pixels);

MeshData makeMesh(Shape shape, int detail = kFinestDetail);

}  // namespace arcade
