// Rotation blends and aims: what cameras and turning objects use to glide and to look at things.
#pragma once
#include "platform/base/math.h"

namespace arcade {

// Normalised linear blend from a to b by t (held within 0 and 1), along the shorter way round.
Quat lerpRotation(Quat a, Quat b, float t);
// Spherical blend from a to b by t (held within 0 and 1), along the shorter way round.
Quat slerpRotation(Quat a, Quat b, float t);
// The rotation whose +Z points along `forward` and whose +Y leans toward `up`; identity for a zero
// forward. A forward parallel to `up` keeps the up of the scene's forward axis instead.
Quat lookRotation(Vec3 forward, Vec3 up = Vec3::up());
// The shortest rotation that turns direction `from` onto direction `to`.
Quat fromToRotation(Vec3 from, Vec3 to);
// The angle between two rotations in degrees (0 to 180).
float angleBetween(Quat a, Quat b);

}  // namespace arcade
