// A small build list of stand-in scenes for the stage and clock tests; a stage scene includes the
// real stage HUD from scenes/parts/ and adds the objects a test needs.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/coins/InsertCoins.h"
#include "core/coins/clickToContinue.h"
#include "platform/engine/engine.h"
#include "platform/game.h"

namespace arcade::testing {

class StageWorld {
public:
  static constexpr int kScenes = 17;  // 0 to 15 by index, 16 is "bombscene1"

  StageWorld() : e(options()) {
    log::setEcho(false);
    log::clear();
    registry::resetGlobals();
    // The coin fields the continue button reads, whatever their owners register.
    InsertCoins::Coins = 0;
    clickToContinue::freeplayon = 0;
    std::vector<std::string> names;
    for (int i = 0; i < kScenes - 1; ++i) names.push_back("scene" + std::to_string(i));
    names.push_back("bombscene1");
    e.setBuildList(names);
    for (auto& n : names) e.addScene(n, R"({"objects": []})");
  }

  // A stage at build index `index`: the stage HUD plus `objects` (a JSON list body).
  void stage(int index, const std::string& objects = "") {
    e.addScene(e.buildList()[size_t(index)],
               R"({"include": ["parts/stage_hud.json", "parts/stage_pause.json", "parts/rating_panel.json"], "objects": [)" + objects + "]}");
  }
  void scene(int index, const std::string& objects) {
    e.addScene(e.buildList()[size_t(index)], R"({"objects": [)" + objects + "]}");
  }
  void load(int index) { ASSERT_TRUE(e.loadNow(index)) << lastLog(); }

  // Runs frames until a scene load happens; returns the frames run (or `limit` + 1 without a load).
  int framesUntilLoad(int limit) {
    size_t before = e.sceneLoads().size();
    for (int n = 1; n <= limit; ++n) {
      e.runFrames(1);
      if (e.sceneLoads().size() > before) return n;
    }
    return limit + 1;
  }
  // Presses a key for the next frame (released in the frame after).
  void pressKey(Key k) {
    e.input().push(InputEvent::keyDown(k));
    e.atFrameStart([this, k] { e.input().push(InputEvent::keyUp(k)); });
  }
  int lastLoadIndex() const { return e.sceneLoads().back().index; }
  bool shown(const std::string& name) const { return e.find(name) != nullptr; }
  std::string text(const std::string& name) const { return getText(e.findAny(name)); }
  bool logged(const std::string& line) const {
    for (auto& l : log::lines())
      if (l.text == line) return true;
    return false;
  }
  std::string lastLog() const { return log::lines().empty() ? "" : log::lines().back().text; }

  Engine e;

private:
  static EngineOptions options() {
    EngineOptions o;
    o.sceneDir = ARCADE_SCENE_DIR;
    return o;
  }
};

}  // namespace arcade::testing
