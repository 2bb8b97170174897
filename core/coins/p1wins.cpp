// p1wins: the buttons and the U key of the end and cash-out screens.
#include "core/coins/p1wins.h"

#include "core/coins/cash.h"
#include "core/coins/clickToContinue.h"
#include "core/cabinet/Bookkeeping.h"
#include "core/shared/scenes.h"

namespace arcade {

namespace {
constexpr int kTitle = shared::buildIndex::title, kHighCashout = shared::buildIndex::highCashout,
              kMail = shared::buildIndex::mail;
}

void p1wins::storeEarnings(float value) {
  prefs().setFloat("earnings", value);
  // A counter on this screen writes its field back to the store every frame; it must carry the
  // new value, or the change would be written over before the next scene reads it.
  cash::earnings = value;
}

void p1wins::update() {
  if (keyDown(Key::U)) loadScene(kTitle);
}

void p1wins::play() {
  if (clickToContinue::freeplayon == clickToContinue::paidPlay) {
    storeEarnings(prefs().getFloat("earnings", 0) + paidGameEarnings);
    loadScene(kTitle);
  } else if (clickToContinue::freeplayon == clickToContinue::freePlay) {
    startCoroutine("free");
  }
}

Task p1wins::free() {
  co_await wait(0);
  loadScene(kTitle);
}

void p1wins::proceed() {
  float earnings = prefs().getFloat("earnings", 0);
  // Only earnings that are there are paid out.
  if (earnings >= payout) {
    storeEarnings(earnings - payout);
    Bookkeeping::cashedOut(payout);
  }
  loadScene(kTitle);
}

void p1wins::no100() { loadScene(kTitle); }
void p1wins::sendbutton() { loadScene(kMail); }
void p1wins::backbutton() { loadScene(kHighCashout); }

ARCADE_COMPONENT(p1wins) {
  c.method("play", &p1wins::play);
  c.method("no100", &p1wins::no100);
  c.method("sendbutton", &p1wins::sendbutton);
  c.method("backbutton", &p1wins::backbutton);
  c.method("proceed", &p1wins::proceed);
  c.sequence("free", &p1wins::free);
}

}  // namespace arcade
