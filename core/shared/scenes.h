// The build indices the game's components load by number. The build list (scenes/build.json) is laid
// out around them; a test holds the two together.
#pragma once
#include <array>

namespace arcade::shared {

struct buildIndex {
  static constexpr int title = 0;
  static constexpr int menu = 1;
  static constexpr int firstStage = 2;
  static constexpr int lastChainStage = 10;  // from the next index on, a win shows nothing and pays no bonus
  static constexpr int lowCashout = 11;      // the end screen, cash-out below the threshold
  static constexpr int highCashout = 12;
  static constexpr int mail = 13;
  static constexpr int firstMiniGame = 14;
};

// Each fixed index with the scene the build list must hold there.
struct BuildSlot {
  int index;
  const char* scene;
};
inline constexpr std::array<BuildSlot, 8> kBuildSlots{{
    {buildIndex::title, "title"},
    {buildIndex::menu, "menu"},
    {buildIndex::firstStage, "stage1"},
    {buildIndex::lastChainStage, "stage9"},
    {buildIndex::lowCashout, "end"},
    {buildIndex::highCashout, "cashout"},
    {buildIndex::mail, "mail"},
    {buildIndex::firstMiniGame, "minigame1"},
}};

}  // namespace arcade::shared
