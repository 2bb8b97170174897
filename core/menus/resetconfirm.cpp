// resetconfirm: the question in front of the level select's reset.
#include "core/menus/resetconfirm.h"

#include "core/stage/MainManuControlScript.h"

namespace arcade {

void resetconfirm::start() { hide(question.get()); }

void resetconfirm::ask() {
  hide(resetButton.get());
  show(question.get());
}

void resetconfirm::yes() {
  // If the holder or its component is gone, nothing is cleared, but the question still closes.
  if (GameObject* holder = levelSelect.get())
    if (auto* menu = holder->get<MainManuControlScript>()) menu->resetPreferences();
  close();
}

void resetconfirm::no() { close(); }

// Both answers end here. It reverses ask, so the question and the reset button swap places and the
// reset can be asked for again.
void resetconfirm::close() {
  hide(question.get());
  show(resetButton.get());
}

ARCADE_COMPONENT(resetconfirm) {
  c.field("question", &resetconfirm::question);
  c.field("resetButton", &resetconfirm::resetButton);
  c.field("levelSelect", &resetconfirm::levelSelect);
  c.method("ask", &resetconfirm::ask);
  c.method("yes", &resetconfirm::yes);
  c.method("no", &resetconfirm::no);
}

}  // namespace arcade
