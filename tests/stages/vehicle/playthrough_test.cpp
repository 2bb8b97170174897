// Playthroughs of the vehicle, boss, race, battle and obstacle stages in the headless runner: each
// stage's input script wins it from its start (the next build index loaded, no hit taken, the stars a
// clean run earns, or no rating where the clock alone decides), each lose script ends on the title
// scene through the continue countdown; and the helicopter stage keeps a flat object count
// and memory for its whole minute of gunfire.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "stages/boss/bombboss1.h"
#include "tests/support/headless_run.h"
#include "platform/engine/engine.h"
#include "platform/game.h"

namespace arcade {
namespace {

namespace fs = std::filesystem;

struct Playthrough {
  const char* script;  // under tests/stages/
  int scene;
  int frames;
  int next;          // the build index loaded at the end: the next stage for a win, 0 for a loss
  int progress;      // "LevelPassed" afterwards, 0: none written
  const char* hurt;  // the object whose "damage" / "crash" states count the hits
  int hits;          // hits taken, at least (a loss) or exactly 0 (a win)
  int stars;         // a win: the stars lit just before the next stage loads; kNoRating: no panel at all
};

constexpr int kNoRating = -1;

// The stars lit and whether a rating panel shows, in the dump of a run stopped just before a hand-over.
std::pair<int, bool> rating(const nlohmann::json& dump) {
  int lit = 0;
  bool panel = false;
  for (auto& o : dump["objects"]) {
    const std::string name = o["name"];
    lit += name.size() == 5 && name.starts_with("Star") && name[4] >= '1' && name[4] <= '5';
    panel = panel || name == "RatingPanel";
  }
  return {lit, panel};
}

class StagePlaythrough : public ::testing::TestWithParam<Playthrough> {
protected:
  nlohmann::json play(const Playthrough& r) {
    test::Outcome o = run.play(std::to_string(r.scene), std::string(ARCADE_TEST_DIR) + "/stages/" + r.script, r.frames, true);
    EXPECT_EQ(o.code, 0) << r.script;
    return o.dump;
  }
  test::HeadlessRun run;
};

TEST_P(StagePlaythrough, ScriptPlaysTheStageFromItsStart) {
  const Playthrough& r = GetParam();
  nlohmann::json d = play(r);
  ASSERT_TRUE(d.is_object());
  const auto& loads = d["scene_loads"];
  ASSERT_EQ(loads.size(), 2u) << loads.dump();
  EXPECT_EQ(loads[0]["index"], r.scene);
  EXPECT_EQ(loads[1]["index"], r.next);
  const int end = loads[1]["frame"];
  int hits = 0;
  for (auto& a : d["animations"])
    hits += a["object"] == r.hurt && (a["state"] == "damage" || a["state"] == "crash") && a["frame"] < end;
  if (r.next == 0) {
    EXPECT_GE(hits, r.hits);
  } else {
    EXPECT_EQ(hits, 0);
  }
  if (r.progress) {
    EXPECT_EQ(d["prefs"]["LevelPassed"]["value"], r.progress);
  } else {
    EXPECT_FALSE(d["prefs"].contains("LevelPassed"));
  }
  if (r.next == 0) return;
  // The same run stopped in the last frame of the won stage: the rating it ended on.
  Playthrough before = r;
  before.frames = end - 1;
  nlohmann::json last = play(before);
  ASSERT_EQ(last["scene_loads"].size(), 1u);
  const auto [lit, panel] = rating(last);
  if (r.stars == kNoRating) {
    EXPECT_FALSE(panel) << "a stage won on the clock alone shows no stars";
    EXPECT_EQ(lit, 0);
  } else {
    EXPECT_TRUE(panel);
    EXPECT_EQ(lit, r.stars) << "a clean run";
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, StagePlaythrough, ::testing::Values(
    Playthrough{"vehicle/stage4_win.txt", 5, 2000, 6, 4, "Vehicle", 0, 5},
    Playthrough{"vehicle/stage4_lose.txt", 5, 3600, 0, 0, "Vehicle", 3, 0},
    Playthrough{"boss/stage5_win.txt", 6, 3400, 7, 0, "Fighter", 0, kNoRating},
    Playthrough{"boss/stage5_lose.txt", 6, 1300, 0, 0, "Fighter", 3, 0},
    Playthrough{"boss/stage7_win.txt", 8, 4000, 9, 0, "Fighter", 0, kNoRating},
    Playthrough{"boss/stage7_lose.txt", 8, 1400, 0, 0, "Fighter", 3, 0},
    Playthrough{"racing/stage6_win.txt", 7, 2300, 8, 5, "PlayerCar", 0, 5},
    Playthrough{"battle/stage8_win.txt", 9, 3000, 10, 0, "Fighter", 0, kNoRating},
    Playthrough{"obstacles/stage9_win.txt", 10, 1800, 11, 6, "Fighter", 0, 5},
    Playthrough{"obstacles/stage9_lose.txt", 10, 1900, 0, 0, "Fighter", 3, 0},
    Playthrough{"vehicle/minigame6_win.txt", 19, 2300, 20, 0, "Car", 0, kNoRating}),
    [](const ::testing::TestParamInfo<Playthrough>& i) {
      std::string s = i.param.script;
      s = s.substr(s.find('/') + 1);
      return s.substr(0, s.find('.'));
    });

// Resident memory in bytes, from the kernel's count of pages.
long residentBytes() {
  std::ifstream in("/proc/self/statm");
  long size = 0, resident = 0;
  in >> size >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

// Live objects, and among them the copies of the two volley effects.
std::pair<size_t, size_t> liveObjects(const Engine& e) {
  size_t all = 0, effects = 0;
  for (auto& o : e.objects()) {
    if (o->destroyed()) continue;
    ++all;
    effects += o->name == "EnemyHitEffect" || o->name == "MuzzleFlash";
  }
  return {all, effects};
}

TEST(HelicopterStage, MinuteOfGunfireKeepsObjectsAndMemoryFlat) {
  log::setEcho(false);
  registry::resetGlobals();
  EngineOptions o;
  o.sceneDir = ARCADE_SCENE_DIR;
  Engine e(o);
  ASSERT_TRUE(e.loadBuildList());
  ASSERT_TRUE(e.loadNow(8));
  // Nobody dodges here, so the hazards are kept from hurting: the stage must last its minute.
  auto run = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      bombboss1::onehit = false;
      e.runFrames(1);
    }
  };
  run(5 * 60);
  const auto [objectsAt5, effectsAt5] = liveObjects(e);
  [[maybe_unused]] const long memoryAt5 = residentBytes();
  run(55 * 60 - 10);  // up to the win, before the next stage loads
  ASSERT_EQ(e.activeIndex(), 8);
  const auto [objectsAt60, effectsAt60] = liveObjects(e);
  // Forty effects a second, each gone within 0.45 s: the copies alive stay a handful, the rest is the stage.
  EXPECT_EQ(objectsAt60 - effectsAt60, objectsAt5 - effectsAt5);
  EXPECT_LE(effectsAt60, 20u);
  EXPECT_GE(effectsAt60, 2u);  // still firing
  EXPECT_NEAR(double(objectsAt60), double(objectsAt5), 0.1 * double(objectsAt5));
#if !defined(__SANITIZE_ADDRESS__)
  // Under AddressSanitizer freed memory is held back on purpose, so only the plain build measures it.
  EXPECT_NEAR(double(residentBytes()), double(memoryAt5), 0.03 * double(memoryAt5));
#endif
}

}  // namespace
}  // namespace arcade
