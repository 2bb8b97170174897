// Objects kept across scene loads: a load that follows a load with no frame between keeps what a
// frame between would have kept (the first jukebox, advert controller and music object of the run),
// so loads in a row never pile copies up.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "platform/engine/engine.h"
#include "tests/support/engine_fixture.h"

namespace arcade {
namespace {

// Live objects by name, kept ones only (what a later load leaves standing).
std::map<std::string, int> keptByName(Engine& e) {
  std::map<std::string, int> n;
  for (auto& o : e.objects())
    if (!o->destroyed() && o->surviveLoads) ++n[o->name];
  return n;
}

size_t liveObjects(Engine& e) {
  return size_t(std::count_if(e.objects().begin(), e.objects().end(), [](auto& o) { return !o->destroyed(); }));
}

class KeptObjects : public ::testing::TestWithParam<const char*> {};

// The first jukebox and advert controller of the run, where the scene has them.
std::map<std::string, GameObject*> firstOnes(Engine& e) {
  std::map<std::string, GameObject*> first;
  for (const char* name : {"Jukebox", "AdControler"})
    if (GameObject* o = e.findAny(name)) first[name] = o;
  return first;
}

TEST_P(KeptObjects, LoadsInARowKeepWhatLoadsWithAFrameBetweenKeep) {
  auto run = [](bool frameBetween, std::map<std::string, int>& kept, size_t& live) {
    Engine e(test::gameScenes());
    ASSERT_TRUE(e.loadBuildList());
    ASSERT_TRUE(e.loadNow(GetParam()));
    if (frameBetween) e.runFrames(1);
    const std::map<std::string, GameObject*> first = firstOnes(e);
    for (int i = 0; i < 20; ++i) {
      ASSERT_TRUE(e.loadNow(GetParam()));
      if (frameBetween) e.runFrames(1);
    }
    e.runFrames(1);
    kept = keptByName(e);
    live = liveObjects(e);
    EXPECT_EQ(firstOnes(e), first) << GetParam() << (frameBetween ? " with frames between" : " in a row")
                                   << ": the first of the run stays";
  };
  std::map<std::string, int> inARow, withFrames;
  size_t liveInARow = 0, liveWithFrames = 0;
  run(true, withFrames, liveWithFrames);
  run(false, inARow, liveInARow);
  EXPECT_EQ(inARow, withFrames) << GetParam();
  EXPECT_EQ(liveInARow, liveWithFrames) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Scenes, KeptObjects, ::testing::Values("title", "menu", "stage1", "minigame1", "end"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace arcade
