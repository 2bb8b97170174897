// Euler angles back from a rotation; the rest of the math is inline in the header.
#include "platform/base/math.h"

namespace arcade {

Vec3 Quat::eulerAngles() const {
  // Inverse of euler(): q = Ry * Rx * Rz.
  float sx = 2 * (w * x - y * z);
  sx = sx > 1 ? 1 : (sx < -1 ? -1 : sx);
  float ex = std::asin(sx);
  float ey = std::atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y));
  float ez = std::atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z));
  auto wrap = [](float d) { d = std::fmod(d, 360.0f); return d < 0 ? d + 360.0f : d; };
  constexpr float kDeg = detail::kDegToRad;
  return {wrap(ex / kDeg), wrap(ey / kDeg), wrap(ez / kDeg)};
}

}  // namespace arcade
