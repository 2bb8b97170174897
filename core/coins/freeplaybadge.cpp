// freeplaybadge: shows its label while the play mode is free play and the scene has a coin counter.
#include "core/coins/freeplaybadge.h"

#include "core/coins/InsertCoins.h"
#include "core/coins/clickToContinue.h"

namespace arcade {

void freeplaybadge::awake() {
  keepFirstAcrossLoads(this, instance);
}

bool freeplaybadge::showing() {
  return clickToContinue::freeplayon == clickToContinue::freePlay && findComponent<InsertCoins>() != nullptr;
}

void freeplaybadge::lateUpdate() {
  const bool on = showing();
  GameObject* shown = shown_.get();
  if (!shown) {
    const GameObject* from = look.get();
    if (!on || !from || !from->ui) return;
    shown = createObject("FreePlayLabel");
    shown->ui = std::make_unique<UIElement>(*from->ui);
    shown_ = shown;
  }
  if (shown->activeSelf() != on) show(shown, on);
}

ARCADE_COMPONENT(freeplaybadge) {
  c.field("look", &freeplaybadge::look);
  c.global("instance", &freeplaybadge::instance);
}

}  // namespace arcade
