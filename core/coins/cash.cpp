// cash: loads the earnings, stores and shows them every frame; B and N are the operator's keys.
#include "core/coins/cash.h"
#include "core/cabinet/CabinetSettings.h"

namespace arcade {

void cash::start() { earnings = prefs().getFloat("earnings", 0.01f); }

void cash::update() {
  prefs().setFloat("earnings", earnings);
  prefs().flush();
  // A cabinet on location keeps the operator's figures and keys off the player's screens.
  setText(earningscounter.get(), CabinetSettings::earningsShown() ? "$Cash:" + formatNumber(earnings) : "");
  if (!CabinetSettings::operatorKeys()) return;
  if (keyDown(Key::B)) earnings += operatorStep;
  if (keyDown(Key::N)) earnings -= operatorStep;
}

ARCADE_COMPONENT(cash) {
  c.field("earningscounter", &cash::earningscounter);
  c.global("earnings", &cash::earnings);
}

}  // namespace arcade
