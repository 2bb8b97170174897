// The menu scene as a player meets it: level buttons that read as locked or open from the stored
// progress, a reset that asks first, and the free-play badge in the credits place.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/coins/InsertCoins.h"
#include "core/coins/clickToContinue.h"
#include "platform/engine/engine.h"
#include "platform/game.h"
#include "platform/engine/ui_pointer.h"
#include "tests/support/engine_fixture.h"

namespace arcade {
namespace {

// The default size is the one the free-play test passes to layoutRect by hand, so the two have to
// change together.
EngineOptions sceneOptions(int w = 1280, int h = 720) {
  EngineOptions o;
  o.sceneDir = ARCADE_SCENE_DIR;
  o.screenWidth = w;
  o.screenHeight = h;
  return o;
}

// A test fills stored, calls open to build an engine on a scene, then presses buttons and reads
// the objects back. The engine exists only from open on, so the other helpers need that call
// first. A second open replaces the engine, and object pointers taken before it are no longer
// valid.
class MenuScene : public ::testing::Test {
protected:
  void SetUp() override { test::freshRun(); }

  Engine& open(const std::string& scene, int w = 1280, int h = 720) {
    e = std::make_unique<Engine>(sceneOptions(w, h));
    EXPECT_TRUE(e->loadBuildList());
    // The stored values go in before the scene loads, so that the scene finds them when its
    // buttons are first set up. The two frames after loading let it settle before the test looks.
    for (auto& [key, value] : stored) e->prefs().setInt(key, value);
    EXPECT_TRUE(e->loadNow(scene));
    e->runFrames(2);
    return *e;
  }
  // A missing name is recorded as a failure and the null is still handed back, since ASSERT_NE
  // cannot be used in a function that returns a value.
  GameObject* find(const std::string& name) {
    GameObject* obj = e->findAny(name);
    EXPECT_NE(obj, nullptr) << name;
    return obj;
  }
  // Hidden objects must still be found here, so a wrong name fails through find and cannot pass as
  // "not visible".
  bool visible(const std::string& name) { return find(name) && find(name)->activeInHierarchy(); }
  void press(const std::string& name) {
    // The assertion ends this helper alone; the calling test runs on after the failure is
    // recorded.
    ASSERT_TRUE(e->press(find(name))) << name;
    e->runFrames(2);
  }
  // The free-play badge shows in this scene.
  bool badgeShown() {
    // Walks the list instead of calling find, because a scene with no badge is a valid answer here
    // and must not count as a failure.
    for (const auto& obj : e->objects())
      if (obj->name == "FreePlayLabel" && obj->activeInHierarchy() && !obj->destroyed()) return true;
    return false;
  }
  // The level buttons after Stage 1, in order.
  std::vector<GameObject*> levelButtons() {
    std::vector<GameObject*> b;
    // The names run from level02Button to level07Button, so index 0 is Stage 2 and index i is
    // Stage i + 2.
    for (int i = 2; i <= 7; ++i) b.push_back(find("level0" + std::to_string(i) + "Button"));
    return b;
  }

