// InsertCoins: loads the credits from the store, counts the C key, refills an empty count, caps it.
#include "core/coins/InsertCoins.h"

#include "core/cabinet/CabinetSettings.h"
#include "core/coins/Credits.h"

#include <algorithm>
#include <string>

namespace arcade {

void InsertCoins::start() {
  tick = gameObject()->sound(0);
  // A fresh install starts with the operator's credits (by default the refill's ten); a stored count
  // beyond the cap (an edited or foreign store) would overflow on the next coin.
  Coins = prefs().hasKey("Coins") ? std::min(prefs().getInt("Coins", 0), maxCoins) : CabinetSettings::freshCredits();
}

void InsertCoins::update() {
  // Every change of the count goes to the store as it is made (Credits); this write carries a count a
  // script or a dump's reader set directly. The engine saves the store at the end of the frame.
  prefs().setInt("Coins", Coins);
  setText(coinscounter.get(), formatNumber(Coins));
  if (keyDown(Key::C)) {
    Credits::add(1, Credits::Reason::CoinInserted);
    if (tick) tick->play();
  }
  // On location credits are bought, not given: an empty counter stays at 0 there.
  if (Coins <= 0) Credits::settle(CabinetSettings::refills() ? refill : 0, Credits::Reason::Refill);
  if (Coins > maxCoins) Credits::settle(maxCoins, Credits::Reason::Cap);
}

void InsertCoins::onGUI() {
  const std::string& problem = prefs().saveProblem();
  if (problem.empty()) return;
  // Along the bottom edge, about as wide as the line, so it covers as little of the screen as it can.
  const std::string line = savingNote + problem;
  const float width = float(input().screenWidth()), height = float(input().screenHeight());
  const float w = std::min(width - 20, 24 + 8.5f * float(line.size()));
  gui::box({(width - w) / 2, height - 32, w, 28}, line);
}

ARCADE_COMPONENT(InsertCoins) {
  c.field("coinscounter", &InsertCoins::coinscounter);
  c.global("Coins", &InsertCoins::Coins);
}

}  // namespace arcade
