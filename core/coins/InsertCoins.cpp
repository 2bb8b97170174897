// InsertCoins: loads the credits from the store, counts the C key, refills an empty count, caps it.
#include "core/coins/InsertCoins.h"
#include "core/cabinet/Bookkeeping.h"
#include "core/cabinet/CabinetSettings.h"

#include <algorithm>

namespace arcade {

void InsertCoins::start() {
  tick = gameObject()->sound(0);
  // A fresh install starts with the operator's credits (by default the refill's ten); a stored count
  // beyond the cap (an edited or foreign store) would overflow on the next coin.
  Coins = prefs().hasKey("Coins") ? std::min(prefs().getInt("Coins", 0), maxCoins) : CabinetSettings::freshCredits();
}

void InsertCoins::update() {
  prefs().setInt("Coins", Coins);
  prefs().flush();
  setText(coinscounter.get(), formatNumber(Coins));
  if (keyDown(Key::C)) {
    ++Coins;
    Bookkeeping::add(Bookkeeping::CoinsInserted);
    if (tick) tick->play();
  }
  if (Coins <= 0) Coins = CabinetSettings::refills() ? refill : 0;  // on location credits are bought, not given
  if (Coins >= maxCoins) Coins = maxCoins;
}

// A coin spent after this frame's update (the coin screen's keys, the P key, a sequence) is stored
// before the scene load at the end of the frame; the next scene's counter starts from the store.
void InsertCoins::lateUpdate() {
  prefs().setInt("Coins", Coins);
  prefs().flush();
}

ARCADE_COMPONENT(InsertCoins) {
  c.field("coinscounter", &InsertCoins::coinscounter);
  c.global("Coins", &InsertCoins::Coins);
}

}  // namespace arcade
