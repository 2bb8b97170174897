// DebugLog: a tiny test component for fixture scenes; each method logs one line naming itself
// and its object, so buttons and scripts can be checked from the log.
#include "platform/game.h"

namespace arcade {

class DebugLog : public Component {
public:
  void hello() { say("hello"); }
  void pressed() { say("pressed"); }
  void released() { say("released"); }
  void value(int v) { say("value " + std::to_string(v)); }
  void load(int index) {
    say("load " + std::to_string(index));
    loadScene(index);
  }

private:
  void say(const std::string& what) { log::info("DebugLog: " + what + " " + gameObject()->name); }
};

ARCADE_COMPONENT(DebugLog) {
  c.method("hello", &DebugLog::hello);
  c.method("pressed", &DebugLog::pressed);
  c.method("released", &DebugLog::released);
  c.method("value", &DebugLog::value);
  c.method("load", &DebugLog::load);
}

}  // namespace arcade
