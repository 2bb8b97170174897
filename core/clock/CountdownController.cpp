// The continue countdown: freezes the player controllers whose gates it shuts once a second, counts down, and replays
// the stage for a coin or in free play; at 0 the stage is lost.
#include "core/clock/CountdownController.h"

#include <algorithm>

#include "core/coins/Credits.h"
#include "core/coins/InsertCoins.h"
#include "core/coins/clickToContinue.h"
#include "core/stage/gate.h"
#include "core/stage/rules.h"
#include "core/stage/LevelControlScript.h"
#include "core/cabinet/Bookkeeping.h"

namespace arcade {

namespace {
// Runs the count in a coroutine while update draws it and acts when it reaches zero.
// StartCountdown shows the panel and shuts the class-wide input flags of the player controllers.
// From there either continuebutton reloads the active scene, for a coin or in free play, or the
// count runs out and the stage is told it is lost.
constexpr int kPaidPlay = 0, kFreePlay = 1;
}

// The gates declared as shut by the countdown (core/stage/gate.h); the other controllers keep moving.
void CountdownController::closeGates() { Gate::shutAll(ShutBy::Countdown); }

void CountdownController::start() { hide(go.get()); }

void CountdownController::StartCountdownFor(const std::string& why) {
  setText(reason.get(), why);
  StartCountdown();
}

std::string CountdownController::costText() {
  if (clickToContinue::freeplayon == kFreePlay) return "Continue: free play";
  // A negative count reads as no coins. The number shown is what is there before paying: with 3
  // coins the text says 3 left.
  const int coins = std::max(InsertCoins::Coins, 0);
  if (coins < 1) return "Continue: 1 credit (none left: press C to insert one)";
  return "Continue: 1 credit (" + formatNumber(coins) + " left)";
}

void CountdownController::StartCountdown() {
  if (stage::won()) return;  // a won stage is not lost any more, however its clock or hearts stand
  if (LevelControlScript* stage = LevelControlScript::instance.get()) stage->stopped = true;
  startCoroutine("DoCountdown");
  show(go.get());
  closeGates();
}

Task CountdownController::DoCountdown() {
  for (;;) {
    // Closed again before each second, so input switched back on elsewhere is shut off at the next
    // step of the count.
    closeGates();
    co_await wait(1);
    // Only the number changes here; update notices zero, so the loss comes from there and not from
    // the coroutine.
    --seconds;
  }
}

void CountdownController::update() {
  setText(countdown.get(), formatNumber(seconds));
  if (GameObject* panel = go.get(); panel && panel->activeInHierarchy()) {
    setText(cost.get(), costText());
    // A cabinet without a touch screen continues by key (a pad's A sends Return too).
    if (keyDown(Key::Return)) continuebutton();
  }
  if (seconds <= 0) {
    if (LevelControlScript* stage = LevelControlScript::instance.get()) stage->youLose();
    hide(go.get());
  }
}

void CountdownController::replay() {
  hide(go.get());
  loadScene(activeSceneName());
}

void CountdownController::continuebutton() {
  if (InsertCoins::Coins < 0) return;
  if (clickToContinue::freeplayon == kFreePlay) {
    Bookkeeping::add(Bookkeeping::Continues);  // booked without a coin
    replay();
  } else if (clickToContinue::freeplayon == kPaidPlay && Credits::spend(Credits::Reason::Continue)) {
    replay();
  }
  // No coin in paid play, or no play mode chosen: the countdown runs on.
}

Task CountdownController::coinminus() {
  Credits::spendAnyway(Credits::Reason::Continue);
  co_await wait(0.2f);
  replay();
}

ARCADE_COMPONENT(CountdownController) {
  c.field("seconds", &CountdownController::seconds);
  c.field("go", &CountdownController::go);
  c.field("countdown", &CountdownController::countdown);
  c.field("reason", &CountdownController::reason);
  c.field("cost", &CountdownController::cost);
  c.method("StartCountdown", &CountdownController::StartCountdown);
  c.method("continuebutton", &CountdownController::continuebutton);
  c.sequence("DoCountdown", &CountdownController::DoCountdown);
  c.sequence("coinminus", &CountdownController::coinminus);
}

}  // namespace arcade
