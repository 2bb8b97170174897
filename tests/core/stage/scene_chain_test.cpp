// The chain as a player meets it: every scene of the build list that holds a stage controller, won and
// lost, loads a scene the build list holds and that a player goes on from (the next stage, the end
// screen after the last chain stage, a mini-game, the title), never a demo. A headless run that asks
// for a scene outside the build list fails instead of leaving the player where it stands.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/shared/scenes.h"
#include "core/stage/LevelControlScript.h"
#include "platform/engine/engine.h"
#include "platform/game.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/headless_run.h"
#include "tests/support/temp_dir.h"

namespace arcade {
namespace {

std::vector<std::string> buildList() {
  std::ifstream in(std::string(ARCADE_SCENE_DIR) + "/build.json");
  return nlohmann::json::parse(in).at("scenes").get<std::vector<std::string>>();
}

// Where a stage ending at `from` may lead: the chain's next stage, the end screen after its last one,
// and from outside the chain a mini-game or the title.
std::string wrongTarget(const std::vector<std::string>& scenes, int from, int to) {
  using shared::buildIndex;
  const std::string& name = scenes[size_t(to)];
  if (from >= buildIndex::firstStage && from <= buildIndex::lastChainStage)
    return to == from + 1 ? "" : "leaves the chain for " + name;
  if (to == buildIndex::title || name.starts_with("minigame")) return "";
  return "goes to " + name + ", which is neither a mini-game nor the title";
}

struct Ending {
  bool controller = false;  // the scene holds a stage controller
  int loaded = -1;          // the build index the ending loaded, or -1
  std::string refused;      // a load the build list does not hold
};

Ending end(const std::string& scene, bool win) {
  test::freshRun();
  EngineOptions o;
  o.sceneDir = ARCADE_SCENE_DIR;
  Engine e(o);
  Ending r;
  if (!e.loadBuildList() || !e.loadNow(scene)) return r;
  e.runFrames(1);
  LevelControlScript* c = LevelControlScript::instance.get();
  if (!c || c->sceneIndex != e.activeIndex()) return r;
  r.controller = true;
  const size_t before = e.sceneLoads().size();
  if (win) c->youWin();
  else c->youLose();
  for (int n = 0; n < 400 && e.sceneLoads().size() == before && e.refusedLoad().empty(); ++n) e.runFrames(1);
  if (e.sceneLoads().size() > before) r.loaded = e.sceneLoads().back().index;
  r.refused = e.refusedLoad();
  return r;
}

TEST(SceneChain, EveryWinAndLossLeadsWhereAPlayerGoesOn) {
  const std::vector<std::string> scenes = buildList();
  int stages = 0;
  for (int i = 0; i < int(scenes.size()); ++i) {
    SCOPED_TRACE(scenes[size_t(i)]);
    Ending won = end(scenes[size_t(i)], true);
    if (!won.controller) continue;
    ++stages;
    EXPECT_EQ(won.refused, "");
    ASSERT_GE(won.loaded, 0) << "a win loads nothing";
    EXPECT_EQ(wrongTarget(scenes, i, won.loaded), "");
    Ending lost = end(scenes[size_t(i)], false);
    EXPECT_EQ(lost.refused, "");
    EXPECT_EQ(lost.loaded, shared::buildIndex::title);
  }
  EXPECT_GE(stages, 17) << "the chain, the mini-games and the touch race hold a stage controller";
}

TEST(SceneChain, ASceneNamesWhereItsWinGoesInstead) {
  test::freshRun();
  EngineOptions o;
  o.sceneDir = ARCADE_SCENE_DIR;
  Engine w(o);
  w.setBuildList({"title", "stage", "demo"});
  w.addScene("title", R"({"objects": []})");
  w.addScene("demo", R"({"objects": []})");
  for (const char* next : {"", "title", "demo"}) {
    SCOPED_TRACE(next);
    std::string holder = *next ? std::string(R"({"name": "NextScene", "components": [{"component": "nextscene", "scene": ")") +
                                     next + "\"}]}"
                               : "";
    w.addScene("stage", R"({"include": ["parts/stage_hud.json", "parts/rating_panel.json"], "objects": [)" + holder + "]}");
    ASSERT_TRUE(w.loadNow("stage"));
    w.runFrames(1);
    const size_t before = w.sceneLoads().size();
    LevelControlScript::instance->youWin();
    for (int n = 0; n < 400 && w.sceneLoads().size() == before; ++n) w.runFrames(1);
    ASSERT_GT(w.sceneLoads().size(), before);
    EXPECT_EQ(w.sceneLoads().back().name, *next ? next : "demo");  // without one, the next build index
  }
}

TEST(SceneChain, AHeadlessRunAskingForASceneOutsideTheBuildListFails) {
  test::TempDir dir;
  ASSERT_TRUE(dir.ok());
  std::filesystem::create_directories(dir.path / "parts");
  for (const char* part : {"parts/stage_hud.json", "parts/stage_pause.json", "parts/win_text.json"})
    std::filesystem::copy_file(std::string(ARCADE_SCENE_DIR) + "/" + part, dir.path / part);
  std::ofstream(dir.path / "build.json") << R"({"scenes": ["last"]})";
  std::ofstream(dir.path / "last.json") << R"({"include": ["parts/stage_hud.json", "parts/stage_pause.json", "parts/win_text.json"], "objects": []})";
  std::ofstream(dir.path / "win.txt") << "2 call StageController LevelControlScript.youWin\n";
  const std::string err = (dir.path / "err.txt").string();
  const std::string cmd = std::string(ARCADE_BINARY) + " --headless --scene-dir " + dir.path.string() +
                          " --scene last --frames 400 --prefs " + (dir.path / "prefs.db").string() + " --config " +
                          (dir.path / "none.ini").string() + " --input " + (dir.path / "win.txt").string() + " 2>" + err;
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  std::ifstream in(err);
  std::string failure;  // the log's own lines come first
  for (std::string line; std::getline(in, line);)
    if (line.starts_with("arcade: ")) failure = line;
  // The win's load comes 5 s after the call of frame 2.
  EXPECT_EQ(failure, "arcade: frame 302: scene 1 is not in the build list");
}

}  // namespace
}  // namespace arcade
