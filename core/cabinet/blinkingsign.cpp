// blinkingsign: text on, text off.
#include "core/cabinet/blinkingsign.h"

namespace arcade {

// Takes the label's text once at the start, then a coroutine swaps it with an empty string for
// good, so text set on the label later is overwritten at the next on phase.
void blinkingsign::start() {
  text = getText(gameObject());
  startCoroutine("blink");
}

Task blinkingsign::blink() {
  for (;;) {
    setText(gameObject(), text);
    co_await wait(onSeconds);
    setText(gameObject(), "");
    co_await wait(offSeconds);
  }
}

ARCADE_COMPONENT(blinkingsign) {
  c.field("onSeconds", &blinkingsign::onSeconds);
  c.field("offSeconds", &blinkingsign::offSeconds);
  c.sequence("blink", &blinkingsign::blink);
}

}  // namespace arcade
