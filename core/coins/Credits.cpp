// Credits: every change of the credits and the earnings, with its bookkeeping entry, in one batch.
#include "core/coins/Credits.h"

#include "core/cabinet/Bookkeeping.h"
#include "core/coins/InsertCoins.h"
#include "core/coins/cash.h"
#include "core/shared/saturating.h"
#include "platform/game.h"

namespace arcade {

namespace {
constexpr const char* kCoinsKey = "Coins";
constexpr const char* kEarningsKey = "earnings";

// The figure a reason is booked under; Bookkeeping::Count for none.
Bookkeeping::Figure bookedAs(Credits::Reason why) {
  using R = Credits::Reason;
  switch (why) {
    case R::CoinInserted: return Bookkeeping::CoinsInserted;
    case R::Advert: return Bookkeeping::Adverts;
    case R::Chest: return Bookkeeping::Chests;
    case R::PaidPlay: return Bookkeeping::PaidPlays;
    case R::Continue: return Bookkeeping::Continues;
    default: return Bookkeeping::Count;
  }
}
}  // namespace

int Credits::left() { return InsertCoins::Coins; }

void Credits::setCoins(int coins, Reason why) {
  // The count and its entry in the books are saved together or not at all.
  Prefs::Batch together = prefs().batch();
  InsertCoins::Coins = coins;
  prefs().setInt(kCoinsKey, coins);
  if (Bookkeeping::Figure f = bookedAs(why); f != Bookkeeping::Count) Bookkeeping::add(f);
}

void Credits::add(int coins, Reason why) { setCoins(shared::addSaturated(InsertCoins::Coins, coins), why); }

bool Credits::spend(Reason why) {
  if (InsertCoins::Coins < 1) return false;
  setCoins(InsertCoins::Coins - 1, why);
  return true;
}

void Credits::spendAnyway(Reason why) { setCoins(shared::addSaturated(InsertCoins::Coins, -1), why); }

void Credits::settle(int coins, Reason why) { setCoins(coins, why); }

float Credits::storedEarnings() { return prefs().getFloat(kEarningsKey, 0); }

void Credits::setEarnings(float earnings) {
  prefs().setFloat(kEarningsKey, earnings);
  // A counter on the screen writes its field back to the store every frame; it must carry the new
  // value, or the change would be written over before the next scene reads it.
  cash::earnings = earnings;
}

void Credits::earn(float amount, Reason /*why: no figure books these*/) { setEarnings(storedEarnings() + amount); }

bool Credits::cashOut(float amount) {
  const float earnings = storedEarnings();
  // Only earnings that are there are paid out.
  if (!(earnings >= amount)) return false;
  Prefs::Batch together = prefs().batch();
  setEarnings(earnings - amount);
  Bookkeeping::cashedOut(amount);
  return true;
}

}  // namespace arcade
