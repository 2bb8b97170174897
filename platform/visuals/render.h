// What an object looks like: a render shape in a colour, and the camera that looks at the scene.
#pragma once
#include <string>

#include "platform/base/math.h"

namespace arcade {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
};

enum class Shape { None, Box, Sphere, Capsule, Cylinder, Plane, Cone };
const char* shapeName(Shape s);

// A procedural surface the renderer paints over a shape's colour, from its world position (so
// neighbouring shapes of one kind join up): grass, asphalt, brick, planks, glowing lava, metal plate.
enum class Pattern : unsigned char { None, Grass, Road, Brick, Wood, Lava, Metal };

struct RenderShape {
  Shape shape = Shape::Box;
  Color color;
  Vec3 size{1, 1, 1};  // multiplied by the object's scale
  Color tint{1, 1, 1, 1};  // animation colour flashes multiply this in (above 1 brightens: a flash)
  Pattern pattern = Pattern::None;
};

struct Camera {
  bool orthographic = false;
  float fov = 60;    // vertical, degrees (perspective)
  float size = 5;    // half the visible height (orthographic)
  float nearPlane = 0.1f, farPlane = 1000;
  Color background{0.35f, 0.6f, 0.9f, 1};
  // A perspective view with a sky shows, where no shape covers it, a sky from a pale horizon in the
  // background's colour to a deeper zenith with cloud bands, and the haze of far ground below it.
  bool sky = false;
  // Share of the screen's height, from its bottom edge, that the on-screen buttons take: the picture
  // is raised so that what the view shows at 16:9 stays above it, and the buttons cover ground below
  // the lane rather than the lane itself; on an upright screen such a view also trades some width for
  // less empty height. Set from the UI layout after each frame (window and headless runs alike).
  float lift = 0;
};

}  // namespace arcade
