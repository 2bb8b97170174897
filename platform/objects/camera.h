// Camera math shared by drawing and the pointer ray. The camera looks along its +Z with +X to the
// right of the screen and +Y up; screen points are pixels with y growing upward.
#pragma once
#include "platform/input/input.h"
#include "platform/base/math.h"

namespace arcade {

class GameObject;

struct Ray {
  Vec3 origin, direction;
};

struct Mat4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};  // column-major, as OpenGL takes it
  Mat4 operator*(const Mat4& o) const;
};

Mat4 viewMatrix(const GameObject& camera);
Mat4 projectionMatrix(const GameObject& camera, float aspect);
Ray screenRay(const GameObject& camera, Vec2 screenPoint, int width, int height);
// World point to screen pixels (y up); false when it is behind the camera.
bool worldToScreen(const GameObject& camera, Vec3 world, int width, int height, Vec2& out);

}  // namespace arcade
