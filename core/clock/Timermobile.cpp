// The stage clock: counts down once a second; time or hearts running out open the continue countdown.
#include "core/clock/Timermobile.h"

#include "core/clock/CountdownController.h"
#include "core/clock/hearts.h"
#include "core/shared/scenes.h"

namespace arcade {

void Timermobile::start() {
  timeLeft = stageSeconds;
  startCoroutine("LoseTime");
}

Task Timermobile::LoseTime() {
  for (;;) {
    co_await wait(1);
    --timeLeft;
  }
}

void Timermobile::update() {
  setText(countdownText.get(), "  " + formatNumber(timeLeft));
  if (timeLeft <= 0) {
    stopCoroutine("LoseTime");
    setText(countdownText.get(), "Times Up!");  // stands for this frame only
    openCountdown("TIME UP");
    timeLeft = 1;
  }
  if (hearts::health == 0) {
    // The clock keeps running from 60 behind the countdown.
    openCountdown("OUT OF HEARTS");
    hearts::health = -1;
    timeLeft = stageSeconds;
  }
}

void Timermobile::openCountdown(const std::string& why) {
  if (GameObject* obj = countDownController.get())
    if (auto* countdown = obj->get<CountdownController>()) countdown->StartCountdownFor(why);
}

void Timermobile::Scene2() { loadScene(shared::buildIndex::firstStage); }

ARCADE_COMPONENT(Timermobile) {
  c.field("countDownController", &Timermobile::countDownController);
  c.field("countdownText", &Timermobile::countdownText);
  c.global("timeLeft", &Timermobile::timeLeft);
  c.sequence("LoseTime", &Timermobile::LoseTime);
  c.method("Scene2", &Timermobile::Scene2);
}

}  // namespace arcade
