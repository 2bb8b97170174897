// Triangle meshes of the render shapes, each filling the unit box from -0.5 to 0.5 on every axis (the
// plane lies flat at y = 0 facing up), so an object's shape size is its bounding box.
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

// `coarse`: half the segments around and along the round shapes, for shapes drawn a few pixels wide.
MeshData makeMesh(Shape shape, bool coarse = false);

}  // namespace arcade
