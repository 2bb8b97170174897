// Screens that say one thing at a time: the title's message follows the credits (and a free-play
// cabinet shows no coin price), the mini-games are called mini-games, and the end screen's choices
// say where they lead.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/engine.h"
#include "platform/game.h"
#include "tests/support/engine_fixture.h"

namespace arcade {
namespace {

class Messages : public ::testing::Test {
protected:
  Engine& open(const std::string& scene, int coins = 0, bool freePlay = false) {
    test::freshRun();
    e = std::make_unique<Engine>(EngineOptions{ARCADE_SCENE_DIR, "", "", 1, 1280, 720, true});
    EXPECT_TRUE(e->loadBuildList());
    e->prefs().setInt("cabinet.refill", 0);
    e->prefs().setInt("cabinet.freePlay", freePlay ? 1 : 0);
    e->prefs().setInt("Coins", coins);
    EXPECT_TRUE(e->loadNow(scene));
    e->runFrames(2);
    return *e;
  }
  std::string text(const char* name) const { return getText(e->findAny(name)); }
  std::unique_ptr<Engine> e;
};

TEST_F(Messages, TheTitleSaysWhatThePlayerCanDoNow) {
  struct Case {
    int coins;
    bool freePlay;
    const char* prompt;
    bool price;  // the keys line and the menu button name a coin
  };
  const Case cases[] = {{0, false, "INSERT COIN", true}, {10, false, "PRESS U TO START", true},
                        {1, false, "PRESS U TO START", true}, {0, true, "FREE PLAY - PRESS U", false}};
  for (const Case& c : cases) {
    open("title", c.coins, c.freePlay);
    SCOPED_TRACE(std::to_string(c.coins) + (c.freePlay ? " free play" : ""));
    EXPECT_EQ(text("CoinScreen"), c.prompt);
    EXPECT_EQ(text("KeysHelp").find("coin") != std::string::npos, c.price) << text("KeysHelp");
    EXPECT_EQ(text("MenuButton").find("coin") != std::string::npos, c.price) << text("MenuButton");
  }
  // A coin put in changes the message at once.
  open("title", 0);
  e->input().push(InputEvent::keyDown(Key::C));
  e->runFrames(1);
  EXPECT_EQ(text("CoinScreen"), "PRESS U TO START");
}

TEST_F(Messages, MiniGamesAreCalledMiniGames) {
  open("minigame2");
  EXPECT_EQ(text("StageCaption"), "MINI-GAME");
  EXPECT_EQ(text("LevelNumber"), "  2");
  open("stage2");
  EXPECT_EQ(text("StageCaption"), "STAGE");
}

TEST_F(Messages, TheEndScreensChoicesSayWhereTheyLead) {
  open("end");
  EXPECT_NE(text("FinishButton").find("title"), std::string::npos);
  EXPECT_NE(text("TitleButton").find("title"), std::string::npos);
  EXPECT_NE(text("FeedbackButton").find("mail form"), std::string::npos);
}

}  // namespace
}  // namespace arcade
