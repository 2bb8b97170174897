// A gamepad on SDL's virtual joystick: its buttons and stick arrive as the keys of the input model,
// a pulled-out pad lets go of what it held, a pad's Start puts a coin in like the C key, and a pad
// alone chooses from the menu and continues a lost stage; a button follows a moved player key, and the
// pad chooses on the options overlay over a stage.
#include <gtest/gtest.h>

#include <vector>

#include "core/clock/hearts.h"
#include "core/coins/InsertCoins.h"
#include "core/coins/clickToContinue.h"
#include "platform/base/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/ui_pointer.h"
#include "platform/window/sdl_input.h"

namespace arcade {
namespace {

class Gamepad : public ::testing::Test {
protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    pump();
    ASSERT_EQ(input.gamepads(), 1) << "the plugged-in pad was not opened";
    joystick = SDL_JoystickOpen(device);
    ASSERT_NE(joystick, nullptr);
  }
  void TearDown() override {
    if (joystick) SDL_JoystickClose(joystick);
    SDL_JoystickDetachVirtual(device);
    SDL_Quit();
  }
  // The events SDL has for the game, as input events.
  std::vector<InputEvent> pump() {
    SDL_GameControllerUpdate();
    std::vector<InputEvent> out;
    for (SDL_Event e; SDL_PollEvent(&e);) input.translate(e, 1280, 720, false, out);
    return out;
  }
  // SDL may hold a button's release back a little (it does so for the guide button).
  std::vector<InputEvent> pumpUntilSome() {
    std::vector<InputEvent> out = pump();
    for (int i = 0; out.empty() && i < 100; ++i) {
      SDL_Delay(10);
      out = pump();
    }
    return out;
  }
  static std::vector<Key> keys(const std::vector<InputEvent>& events, InputEvent::Kind kind) {
    std::vector<Key> k;
    for (auto& e : events)
      if (e.kind == kind) k.push_back(e.key);
    return k;
  }

  // One frame of the engine, with the pad's menu mode following the focus as the window's does.
  void frame(Engine& e) {
    e.runFrames(1);
    pointers.route(e, 1280, 720);
    input.setMenu(pointers.focus().menu());
  }
  // A press and a release of one pad button, a frame each.
  void tap(Engine& e, int button) {
    SDL_JoystickSetVirtualButton(joystick, button, SDL_PRESSED);
    for (auto& ev : pump()) e.input().push(ev);
    frame(e);
    SDL_JoystickSetVirtualButton(joystick, button, SDL_RELEASED);
    for (auto& ev : pumpUntilSome()) e.input().push(ev);
    frame(e);
  }
  SdlInput input;
  UiPointers pointers;
  int device = -1;
  SDL_Joystick* joystick = nullptr;
};

TEST_F(Gamepad, ButtonsAndTheStickArriveAsTheKeys) {
  struct Case {
    int button;  // or -1: the left stick pushed left
    std::vector<Key> keys;
  };
  const Case cases[] = {
      {SDL_CONTROLLER_BUTTON_A, {Key::W, Key::Return}},    {SDL_CONTROLLER_BUTTON_B, {Key::S}},
      {SDL_CONTROLLER_BUTTON_X, {Key::Q}},                 {SDL_CONTROLLER_BUTTON_START, {Key::C}},
      {SDL_CONTROLLER_BUTTON_BACK, {Key::Escape}},         {SDL_CONTROLLER_BUTTON_GUIDE, {Key::F2}},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {Key::D, Key::Right}}, {-1, {Key::A, Key::Left}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    if (c.button >= 0) SDL_JoystickSetVirtualButton(joystick, c.button, SDL_PRESSED);
    else SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, -30000);
    EXPECT_EQ(keys(pump(), InputEvent::KeyDown), c.keys);
    // A stick that wavers a little past the middle still holds; back at rest it lets go.
    if (c.button < 0) {
      SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, -12000);
      EXPECT_TRUE(pump().empty());
      SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 0);
    } else {
      SDL_JoystickSetVirtualButton(joystick, c.button, SDL_RELEASED);
    }
    EXPECT_EQ(keys(pumpUntilSome(), InputEvent::KeyUp), c.keys);
  }
}

TEST_F(Gamepad, APulledOutPadLetsGoAndAPadPluggedInAgainWorks) {
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_PRESSED);
  EXPECT_EQ(keys(pump(), InputEvent::KeyDown), (std::vector<Key>{Key::D, Key::Right}));
  SDL_JoystickClose(joystick);
  joystick = nullptr;
  SDL_JoystickDetachVirtual(device);
  EXPECT_EQ(keys(pump(), InputEvent::KeyUp), (std::vector<Key>{Key::D, Key::Right}));
  EXPECT_EQ(input.gamepads(), 0);

  device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
  pump();
  EXPECT_EQ(input.gamepads(), 1);
  joystick = SDL_JoystickOpen(device);
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
  EXPECT_EQ(keys(pump(), InputEvent::KeyDown), (std::vector<Key>{Key::W, Key::Return}));
}

