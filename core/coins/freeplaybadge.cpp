// freeplaybadge: shows its label while the play mode is free play and the scene has a coin counter.
#include "core/coins/freeplaybadge.h"

#include "core/coins/InsertCoins.h"
#include "core/coins/clickToContinue.h"

namespace arcade {

void freeplaybadge::awake() {
  if (instance && instance.get() != this) {
    destroyNow(gameObject());
    return;
  }
  instance = this;
  dontDestroyOnLoad(gameObject());
}

bool freeplaybadge::showing() {
  return clickToContinue::freeplayon == clickToContinue::freePlay && findComponent<InsertCoins>() != nullptr;
}

void freeplaybadge::lateUpdate() {
  GameObject* shown = label.get();
  if (!shown) return;
  const bool on = showing();
  if (shown->activeSelf() != on) show(shown, on);
}

ARCADE_COMPONENT(freeplaybadge) {
  c.field("label", &freeplaybadge::label);
  c.global("instance", &freeplaybadge::instance);
}

}  // namespace arcade