  // Written into the store by every open and not emptied by it; a test that wants a later visit to
  // start without these values has to clear the map itself.
  std::vector<std::pair<std::string, int>> stored;
  std::unique_ptr<Engine> e;
};

TEST_F(MenuScene, LevelButtonsReadLockedOrOpenFromTheStoredProgress) {
  struct Case {
    int progress, open;
  };
  // The stored value opens exactly that many buttons; anything outside 1..6 opens none.
  const Case cases[] = {{0, 0}, {1, 1}, {3, 3}, {6, 6}, {7, 0}, {-1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.progress);
    stored = {{"LevelPassed", c.progress}};
    open("menu");
    const auto buttons = levelButtons();
    for (size_t i = 0; i < buttons.size(); ++i) {
      const std::string plain = "Stage " + std::to_string(i + 2);
      // With progress 3 the indexes 0, 1 and 2 are open, which are Stages 2 to 4, and Stages 5 to
      // 7 carry the LOCKED caption.
      const bool isOpen = int(i) < c.open;
      EXPECT_EQ(buttons[i]->ui->interactable, isOpen) << plain;
      EXPECT_EQ(buttons[i]->ui->text, isOpen ? plain : plain + "   LOCKED");
    }
    // Stage 1 is not among levelButtons and stays open in every case, also for the values that
    // open nothing else.
    EXPECT_TRUE(find("Stage1Button")->ui->interactable);
    EXPECT_EQ(find("Stage1Button")->ui->text, "Stage 1");
  }
}

TEST_F(MenuScene, ResetProgressAsksAndNoKeepsEverything) {
  stored = {{"LevelPassed", 3}, {"Coins", 7}};
  open("menu");
  EXPECT_FALSE(visible("ResetQuestion"));
  press("ResetProgressButton");
  EXPECT_TRUE(visible("ResetQuestion"));
  EXPECT_FALSE(visible("ResetProgressButton"));
  // The fallback of -5 is not a stored value, so a key that had been cleared would show up as -5
  // instead of 3.
  EXPECT_EQ(e->prefs().getInt("LevelPassed", -5), 3) << "asking clears nothing";

  press("ResetNoButton");
  EXPECT_FALSE(visible("ResetQuestion"));
  EXPECT_TRUE(visible("ResetProgressButton"));
  EXPECT_EQ(e->prefs().getInt("LevelPassed", -5), 3);
  EXPECT_EQ(e->prefs().getInt("Coins", -5), 7);
  EXPECT_TRUE(levelButtons()[1]->ui->interactable);
  EXPECT_EQ(levelButtons()[1]->ui->text, "Stage 3");
}

TEST_F(MenuScene, ResetProgressYesClearsTheStoreAndRelocksTheButtons) {
  // Progress 2 opens Stages 2 and 3, the same two buttons whose captions must turn back to LOCKED
  // below.
  stored = {{"LevelPassed", 2}, {"Coins", 7}};
  open("menu");
  press("ResetProgressButton");
  press("ResetYesButton");
  EXPECT_FALSE(visible("ResetQuestion"));
  EXPECT_TRUE(visible("ResetProgressButton"));
  // Asks for the key itself, as a progress of 0 left in the store would lock the buttons just the
  // same.
  EXPECT_FALSE(e->prefs().hasKey("LevelPassed"));
  const auto buttons = levelButtons();
  EXPECT_FALSE(buttons[0]->ui->interactable);
  EXPECT_EQ(buttons[0]->ui->text, "Stage 2   LOCKED");
  EXPECT_EQ(buttons[1]->ui->text, "Stage 3   LOCKED");
  // The next visit reads the cleared store: every stage after the first is locked.
  stored.clear();
  open("menu");
  for (GameObject* b : levelButtons()) EXPECT_FALSE(b->ui->interactable) << b->name;
}

// The question takes the reset button's place; open, it neither covers the level select nor leaves
// the window at any size.
TEST_F(MenuScene, OpenResetQuestionFitsEveryWindow) {
  const std::pair<int, int> sizes[] = {{1280, 720}, {800, 600}, {1920, 1080}, {2560, 1080}, {720, 1280}};
  for (auto [w, h] : sizes) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    open("menu", w, h);
    press("ResetProgressButton");
    std::vector<std::pair<std::string, ScreenRect>> placed;
    // Gathers the rectangles that count as covered: active UI objects, without those that have
    // stacks set, empty texts and images.
    for (const auto& obj : e->objects())
      if (obj->ui && obj->activeInHierarchy() && !obj->ui->stacks &&
          (obj->ui->kind != UIKind::Text || !obj->ui->text.empty()) && obj->ui->kind != UIKind::Image)
        placed.push_back({obj->name, layoutRect(*obj->ui, float(w), float(h))});
    for (const char* mine : {"ResetQuestionText", "ResetYesButton", "ResetNoButton"}) {
      auto it = std::find_if(placed.begin(), placed.end(), [&](auto& p) { return p.first == mine; });
      ASSERT_NE(it, placed.end()) << mine;
      const ScreenRect r = it->second;
      EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= w && r.y + r.h <= h) << mine << " is off screen";
      for (auto& [name, o] : placed) {
        // Only the part itself is skipped, so the question and its two buttons are also checked
        // against each other.
        if (name == mine) continue;
        // The shared width is the smaller right edge minus the larger left edge, and is negative
        // when the two lie apart: 100 to 200 against 190 to 300 gives 10. Both directions must
        // exceed half a pixel, so touching edges and rounding pass.
        const float ox = std::min(r.x + r.w, o.x + o.w) - std::max(r.x, o.x);
        const float oy = std::min(r.y + r.h, o.y + o.h) - std::max(r.y, o.y);
        EXPECT_FALSE(ox > 0.5f && oy > 0.5f) << mine << " overlaps " << name;
      }
    }
  }
}

