// Every scene of the build list played by keys alone: the focus reaches each button the scene shows
// (the held walking and jumping buttons are reached through their own keys), the panels a key opens
// are walked too (the options overlay among them), and a lost stage continues by Return.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "core/clock/hearts.h"
#include "core/coins/InsertCoins.h"
#include "core/coins/clickToContinue.h"
#include "platform/engine/engine.h"
#include "platform/game.h"
#include "platform/engine/ui_pointer.h"
#include "tests/support/engine_fixture.h"

namespace arcade {
namespace {

class KeysOnly : public ::testing::Test {
protected:
  void open(const std::string& scene, int coins = 5) {
    test::freshRun();
    e = std::make_unique<Engine>(EngineOptions{ARCADE_SCENE_DIR, "", "", 1, 1280, 720, true});
    pointers = std::make_unique<UiPointers>();
    ASSERT_TRUE(e->loadBuildList());
    e->prefs().setInt("Coins", coins);
    ASSERT_TRUE(e->loadNow(scene)) << scene;
    for (int i = 0; i < 3; ++i) frame();
  }
  void frame() {
    e->runFrames(1);
    pointers->route(*e, 1280, 720);
  }
  void tap(Key k) {
    e->input().push(InputEvent::keyDown(k));
    frame();
    e->input().push(InputEvent::keyUp(k));
    frame();
  }
  static std::string nameOf(const UiFocus::Target& t) { return t.object.get() ? t.object.get()->name : t.label; }
  std::string ring() const {
    const UiFocus::Target* t = pointers->focus().focused();
    return t ? nameOf(*t) : "";
  }
  // The buttons a player can press now, held steering buttons aside (under an overlay, the overlay's).
  std::set<std::string> shownButtons() const {
    std::set<std::string> out;
    const GameObject* overlay = shownModal(*e);
    for (const auto& obj : e->objects())
      if (obj->ui && obj->ui->kind == UIKind::Button && obj->activeInHierarchy() && !obj->destroyed() &&
          obj->ui->interactable && obj->ui->onDown.empty() && underModal(*obj, overlay))
        out.insert(obj->name);
    if (!overlay)
      for (const GuiItem& g : e->guiItems())
        if (g.kind == GuiItem::Button) out.insert(g.text);
    return out;
  }
  // Tabs until the ring rests on `button`, then presses it with Return.
  void pressByKeys(const std::string& button) {
    for (int i = 0; i < 60 && ring() != button; ++i) tap(Key::Tab);
    ASSERT_EQ(ring(), button);
    tap(Key::Return);
  }
  // Tab round the screen; what the ring rested on. Stops where the scene changes under the walk.
  std::set<std::string> walk() {
    std::set<std::string> reached;
    const auto loads = e->sceneLoadCount();
    const size_t n = pointers->focus().targets().size();
    for (size_t i = 0; i <= n && e->sceneLoadCount() == loads; ++i) {
      tap(Key::Tab);
      reached.insert(ring());
    }
    return reached;
  }
  void expectReached(const std::string& where) {
    const std::set<std::string> want = shownButtons();
    const std::set<std::string> got = walk();
    for (const std::string& b : want) EXPECT_TRUE(got.count(b)) << where << ": the focus never reaches " << b;
  }

  std::unique_ptr<Engine> e;
  std::unique_ptr<UiPointers> pointers;
};

TEST_F(KeysOnly, TheFocusReachesEveryButtonOfEveryScene) {
  test::freshRun();
  Engine list(EngineOptions{ARCADE_SCENE_DIR, "", "", 1, 1280, 720, true});
  ASSERT_TRUE(list.loadBuildList());
  for (const std::string& scene : list.buildList()) {
    if (scene == "demo") continue;  // plays itself and quits
    open(scene);
    expectReached(scene);
    // The pause panel, opened by its key.
    open(scene);
    if (GameObject* resume = e->findAny("ResumeButton"); resume && !resume->activeInHierarchy()) {
      tap(Key::Escape);
      ASSERT_TRUE(resume->activeInHierarchy()) << scene << ": Escape pauses";
      expectReached(scene + " paused");
    }
  }
  // The menu's reset question, asked by Return on its button.
  open("menu");
  for (int i = 0; i < 40 && ring() != "ResetProgressButton"; ++i) tap(Key::Tab);
  ASSERT_EQ(ring(), "ResetProgressButton");
  tap(Key::Return);
  ASSERT_TRUE(e->findAny("ResetYesButton")->activeInHierarchy());
  expectReached("menu asking to reset");
}

// The options overlay, opened by keys from the menu, a paused stage and the service screen: both its
// pages are walked, and Escape closes it onto the screen it covered.
TEST_F(KeysOnly, TheOptionsOverlayIsWalkedByKeysWhereverItOpens) {
  for (const char* where : {"menu", "stage1", "service"}) {
    SCOPED_TRACE(where);
    open(where);
    if (std::string(where) == "stage1") {
      tap(Key::Escape);
      pressByKeys("PauseOptionsButton");
    } else if (std::string(where) == "service") {
      for (int i = 0; i < 6; ++i) tap(Key::S);  // the service screen's own cursor, down to the options
      tap(Key::Return);
    } else {
      pressByKeys("OptionsButton");
    }
    ASSERT_TRUE(e->find("OptionsPanel")) << "the overlay opened";
    expectReached(std::string(where) + " options");
    pressByKeys("OptionsTabKeys");
    ASSERT_TRUE(e->find("OptionsKey_jump"));
    expectReached(std::string(where) + " options keys");
    tap(Key::Escape);
    EXPECT_FALSE(e->find("OptionsPanel")) << "Escape closes it";
    EXPECT_EQ(e->activeName(), where);
    if (std::string(where) == "stage1") {
      EXPECT_TRUE(e->find("PausePanel")) << "back on the pause panel";
    }
  }
}

TEST_F(KeysOnly, ALostStageShowsItsKeysAndContinuesByReturn) {
  open("stage1", 2);
  clickToContinue::freeplayon = 0;  // paid play
  hearts::health = 0;
  frame();
  frame();
  GameObject* keys = e->findAny("ContinueKeys");
  ASSERT_TRUE(keys && keys->activeInHierarchy());
  EXPECT_EQ(getText(keys), "C: coin   Return: continue");
  expectReached("stage1 continue panel");
  const auto loads = e->sceneLoadCount();
  tap(Key::Return);
  EXPECT_EQ(e->sceneLoadCount(), loads + 1) << "Return continues: the stage starts again";
  EXPECT_EQ(e->activeName(), "stage1");
  EXPECT_EQ(InsertCoins::Coins, 1) << "for a coin";
}

TEST_F(KeysOnly, TheBackKeyLeavesTheScreensThatHaveAWayBack) {
  const std::pair<const char*, const char*> cases[] = {
      {"end", "title"}, {"cashout", "title"}, {"mail", "title"}, {"hpdemo", "menu"}, {"bombmobile", "title"}};
  for (auto [from, to] : cases) {
    open(from);
    tap(Key::Escape);
    frame();
    EXPECT_EQ(e->activeName(), to) << "Escape on " << from;
  }
}

}  // namespace
}  // namespace arcade
