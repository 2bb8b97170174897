// Where a shape's shadow can fall: a large shape the light falls on (a floor, a wall) that shades
// nothing drawn is kept out of the shadow map, whose pixels it would otherwise fill every frame.
#pragma once
#include "platform/base/math.h"

namespace arcade {

// A shape's box in the world (its mesh lies within it): the centre, the turn and the size along its
// own axes (a negative size mirrors it).
struct ShapeBox {
  Vec3 centre;
  Quat rotation;
  Vec3 size;
};

// Whether the caster's shadow, thrown away from the light (`toLight` points at it), can fall on any
// part of the receiver. The shadow lies behind every face of the caster that the light falls on, so a
// receiver wholly in front of one of them is out of its reach; a receiver that only touches the
// face (a box standing on a floor) is too.
bool shadowMayReach(const ShapeBox& caster, const ShapeBox& receiver, Vec3 toLight);

// The area of the box's shadow on a plane square to the light.
float shadowArea(const ShapeBox& box, Vec3 toLight);

}  // namespace arcade
