// p1wins: the buttons and the U key of the end and cash-out screens.
#include "core/coins/p1wins.h"

#include "core/coins/Credits.h"
#include "core/coins/clickToContinue.h"
#include "core/shared/scenes.h"

namespace arcade {

namespace {
// Books the money that closing a game or paying out moves, then loads the next scene. play()
// depends on the shared clickToContinue::freeplayon, set when the game was started, so it must
// still hold that value here; while it is noMode, play() does nothing.
constexpr int kTitle = shared::buildIndex::title, kHighCashout = shared::buildIndex::highCashout,
              kMail = shared::buildIndex::mail;
}

void p1wins::update() {
  if (keyDown(Key::U)) loadScene(kTitle);
}

void p1wins::play() {
  if (clickToContinue::freeplayon == clickToContinue::paidPlay) {
    Credits::earn(paidGameEarnings, Credits::Reason::GameClosed);
    loadScene(kTitle);
  } else if (clickToContinue::freeplayon == clickToContinue::freePlay) {
    // The string has to match the name given to c.sequence below, which ties it to free().
    startCoroutine("free");
  }
}

Task p1wins::free() {
  co_await wait(0);
  loadScene(kTitle);
}

void p1wins::proceed() {
  Credits::cashOut(payout);  // only earnings that are there are paid out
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
