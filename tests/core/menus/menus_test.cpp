// Menu buttons, the P key, pause toggles and the difficulty buttons, on small scenes.
#include <gtest/gtest.h>

#include "core/coins/InsertCoins.h"
#include "core/menus/gamedifficulty.h"
#include "core/menus/stage1speedchange.h"
#include "core/score/highscores.h"
#include "core/score/pointsnotdestroy.h"
#include "core/shared/players.h"
#include "tests/support/keys.h"
#include "tests/support/engine_fixture.h"

namespace arcade {
namespace {

// Tests load their objects as "play" at build index 1, between two empty scenes. A menu action
// that reloads the current scene therefore comes back to the same objects.
class MenusTest : public test::EngineFixture {
protected:
  void SetUp() override {
    EngineFixture::SetUp();
    e.setBuildList({"title", "play", "bombmobile"});
    e.addScene("title", "{}");
    e.addScene("bombmobile", "{}");
  }
  // Must be called before the first load, since SetUp lists "play" but gives it no contents.
  void scene(const std::string& json) {
    e.addScene("play", json);
    ASSERT_TRUE(e.loadNow("play"));
  }
  // Calls a component method by name with no argument, as a button would. The object may be
  // hidden, but the class must be on it, because the lookup result is used directly.
  void call(const std::string& object, const std::string& cls, const std::string& method) {
    GameObject* obj = e.findAny(object);
    ASSERT_NE(obj, nullptr);
    ASSERT_TRUE(e.callMethod(*obj->getByClass(cls), method, std::nullopt));
  }
  void key(Key k) { test::tapKey(e, k); }
};

// The menu component refers to the button by name, and the button's click refers back to the menu.
// The button starts with the look for sound on, in line with the full volume.
constexpr const char* kMenu = R"({"objects": [
  {"name": "Menu", "components": [{"component": "menubuttons", "but": "Sound", "OnSprite": "on", "OffSprite": "off",
                                   "OnText": "Sound: on", "OffText": "Sound: off"}]},
  {"name": "Sound", "ui": {"kind": "button", "sprite": "on", "text": "Sound: on",
                           "onClick": {"object": "Menu", "component": "menubuttons", "method": "sound"}}}]})";

// No frame runs between the presses, so the volume, the sprite and the text must all change within
// the click itself.
TEST_F(MenusTest, SoundButtonMutesThenRestores) {
  scene(kMenu);
  e.runFrames(1);
  GameObject* button = e.find("Sound");
  ASSERT_TRUE(e.press(button));
  EXPECT_EQ(e.masterVolume(), 0);
  EXPECT_EQ(button->ui->sprite, "off");
  EXPECT_EQ(button->ui->text, "Sound: off");
  ASSERT_TRUE(e.press(button));
  EXPECT_EQ(e.masterVolume(), 1);
  EXPECT_EQ(button->ui->sprite, "on");
  EXPECT_EQ(button->ui->text, "Sound: on");
}

TEST_F(MenusTest, ContinueGameNeedsACoin) {
  struct Case {
    int coins, coinsAfter;
    bool reloads;
    float score;
  };
  // Without a coin nothing changes: no reload, and the score stays at 250. With 2 coins one is
  // spent, the scene starts again and the score goes to 0.
  const Case cases[] = {{0, 0, false, 250}, {2, 1, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coins);
    scene(kMenu);
    e.runFrames(1);
    InsertCoins::Coins = c.coins;
    // Set for each case because the score is a static that a scene load alone need not clear.
    highscores::highscore = 250;
    size_t before = e.sceneLoads().size();
    call("Menu", "menubuttons", "ContinueGame");
    e.runFrames(1);
    EXPECT_EQ(InsertCoins::Coins, c.coinsAfter);
    EXPECT_EQ(e.sceneLoads().size(), before + (c.reloads ? 1 : 0));
    if (c.reloads) {
      EXPECT_EQ(e.sceneLoads().back().name, "play");
    }
    EXPECT_EQ(highscores::highscore, c.score);
  }
}

