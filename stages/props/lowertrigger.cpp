// lowertrigger and oneway: registration.
#include "stages/props/lowertrigger.h"

namespace arcade {

ARCADE_COMPONENT(lowertrigger) {
  c.field("platform", &lowertrigger::platform);
  c.method("downjump", &lowertrigger::downjump);
}

ARCADE_COMPONENT(oneway) { c.field("platform", &oneway::platform); }

}  // namespace arcade
