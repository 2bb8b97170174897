// The build indices the components load by number name the scenes the build list holds there.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "core/shared/scenes.h"

namespace arcade {
namespace {

TEST(BuildIndices, BuildListHoldsEachFixedSceneAtItsIndex) {
  std::ifstream in(std::string(ARCADE_SCENE_DIR) + "/build.json");
  ASSERT_TRUE(in) << "no build list";
  const std::vector<std::string> scenes = nlohmann::json::parse(in).at("scenes").get<std::vector<std::string>>();
  for (const shared::BuildSlot& slot : shared::kBuildSlots) {
    ASSERT_LT(size_t(slot.index), scenes.size()) << slot.scene;
    EXPECT_EQ(scenes[size_t(slot.index)], slot.scene) << "build index " << slot.index;
  }
  // The stage chain runs unbroken from the first stage to the last chain stage.
  for (int i = shared::buildIndex::firstStage; i <= shared::buildIndex::lastChainStage; ++i)
    EXPECT_EQ(scenes[size_t(i)], "stage" + std::to_string(i - shared::buildIndex::firstStage + 1));
}

}  // namespace
}  // namespace arcade