// Unlike ContinueGame, the key reloads with no coin left and takes the count from 0 to -1.
TEST_F(MenusTest, PKeyReplaysForACoinEvenWithoutOne) {
  scene(kMenu);
  e.runFrames(1);
  InsertCoins::Coins = 0;
  size_t before = e.sceneLoads().size();
  key(Key::P);
  EXPECT_EQ(e.sceneLoads().size(), before + 1);
  EXPECT_EQ(e.sceneLoads().back().name, "play");
  EXPECT_EQ(InsertCoins::Coins, -1);
  // The next coin counter frame refills it.
  scene(R"({"objects": [{"name": "Coins", "components": [{"component": "InsertCoins"}]}]})");
  // Written before the new scene's first frame, so the store holds -1 when the counter first runs.
  // A count below zero is refilled to 10 just like an empty one.
  e.prefs().setInt("Coins", InsertCoins::Coins);
  e.runFrames(1);
  EXPECT_EQ(InsertCoins::Coins, 10);
}

TEST_F(MenusTest, PauseGameLeavesForThePauseSceneAndHidesTheScorePanel) {
  scene(kMenu);
  e.runFrames(1);
  // Set to true first, so that the check proves the pause button cleared it.
  pointsnotdestroy::canvas = true;
  call("Menu", "menubuttons", "PauseGame");
  e.runFrames(1);
  EXPECT_FALSE(pointsnotdestroy::canvas);
  EXPECT_EQ(e.activeName(), "bombmobile");
}

TEST_F(MenusTest, QuitEndsTheApplication) {
  scene(kMenu);
  call("Menu", "menubuttons", "quit");
  EXPECT_TRUE(e.quitRequested());
}

TEST_F(MenusTest, PauseTogglesOnTheTimeScale) {
  scene(R"({"objects": [
    {"name": "Menu", "components": [{"component": "menubuttons"}, {"component": "pauseit"}]},
    {"name": "Freeze", "active": false, "components": [{"component": "insertcoin"}]}]})");
  e.runFrames(1);
  // Each step starts from the time scale the one before it left. The same gamepausebutton call
  // therefore gives 0 and then 1, while pauseit has a separate method for each direction.
  const std::tuple<const char*, const char*, float> steps[] = {
      {"menubuttons", "gamepausebutton", 0}, {"menubuttons", "gamepausebutton", 1},
      {"pauseit", "pausebutton", 0}, {"pauseit", "unpausebutton", 1}};
  for (auto& [cls, method, scale] : steps) {
    call("Menu", cls, method);
    EXPECT_EQ(e.timeScale(), scale) << method;
  }
  // Freeze is inactive when the scene loads, so it can't stop time before the steps above.
  // Activating it sets the scale to 0 at once, without a frame, and pauseGame then flips it to 1
  // and back to 0.
  e.findAny("Freeze")->setActive(true);  // appearing freezes the game
  EXPECT_EQ(e.timeScale(), 0);
  call("Freeze", "insertcoin", "pauseGame");
  EXPECT_EQ(e.timeScale(), 1);
  call("Freeze", "insertcoin", "pauseGame");
  EXPECT_EQ(e.timeScale(), 0);
}

TEST_F(MenusTest, ActivePauseKeepsItsObjectHidden) {
  scene(R"({"objects": [{"name": "Keeper", "components": [{"component": "activepause", "objectToDisable": "Panel"}]},
                        {"name": "Panel"}]})");
  // find passes over inactive objects while findAny returns them, so a null from find means that
  // the panel is hidden. Showing it again and running a frame proves that the hiding is repeated
  // and not done once at the start.
  e.runFrames(1);
  EXPECT_EQ(e.find("Panel"), nullptr);
  e.findAny("Panel")->setActive(true);
  e.runFrames(1);
  EXPECT_EQ(e.find("Panel"), nullptr);
}

// The guard sits on an object of its own, so it goes on running while the Next button is hidden.
constexpr const char* kDifficulty = R"({"objects": [
  {"name": "Difficulty", "components": [{"component": "gamedifficulty"}]},
  {"name": "NextGuard", "components": [{"component": "nextbuttonoff", "nextbutton": "Next"}]},
  {"name": "Next", "ui": {"kind": "button"}}]})";

TEST_F(MenusTest, EasierDifficultySetsTheSpeedAndRemovesTheWayOn) {
  shared::minigamesmovement::speed = 2;
  scene(kDifficulty);
  e.runFrames(1);
  ASSERT_NE(e.find("Next"), nullptr);
  call("Difficulty", "gamedifficulty", "easy");
  EXPECT_FLOAT_EQ(shared::minigamesmovement::speed, 2.8f);
  call("Difficulty", "gamedifficulty", "veryeasy");
  EXPECT_FLOAT_EQ(shared::minigamesmovement::speed, 3.3f);
  // The difficulty call changes the speed at once, but the guard hides the button in its next
  // update, so a frame is needed here.
  e.runFrames(1);
  EXPECT_EQ(e.find("Next"), nullptr);
  e.findAny("Next")->setActive(true);
  e.runFrames(1);
  EXPECT_EQ(e.find("Next"), nullptr);
  // easymode is a static and outlives the old scene. The difficulty component has to clear it as
  // the new scene starts, or the guard would hide Next again within these two frames.
  scene(kDifficulty);  // a new scene with the difficulty buttons starts over
  e.runFrames(2);
  EXPECT_FALSE(gamedifficulty::easymode);
  EXPECT_NE(e.find("Next"), nullptr);
}

