// levellock: follows its own button's interactable flag, so whatever opens or closes the button (the
// stored progress at the menu's start, a reset) shows on its caption in the same frame.
#include "core/menus/levellock.h"

namespace arcade {

std::string levellock::caption(const std::string& plain, const std::string& mark, bool open) {
  return open || mark.empty() ? plain : plain + "   " + mark;
}

void levellock::start() { plain_ = getText(gameObject()); }

void levellock::lateUpdate() {
  GameObject* button = gameObject();
  if (!button->ui) return;
  const std::string want = caption(plain_, lockedMark, button->ui->interactable);
  if (button->ui->text != want) button->ui->text = want;
}

ARCADE_COMPONENT(levellock) { c.field("lockedMark", &levellock::lockedMark); }

}  // namespace arcade
