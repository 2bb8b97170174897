// The title's message follows the credits every frame.
#include "core/menus/coinprompt.h"

#include "core/cabinet/CabinetSettings.h"
#include "core/coins/InsertCoins.h"

namespace arcade {

// Rewrites the title's labels every frame from the cabinet's free-play setting and the shared
// credit count, so a coin shows without any event. In free play the big message is left untouched.
void coinprompt::update() {
  const bool free = CabinetSettings::freePlay();
  if (!free) setText(prompt.get() ? prompt.get() : gameObject(), InsertCoins::Coins >= 1 ? kStart : kInsert);
  setText(keys.get(), free ? kFreeKeys : kKeys);
  setText(menuButton.get(), free ? kFreeMenu : kMenu);
}

ARCADE_COMPONENT(coinprompt) {
  c.field("prompt", &coinprompt::prompt);
  c.field("keys", &coinprompt::keys);
  c.field("menuButton", &coinprompt::menuButton);
}

}  // namespace arcade
