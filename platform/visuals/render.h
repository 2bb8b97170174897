// What an object looks like: a render shape in a colour, and the camera that looks at the scene.
#pragma once
#include <string>

#include "platform/base/math.h"

namespace arcade {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
};

enum class Shape { None, Box, Sphere, Capsule, Cylinder, Plane };
const char* shapeName(Shape s);

struct RenderShape {
  Shape shape = Shape::Box;
  Color color;
  Vec3 size{1, 1, 1};  // multiplied by the object's scale
  Color tint{1, 1, 1, 1};  // animation colour flashes multiply this in
};

struct Camera {
  bool orthographic = false;
  float fov = 60;    // vertical, degrees (perspective)
  float size = 5;    // half the visible height (orthographic)
  float nearPlane = 0.1f, farPlane = 1000;
  Color background{0.35f, 0.6f, 0.9f, 1};
  // Share of the screen's height, from its bottom edge, that the on-screen buttons take: the picture
  // is raised so that what the view shows at 16:9 stays above it, and the buttons cover ground below
  // the lane rather than the lane itself; on an upright screen such a view also trades some width for
  // less empty height. Set from the UI layout after each frame (window and headless runs alike).
  float lift = 0;
};

}  // namespace arcade