// Free play chosen on the menu: the badge covers the credits there and on the stages, while the
// counter beneath goes on counting; back on the coin screen the mode is cleared and the badge goes.
TEST_F(MenuScene, FreePlayShowsInTheCreditsPlaceWhilePlayingFree) {
  stored = {{"Coins", 4}};
  open("title");
  EXPECT_FALSE(badgeShown());
  EXPECT_FALSE(visible("FreePlayLook")) << "the look itself is never shown";
  // Loads into the same engine instead of calling open, so that the run and the mode chosen in it
  // carry on from scene to scene.
  ASSERT_TRUE(e->loadNow("menu"));
  e->runFrames(2);
  EXPECT_FALSE(badgeShown()) << "no mode chosen yet";
  press("FreePlayButton");
  e->runFrames(2);
  ASSERT_EQ(e->activeName(), "menu");
  EXPECT_EQ(clickToContinue::freeplayon, clickToContinue::freePlay);
  EXPECT_TRUE(badgeShown());
  EXPECT_EQ(getText(find("FreePlayLabel")), "FREE PLAY");

  press("Stage1Button");
  e->runFrames(2);
  ASSERT_EQ(e->activeName(), "stage1");
  EXPECT_TRUE(badgeShown());
  EXPECT_EQ(getText(find("Credits")), std::to_string(InsertCoins::Coins)) << "the counter still counts";
  const auto& objects = e->objects();
  auto at = [&](const std::string& name) {
    return std::find_if(objects.begin(), objects.end(), [&](auto& o) { return o->name == name && !o->destroyed(); });
  };
  // Both iterators point into the same object list, so comparing them compares the drawing order.
  EXPECT_GT(at("FreePlayLabel"), at("Credits")) << "the badge is drawn after the credits, over them";
  const ScreenRect badge = layoutRect(*find("FreePlayLabel")->ui, 1280, 720);
  const ScreenRect credits = layoutRect(*find("Credits")->ui, 1280, 720);
  EXPECT_TRUE(badge.x <= credits.x && badge.y <= credits.y && badge.x + badge.w >= credits.x + credits.w &&
              badge.y + badge.h >= credits.y + credits.h)
      << "the badge covers the credits place";

  ASSERT_TRUE(e->loadNow("mail"));
  e->runFrames(2);
  EXPECT_FALSE(badgeShown()) << "a scene without credits shows no badge";

  ASSERT_TRUE(e->loadNow("title"));
  e->runFrames(2);
  EXPECT_FALSE(badgeShown());
  // Counts hidden badges too, since activity is not asked: coming back to the title must not have
  // added a second one.
  int badges = 0;
  for (const auto& obj : e->objects())
    if (obj->name == "FreePlayBadge" && !obj->destroyed()) ++badges;
  EXPECT_EQ(badges, 1) << "one badge for the whole run";
}

}  // namespace
}  // namespace arcade
