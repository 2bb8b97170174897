// Every play scene of the build list, entered as a player does (from the title, whose cabinet watch
// stays for the run), has the top bar's pause button, and Esc, P or the button freeze it in place:
// no scene is left, game time stands still, and resuming goes on from there.
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/game.h"
#include "tests/support/engine_fixture.h"

namespace arcade {
namespace {

const char* const kPlayScenes[] = {
    "stage1",    "stage2",    "stage3",    "stage4",    "stage5",     "stage6",     "stage7",
    "stage8",    "stage9",    "minigame1", "minigame2", "minigame3",  "minigame4",  "minigame5",
    "minigame6", "minigame7", "minigame8", "bombscene1", "bombscene3", "arrowmobile", "racemobile",
};

enum class Way { Escape, P, Button };

class StagePauseInPlay : public ::testing::Test {
protected:
  StagePauseInPlay() : e(options()) {}
  static EngineOptions options() {
    EngineOptions o;
    o.sceneDir = ARCADE_SCENE_DIR;
    return o;
  }
  void SetUp() override {
    test::freshRun();
    ASSERT_TRUE(e.loadBuildList());
  }
  void tap(Key k) {
    e.input().push(InputEvent::keyDown(k));
    e.atFrameStart([this, k] { e.input().push(InputEvent::keyUp(k)); });
    e.runFrames(2);
  }
  void pause(Way way) {
    if (way == Way::Button) {
      ASSERT_TRUE(e.press(e.find("PauseButton")));
      e.runFrames(2);
    } else {
      tap(way == Way::Escape ? Key::Escape : Key::P);
    }
  }
  Engine e;
};

TEST_F(StagePauseInPlay, EveryPlaySceneFreezesWhereItIsAndResumesFromThere) {
  for (Way way : {Way::Escape, Way::P, Way::Button}) {
    for (const char* scene : kPlayScenes) {
      SCOPED_TRACE(scene);
      ASSERT_TRUE(e.loadNow("title"));
      e.runFrames(2);
      ASSERT_TRUE(e.loadNow(scene));
      e.runFrames(30);
      ASSERT_TRUE(e.find("PauseButton")) << "the top bar's pause button";
      const size_t loads = e.sceneLoads().size();
      pause(way);
      EXPECT_TRUE(e.find("PausePanel"));
      EXPECT_EQ(e.timeScale(), 0.0f);
      const double frozenAt = e.time();
      e.runFrames(120);
      EXPECT_EQ(e.time(), frozenAt) << "game time stands still while paused";
      EXPECT_EQ(e.activeName(), scene);
      EXPECT_EQ(e.sceneLoads().size(), loads) << "the stage was left";
      if (way == Way::Button) {
        ASSERT_TRUE(e.press(e.find("ResumeButton")));
        e.runFrames(1);
      } else {
        tap(way == Way::Escape ? Key::Escape : Key::P);
      }
      EXPECT_FALSE(e.find("PausePanel"));
      EXPECT_EQ(e.timeScale(), 1.0f);
      e.runFrames(30);
      EXPECT_GT(e.time(), frozenAt) << "resumed";
      EXPECT_EQ(e.activeName(), scene);
    }
  }
}

}  // namespace
}  // namespace arcade