// Builds a character with the given number of clip states. For 2 the clips are "c0" and "c1", each
// with a state of length 1. For 0 both collections are empty, and the JSON is still valid.
std::string character(int clipStates) {
  std::string clips, states;
  for (int i = 0; i < clipStates; ++i) {
    clips += (i ? ", " : "") + std::string("\"c") + std::to_string(i) + "\"";
    states += (i ? ", " : "") + std::string("\"c") + std::to_string(i) + "\": {\"length\": 1}";
  }
  return R"({"objects": [{"name": "Character", "animation": {"clips": [)" + clips + R"(], "states": {)" + states +
         R"(}}, "components": [{"component": "stage1speedchange"}]}]})";
}

TEST_F(MenusTest, SpeedButtonsStepOncePerClipState) {
  struct Case {
    const char* method;
    int clipStates;
    float speedAfter;  // from 2
  };
  // With no clip states veryeasy and easy leave the speed at 2, so their change comes from the
  // loop over the states. The two animator methods end at 2.5 with three states or with none, so
  // they step once whatever the count.
  const Case cases[] = {{"veryeasy", 2, 8},          {"veryeasy", 0, 2},        {"easy", 2, 2.5f},
                        {"easy", 0, 2},              {"easymode1", 3, 3.5f},    {"easymodeanimator", 3, 2.5f},
                        {"veryeasymodeanimator", 0, 2.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.method) + " with " + std::to_string(c.clipStates) + " clip states");
    scene(character(c.clipStates));
    e.runFrames(1);
    // Set after the first frame and again for each case, because the speed is a static that would
    // carry over the previous result.
    shared::minigamesmovement::speed = 2;
    call("Character", "stage1speedchange", c.method);
    EXPECT_FLOAT_EQ(shared::minigamesmovement::speed, c.speedAfter);
  }
}

TEST_F(MenusTest, PlaybackSpeedButtonsAndKeys) {
  scene(character(2));
  e.runFrames(1);
  Animator* a = e.find("Character")->animator.get();
  // The component publishes its animator in a static during the first frame, and it must be the
  // animator of this very object.
  ASSERT_EQ(stage1speedchange::anim.get(), a);
  // Clip-state buttons set each clip state's own speed; the animator buttons its overall speed.
  struct Step {
    const char* method;
    float clips, animator;
  };
  // Both speeds are checked after each step, so a button that touched the other kind would fail.
  // The last step leaves the clips at 0.6 and the animator at 1, so that the O key has to change
  // both.
  const Step steps[] = {{"veryeasymode1", 0.6f, 1}, {"normalmode", 1, 1}, {"easymodeanimator1", 1, 0.8f},
                        {"veryeasymodeanimator1", 1, 0.6f}, {"normalmodeanimator1", 1, 1}, {"veryeasymode1", 0.6f, 1}};
  for (const Step& s : steps) {
    call("Character", "stage1speedchange", s.method);
    EXPECT_FLOAT_EQ(a->stateSpeed("c0"), s.clips) << s.method;
    EXPECT_FLOAT_EQ(a->stateSpeed("c1"), s.clips) << s.method;
    EXPECT_FLOAT_EQ(a->speed, s.animator) << s.method;
  }
  // Both speeds are set to 0.5 and not multiplied by it: the clip states stood at 0.6, and half of
  // that would be 0.3.
  key(Key::O);  // both halve
  EXPECT_FLOAT_EQ(a->stateSpeed("c0"), 0.5f);
  EXPECT_FLOAT_EQ(a->speed, 0.5f);
  key(Key::Y);  // the clip states return to 1; the animator stays at 0.5
  EXPECT_FLOAT_EQ(a->stateSpeed("c1"), 1);
  EXPECT_FLOAT_EQ(a->speed, 0.5f);
}

}  // namespace
}  // namespace arcade
