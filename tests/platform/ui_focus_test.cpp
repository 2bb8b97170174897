// The focus keys on a small screen of buttons: the arrows move the ring by direction, Tab walks the
// screen's order, Return presses, Escape presses the back button, and keys the game reads on the
// screen are left to the game.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/game.h"
#include "platform/engine/ui_pointer.h"
#include "tests/support/engine_fixture.h"

namespace arcade {
namespace {

// Reads the arrows, as a stage's fighter does.
class ArrowReader : public Component {
public:
  // The values are thrown away because the reading itself is what counts: it makes the arrows keys
  // of the game, and the ring must then leave them alone.
  void update() override { (void)axis("Horizontal"), (void)axis("Vertical"); }
};
ARCADE_COMPONENT(ArrowReader) {}

// Compares whole lines and returns the count, so a test asking for exactly 1 also fails when a
// press goes through twice.
int said(const std::string& line) {
  return int(std::count_if(log::lines().begin(), log::lines().end(), [&](const auto& l) { return l.text == line; }));
}

// A grid of two columns and a back button under them.
const char* kGrid = R"(
  {"name": "Log", "components": [{"component": "DebugLog"}]},
  {"name": "TopLeft", "ui": {"kind": "button", "anchor": "center", "offset": [-150, -100], "size": [200, 60],
   "onClick": {"object": "Log", "component": "DebugLog", "method": "value", "arg": 1}}},
  {"name": "TopRight", "ui": {"kind": "button", "anchor": "center", "offset": [150, -100], "size": [200, 60],
   "onClick": {"object": "Log", "component": "DebugLog", "method": "value", "arg": 2}}},
  {"name": "BottomLeft", "ui": {"kind": "button", "anchor": "center", "offset": [-150, 0], "size": [200, 60],
   "onClick": {"object": "Log", "component": "DebugLog", "method": "value", "arg": 3}}},
  {"name": "BottomRight", "ui": {"kind": "button", "anchor": "center", "offset": [150, 0], "size": [200, 60],
   "interactable": false, "onClick": {"object": "Log", "component": "DebugLog", "method": "value", "arg": 4}}},
  {"name": "Back", "ui": {"kind": "button", "anchor": "center", "offset": [0, 120], "size": [200, 60], "back": true,
   "onClick": {"object": "Log", "component": "DebugLog", "method": "pressed"}}})";

class Focus : public test::EngineFixture {
protected:
  // A scene that says it is a menu.
  void loadMenu(const std::string& objects) {
    e.setBuildList({"s"});
    // The objects are pasted inside the array as they are, so the text must be comma-separated
    // with no comma at its end.
    e.addScene("s", R"({"choice": true, "objects": [)" + objects + "]}");
    ASSERT_TRUE(e.loadNow("s"));
  }
  // The engine's frame runs before the routing, so events pushed beforehand have been taken in by
  // the time the focus is worked out.
  void frame() {
    e.runFrames(1);
    pointers.route(e, 1280, 720);
  }
  // Down and up go into separate frames, so one tap takes two frames and the key is seen held in
  // the first.
  void tap(Key k) {
    e.input().push(InputEvent::keyDown(k));
    frame();
    e.input().push(InputEvent::keyUp(k));
    frame();
  }
  // Gives an empty name both when nothing has the ring and when the object that had it is gone.
  std::string ring() const {
    const UiFocus::Target* t = pointers.focus().focused();
    return t && t->object.get() ? t->object.get()->name : "";
  }
  UiPointers pointers;
};

TEST_F(Focus, ArrowsMoveByDirectionTabWalksReturnPressesEscapeGoesBack) {
  loadMenu(kGrid);
  frame();
  ASSERT_TRUE(pointers.focus().menu());
  EXPECT_EQ(ring(), "TopLeft") << "a menu opens with the ring on its first button";
  struct Step {
    Key key;
    const char* to;
  };
  // The greyed button is passed over; with nothing further that way the walk goes on in order.
  const Step steps[] = {{Key::Right, "TopRight"}, {Key::Down, "Back"},     {Key::Up, "BottomLeft"},
                        {Key::Up, "TopLeft"},     {Key::Tab, "TopRight"},  {Key::Tab, "BottomLeft"},
                        {Key::Tab, "Back"},       {Key::Tab, "TopLeft"},   {Key::Left, "Back"}};
  // Each step starts where the one before ended. In the last, nothing lies left of TopLeft, so the
  // ring goes one back in the screen's order and wraps round to Back.
  for (const Step& s : steps) {
    tap(s.key);
    EXPECT_EQ(ring(), s.to) << "after " << keyName(s.key);
  }
  // From Back, Up leads to BottomLeft as in the third step, and that button's argument is 3.
  tap(Key::Up);
  tap(Key::Return);
  EXPECT_EQ(said("DebugLog: value 3 Log"), 1);
  tap(Key::Escape);
  EXPECT_EQ(said("DebugLog: pressed Log"), 1) << "Escape presses the back button wherever the ring is";
  EXPECT_EQ(ring(), "BottomLeft");
}

TEST_F(Focus, KeysTheGameReadsStayTheGames) {
  loadObjects(std::string(kGrid) + R"(, {"name": "Player", "components": [{"component": "ArrowReader"}]})");
  frame();
  EXPECT_FALSE(pointers.focus().menu()) << "a scene that does not say it is a menu is played, not chosen from";
  EXPECT_EQ(ring(), "") << "off a menu the ring waits for a focus key";
  tap(Key::Return);
  EXPECT_EQ(ring(), "") << "Return alone (a pad's A jumping) shows no ring there";
  tap(Key::Right);
  EXPECT_EQ(ring(), "") << "the arrows walk";
  // The first Tab brings the ring up on the first button; the second is the one that moves it.
  tap(Key::Tab);
  EXPECT_EQ(ring(), "TopLeft");
  tap(Key::Tab);
  EXPECT_EQ(ring(), "TopRight");
  tap(Key::Right);
  EXPECT_EQ(ring(), "TopRight");
  // Shift goes down before the tap and its release is queued after it, so it is held for both
  // frames of the Tab. The release is then taken in with the next tap.
  e.input().push(InputEvent::keyDown(Key::LeftShift));
  tap(Key::Tab);
  e.input().push(InputEvent::keyUp(Key::LeftShift));
  EXPECT_EQ(ring(), "TopLeft") << "Shift-Tab walks back";
  tap(Key::Return);
  EXPECT_EQ(said("DebugLog: value 1 Log"), 1);
}

TEST_F(Focus, APointerHidesTheRingAndAClosedPanelHandsItOn) {
  loadMenu(kGrid);
  frame();
  tap(Key::Down);
  EXPECT_EQ(ring(), "BottomLeft");
  // Centre to centre, TopLeft is 100 away from the hidden button, Back about 192 and TopRight
  // about 316.
  hide(e.findAny("BottomLeft"));
  frame();
  EXPECT_EQ(ring(), "TopLeft") << "the nearest button takes the ring over";
  // The point (5, 5) is in the window's corner, clear of the buttons, so the click hides the ring
  // without pressing anything.
  e.input().push({InputEvent::MouseDown, Key::A, 0, 5, 5, {}});
  frame();
  e.input().push({InputEvent::MouseUp, Key::A, 0, 5, 5, {}});
  frame();
  EXPECT_EQ(ring(), "");
  tap(Key::Return);
  EXPECT_EQ(said("DebugLog: value 1 Log"), 0) << "the first key after a pointer shows the ring only";
  EXPECT_EQ(ring(), "TopLeft");
}

}  // namespace
}  // namespace arcade
