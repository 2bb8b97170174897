// cash: loads the earnings, stores and shows them every frame; B and N are the operator's keys.
#include "core/coins/cash.h"
#include "core/cabinet/CabinetSettings.h"
#include "core/coins/Credits.h"

namespace arcade {

void cash::start() { earnings = prefs().getFloat("earnings", 0.01f); }

void cash::update() {
  // Saved with the frame's other changes at its end.
  prefs().setFloat("earnings", earnings);
  // A cabinet on location keeps the operator's figures and keys off the player's screens.
  setText(earningscounter.get(), CabinetSettings::earningsShown() ? "$Cash:" + formatNumber(earnings) : "");
  if (!CabinetSettings::operatorKeys()) return;
  if (keyDown(Key::B)) Credits::earn(operatorStep, Credits::Reason::OperatorKey);
  if (keyDown(Key::N)) Credits::earn(-operatorStep, Credits::Reason::OperatorKey);
}

ARCADE_COMPONENT(cash) {
  c.field("earningscounter", &cash::earningscounter);
  c.global("earnings", &cash::earnings);
}

}  // namespace arcade
