// Pressing a cabinet key in a test: down for one frame, released before the next.
#pragma once
#include "platform/engine/engine.h"

namespace arcade::test {

inline void tapKey(Engine& e, Key k) {
  e.input().push(InputEvent::keyDown(k));
  e.runFrames(1);
  e.input().push(InputEvent::keyUp(k));
}

}  // namespace arcade::test
