// A small world for the two-player, mini-game and stage-prop tests: a build list of empty stand-in
// scenes (the timing games by name among them), one scene made of the objects a test needs, and
// helpers to touch, press and look.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/game.h"

namespace arcade::testing {

class DuelWorld : public ::testing::Test {
protected:
  DuelWorld() : e(options()) {
    log::setEcho(false);
    log::clear();
    registry::resetGlobals();
    std::vector<std::string> names;
    for (int i = 0; i < 8; ++i) names.push_back("scene" + std::to_string(i));
    names.push_back("bombscene3");
    names.push_back("arrowmobile");
    e.setBuildList(names);
    for (auto& n : names) e.addScene(n, R"({"objects": []})");
  }

  // Loads `objects` (a JSON list body) as build index 7, with the stage HUD when asked, and runs the
  // first frame so everything starts.
  void load(const std::string& objects, bool hud = false) {
    e.addScene("scene7", std::string(R"({"gravity": [0, 0, 0], )") +
                             (hud ? R"("include": ["parts/stage_hud.json", "parts/stage_pause.json"], )" : "") + R"("objects": [)" + objects + "]}");
    std::string error;
    ASSERT_NE(e.asset("scene7", &error), nullptr) << error;
    ASSERT_TRUE(e.loadNow(7));
    e.runFrames(1);
  }
  GameObject* obj(const std::string& name) const { return e.findAny(name); }
  template <class T> T* comp(const std::string& name) const { return obj(name)->get<T>(); }

  // Contacts as the physics step reports them, for one component class on an object.
  void enter(const std::string& at, const std::string& who) {
    for (auto& c : obj(at)->components()) c->onTriggerEnter(*obj(who));
  }
  void leave(const std::string& at, const std::string& who) {
    for (auto& c : obj(at)->components()) c->onTriggerExit(*obj(who));
  }
  void collide(const std::string& at, const std::string& who) {
    Collision c;
    c.other = obj(who);
    c.body = c.other->body.get();
    for (auto& comp : obj(at)->components()) comp->onCollisionEnter(c);
  }
  void stand(const std::string& who, const std::string& on) {
    Collision c;
    c.other = obj(on);
    for (auto& comp : obj(who)->components()) comp->onCollisionStay(c);
  }

  void down(Key k) { e.input().push(InputEvent::keyDown(k)); }
  void up(Key k) { e.input().push(InputEvent::keyUp(k)); }
  // Presses a key for the next frame (released in the frame after).
  void tap(Key k) {
    down(k);
    e.atFrameStart([this, k] { up(k); });
  }
  int played(const std::string& object, const std::string& state) const {
    int n = 0;
    for (auto& a : e.animations()) n += a.object == object && a.state == state;
    return n;
  }
  // Runs frames until a scene load; the frames run, or `limit` + 1 without one.
  int framesUntilLoad(int limit, double fps = 60) {
    size_t before = e.sceneLoads().size();
    for (int n = 1; n <= limit; ++n) {
      e.runFrames(1, fps);
      if (e.sceneLoads().size() > before) return n;
    }
    return limit + 1;
  }
  const SceneLoadRecord& lastLoad() const { return e.sceneLoads().back(); }

  Engine e;

private:
  static EngineOptions options() {
    EngineOptions o;
    o.sceneDir = ARCADE_SCENE_DIR;
    return o;
  }
};

}  // namespace arcade::testing
