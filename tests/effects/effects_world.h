// A one-scene world for the camera and effect components: a scene made of the objects a test gives,
// frames on the headless clock, and the pointer routed as the runner and the window route it.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/engine.h"
#include "platform/game.h"
#include "platform/engine/ui_pointer.h"

namespace arcade::testing {

class EffectsWorld : public ::testing::Test {
protected:
  void SetUp() override {
    log::setEcho(false);
    log::clear();
    registry::resetGlobals();
  }
  // Loads a scene of `objects` (a JSON list body) and `templates`, and runs its first frame.
  void scene(const std::string& objects, const std::string& templates = "", double fps = 60) {
    e.setBuildList({"fixture"});
    e.addScene("fixture", R"({"gravity": [0, 0, 0], "objects": [)" + objects + R"(], "templates": [)" + templates + "]}");
    std::string error;
    ASSERT_NE(e.asset("fixture", &error), nullptr) << error;
    ASSERT_TRUE(e.loadNow("fixture"));
    frames(1, fps);
  }
  void frames(int n, double fps = 60) {
    for (int i = 0; i < n; ++i) {
      e.frame(1.0 / fps);
      pointers.route(e, float(e.input().screenWidth()), float(e.input().screenHeight()));
    }
  }
  GameObject* obj(const std::string& name) const { return e.findAny(name); }
  template <class T> T* comp(const std::string& name) const {
    GameObject* o = obj(name);
    return o ? o->get<T>() : nullptr;
  }
  // A pointer click at screen pixels (y down), pressed and lifted in two frames.
  void click(float x, float y) {
    float h = float(e.input().screenHeight());
    e.input().push({InputEvent::MouseDown, Key::A, 0, x, h - y, {}});
    frames(1);
    e.input().push({InputEvent::MouseUp, Key::A, 0, x, h - y, {}});
    frames(1);
  }

  Engine e;
  UiPointers pointers;
};

// Angle between two directions in degrees.
inline float degreesBetween(Vec3 a, Vec3 b) {
  float d = dot(a.normalized(), b.normalized());
  return std::acos(d > 1 ? 1 : d < -1 ? -1 : d) * 57.29578f;
}

}  // namespace arcade::testing
