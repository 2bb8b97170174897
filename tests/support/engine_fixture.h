// The base of tests that run an engine: each test starts a fresh run (a quiet, empty log and every
// class-wide field at its start value) with an engine of its own.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/engine.h"
#include "platform/base/log.h"
#include "platform/objects/registry.h"

namespace arcade::test {

inline void freshRun() {
  log::setEcho(false);
  log::clear();
  registry::resetGlobals();
}

// A fresh run on the game's own scene folder; load its build list before loading scenes by index.
inline EngineOptions gameScenes() {
  freshRun();
  EngineOptions o;
  o.sceneDir = ARCADE_SCENE_DIR;
  return o;
}

class EngineFixture : public ::testing::Test {
protected:
  void SetUp() override { freshRun(); }
  // Loads a one-scene build list whose scene holds these objects (a JSON list's items).
  void loadObjects(const std::string& objects) {
    e.setBuildList({"s"});
    e.addScene("s", R"({"objects": [)" + objects + "]}");
    std::string error;
    ASSERT_NE(e.asset("s", &error), nullptr) << error;
    ASSERT_TRUE(e.loadNow("s"));
  }
  Engine e;
};

}  // namespace arcade::test