TEST_F(Gamepad, StartPutsACoinInLikeTheCKey) {
  log::setEcho(false);
  registry::resetGlobals();
  Engine e(EngineOptions{ARCADE_SCENE_DIR, "", "", 1, 1280, 720, true});
  ASSERT_TRUE(e.loadBuildList());
  ASSERT_TRUE(e.loadNow("menu"));
  e.runFrames(2);
  const int before = InsertCoins::Coins;
  auto tap = [&](auto press, auto release) {
    press();
    for (auto& ev : pump()) e.input().push(ev);
    e.runFrames(1);
    release();
    for (auto& ev : pump()) e.input().push(ev);
    e.runFrames(1);
  };
  tap([&] { SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED); },
      [&] { SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_START, SDL_RELEASED); });
  EXPECT_EQ(InsertCoins::Coins, before + 1);
  tap([&] { e.input().push(InputEvent::keyDown(Key::C)); }, [&] { e.input().push(InputEvent::keyUp(Key::C)); });
  EXPECT_EQ(InsertCoins::Coins, before + 2);
  log::setEcho(true);
}

TEST_F(Gamepad, OnAMenuThePadChoosesAndOnAStageItPlays) {
  // On a menu the d-pad is the arrows alone, A is Return alone and B is Escape.
  input.setMenu(true);
  const std::pair<int, std::vector<Key>> menuKeys[] = {{SDL_CONTROLLER_BUTTON_DPAD_DOWN, {Key::Down}},
                                                       {SDL_CONTROLLER_BUTTON_A, {Key::Return}},
                                                       {SDL_CONTROLLER_BUTTON_B, {Key::Escape}}};
  for (const auto& [button, want] : menuKeys) {
    SDL_JoystickSetVirtualButton(joystick, button, SDL_PRESSED);
    EXPECT_EQ(keys(pump(), InputEvent::KeyDown), want);
    input.setMenu(false);  // a screen change meanwhile: the release lets go of what the press pressed
    SDL_JoystickSetVirtualButton(joystick, button, SDL_RELEASED);
    EXPECT_EQ(keys(pumpUntilSome(), InputEvent::KeyUp), want);
    input.setMenu(true);
  }

  log::setEcho(false);
  registry::resetGlobals();
  Engine e(EngineOptions{ARCADE_SCENE_DIR, "", "", 1, 1280, 720, true});
  ASSERT_TRUE(e.loadBuildList());
  e.prefs().setInt("Coins", 3);
  ASSERT_TRUE(e.loadNow("menu"));
  auto frame = [&] { Gamepad::frame(e); };
  auto tap = [&](int button) { Gamepad::tap(e, button); };
  auto ring = [&] {
    const UiFocus::Target* t = pointers.focus().focused();
    return t && t->object.get() ? t->object.get()->name : std::string();
  };
  frame();
  ASSERT_TRUE(pointers.focus().menu());
  for (int i = 0; i < 12 && ring() != "MiniGamesButton"; ++i) tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  ASSERT_EQ(ring(), "MiniGamesButton") << "the d-pad walks down the menu's first column";
  EXPECT_EQ(e.activeName(), "menu") << "the d-pad's up and down are not W and S there";
  tap(SDL_CONTROLLER_BUTTON_A);
  frame();
  EXPECT_EQ(e.activeName(), e.buildList()[14]) << "A opens the mini-games";
  EXPECT_EQ(InsertCoins::Coins, 2);

  // A stage is played: A is W and Return, and Return takes the continue panel.
  frame();
  EXPECT_FALSE(pointers.focus().menu());
  clickToContinue::freeplayon = 0;
  hearts::health = 0;
  frame();
  frame();
  ASSERT_TRUE(e.findAny("ContinueKeys")->activeInHierarchy());
  const auto loads = e.sceneLoadCount();
  tap(SDL_CONTROLLER_BUTTON_A);
  frame();
  EXPECT_EQ(e.sceneLoadCount(), loads + 1) << "A continues the lost stage";
  EXPECT_EQ(InsertCoins::Coins, 1);
  log::setEcho(true);
}

// A pad's button follows an action the player moved, and on the options overlay over a paused stage
// the pad chooses as on a menu: B closes it onto the pause panel.
TEST_F(Gamepad, APadFollowsAMovedKeyAndChoosesOnTheOptionsOverTheStage) {
  log::setEcho(false);
  registry::resetGlobals();
  Engine e(EngineOptions{ARCADE_SCENE_DIR, "", "", 1, 1280, 720, true});
  ASSERT_TRUE(e.loadBuildList());
  ASSERT_TRUE(e.bindings().bind(e.bindings().find("jump"), Key::K));
  input.setBindings(&e.bindings());
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
  EXPECT_EQ(keys(pump(), InputEvent::KeyDown), (std::vector<Key>{Key::W, Key::Return, Key::K})) << "A jumps on K now";
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED);
  EXPECT_EQ(keys(pumpUntilSome(), InputEvent::KeyUp), (std::vector<Key>{Key::W, Key::Return, Key::K}));

  ASSERT_TRUE(e.loadNow("stage1"));
  auto frame = [&] { Gamepad::frame(e); };
  frame();
  EXPECT_FALSE(pointers.focus().menu()) << "a stage is played";
  ASSERT_TRUE(e.press(e.find("PauseButton")));
  frame();
  ASSERT_TRUE(e.press(e.find("PauseOptionsButton")));
  frame();
  frame();
  ASSERT_TRUE(e.find("OptionsPanel"));
  EXPECT_TRUE(pointers.focus().menu()) << "the pad chooses on the overlay";
  tap(e, SDL_CONTROLLER_BUTTON_B);
  frame();
  EXPECT_FALSE(e.find("OptionsPanel")) << "B went back";
  EXPECT_TRUE(e.find("PausePanel")) << "onto the paused stage";
  input.setBindings(nullptr);
  log::setEcho(true);
}

}  // namespace
}  // namespace arcade
