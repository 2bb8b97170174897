// A one-scene world for the racing tests: the scene is given as the JSON body of its object list, a
// second empty scene stands in for the next one, and every class-wide field starts as in a new run.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/engine.h"
#include "platform/game.h"

namespace arcade::test {

class RaceWorld {
public:
  RaceWorld() {
    log::setEcho(false);
    log::clear();
    registry::resetGlobals();
    e.setBuildList({"race", "next"});
    e.addScene("next", R"({"objects": []})");
  }
  ~RaceWorld() { e.setTimeScale(1); }

  // Loads the race scene and runs its first frame (every component has started).
  void load(const std::string& objects, const std::string& templates = "") {
    e.addScene("race", R"({"objects": [)" + objects + R"(], "templates": [)" + templates + "]}");
    std::string error;
    ASSERT_NE(e.asset("race", &error), nullptr) << error;
    ASSERT_TRUE(e.loadNow("race"));
    e.runFrames(1);
  }
  GameObject& at(const std::string& name) {
    GameObject* o = e.findAny(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  // A trigger contact reported to both sides: 0 enter, 1 stay, 2 exit.
  void contact(const std::string& a, const std::string& b, int phase) {
    e.dispatchTrigger(at(a), at(b), phase);
    e.dispatchTrigger(at(b), at(a), phase);
  }
  void hold(Key k) { e.input().push(InputEvent::keyDown(k)); }
  void letGo(Key k) { e.input().push(InputEvent::keyUp(k)); }
  void touch(int id, float x, float y) { e.input().push({InputEvent::TouchDown, Key::A, id, x, y, ""}); }
  std::string text(const std::string& name) { return getText(&at(name)); }
  int count(const std::string& name) const {
    int n = 0;
    for (auto& o : e.objects()) n += !o->destroyed() && o->name == name;
    return n;
  }

  Engine e;
};

}  // namespace arcade::test
