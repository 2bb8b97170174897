// The debug lines.
#include "stages/obstacles/whileloop.h"

namespace arcade {

void whileloop::writeLines() {
  for (int n = 1; n <= kLines; ++n) log::info("value" + std::to_string(n));
  i = 1;
}

ARCADE_COMPONENT(whileloop) {}

}  // namespace arcade
