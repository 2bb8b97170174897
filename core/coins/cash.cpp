// cash: loads the earnings, stores and shows them every frame; B and N are the operator's keys.
#include "core/coins/cash.h"

namespace arcade {

void cash::start() { earnings = prefs().getFloat("earnings", 0.01f); }

void cash::update() {
  prefs().setFloat("earnings", earnings);
  prefs().flush();
  setText(earningscounter.get(), "$Cash:" + formatNumber(earnings));
  if (keyDown(Key::B)) earnings += operatorStep;
  if (keyDown(Key::N)) earnings -= operatorStep;
}

ARCADE_COMPONENT(cash) {
  c.field("earningscounter", &cash::earningscounter);
  c.global("earnings", &cash::earnings);
}

}  // namespace arcade
