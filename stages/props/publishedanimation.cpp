// backleftanimation and cubeanimation: registration.
#include "stages/props/publishedanimation.h"

namespace arcade {

ARCADE_COMPONENT(backleftanimation) { c.global("anim", &backleftanimation::anim); }
ARCADE_COMPONENT(cubeanimation) { c.global("anim", &cubeanimation::anim); }

}  // namespace arcade
