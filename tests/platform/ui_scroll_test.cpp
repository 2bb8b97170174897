// A column of buttons too tall for a finger's size in the window becomes a page that scrolls: a drag
// moves it and presses nothing, a tap presses what was under the finger, the wheel and the focus keys
// bring rows into view; a window driven by keys keeps the screen as it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/engine/ui_pointer.h"
#include "platform/game.h"
#include "tests/support/engine_fixture.h"

namespace arcade {
namespace {

constexpr int kRows = 10;
constexpr float kW = 1280, kH = 720;

// Ten buttons of 44 px in a column over the window's height, each logging its number, under a top bar.
std::string column() {
  std::string objects = R"({"name": "Log", "components": [{"component": "DebugLog"}]},
    {"name": "Bar", "ui": {"kind": "image", "anchor": "top", "size": [1280, 50], "background": [0, 0, 0, 1], "stretch": true}},
    {"name": "Title", "ui": {"kind": "text", "anchor": "top", "offset": [0, 8], "size": [400, 30], "text": "Rows"}})";
  // A slider beside the column.
  objects += R"(, {"name": "Volume", "ui": {"kind": "slider", "anchor": "center", "offset": [450, 0], "size": [200, 30]}})";
  // An overlay (made one in SetUp, as the options screen does) with a button of its own, closed at the start.
  objects += R"(, {"name": "Overlay", "active": false, "ui": {"kind": "image", "anchor": "center", "size": [600, 400],
    "background": [0, 0, 0, 1]}, "children": [{"name": "Close", "ui": {"kind": "button", "anchor": "center",
    "size": [200, 40], "text": "Close", "onClick": {"object": "Log", "component": "DebugLog", "method": "value", "arg": 99}}}]})";
  for (int i = 0; i < kRows; ++i)
    objects += R"(, {"name": "Row)" + std::to_string(i) + R"(", "ui": {"kind": "button", "anchor": "center", "offset": [0, )" +
               std::to_string(-243 + 54 * i) + R"(], "size": [300, 44], "text": "Row", "onClick": {"object": "Log",
               "component": "DebugLog", "method": "value", "arg": )" + std::to_string(i) + "}}}";
  return objects;
}

class ScrollingPage : public test::EngineFixture {
protected:
  void SetUp() override {
    test::EngineFixture::SetUp();
    loadObjects(column());
    e.findAny("Overlay")->ui->modal = true;
  }
  void frame() {
    e.runFrames(1);
    pointers.route(e, kW, kH);
  }
  ScreenRect at(int row) const { return pointers.layout().rect(*e.findAny("Row" + std::to_string(row))); }
  void touch(InputEvent::Kind kind, float x, float y) { e.input().push({kind, Key::A, 3, x, kH - y, {}}); }
  int pressed(int row) const {
    const std::string line = "DebugLog: value " + std::to_string(row) + " Log";
    return int(std::count_if(log::lines().begin(), log::lines().end(), [&](const auto& l) { return l.text == line; }));
  }
  int pressedAny() const {
    int n = 0;
    for (int i = 0; i < kRows; ++i) n += pressed(i);
    return n;
  }
  UiPointers pointers;
};

TEST_F(ScrollingPage, OnlyATouchScreenTooShortForTheColumnScrollsIt) {
  struct Case {
    bool touch;
    const char* layout;
  };
  for (const Case c : {Case{false, "off"}, Case{true, "on"}}) {
    e.settings().set("touch_layout", c.layout);
    pointers.setTouchScreen(c.touch);
    frame();
    const UiLayout& layout = pointers.layout();
    if (!c.touch) {
      EXPECT_EQ(layout.scrollRange(), 0) << "a desk window keeps the screen as the scene lays it out";
      EXPECT_FLOAT_EQ(at(9).h, 44);
      continue;
    }
    const float finger = layout.screen().minTouchPixels();
    EXPECT_GT(layout.scrollRange(), 0);
    for (int i = 0; i < kRows; ++i) {
      EXPECT_GE(at(i).h, finger - 0.5f) << "Row" << i << " takes a finger";
      if (i > 0) {
        EXPECT_GE(at(i).y, at(i - 1).y + at(i - 1).h) << "Row" << i << " keeps below the row before it";
      }
    }
    EXPECT_LE(at(kRows - 1).y + at(kRows - 1).h, kH + layout.scrollRange() + 0.5f) << "the last row scrolls into the window";
    EXPECT_FALSE(layout.scrolls(*e.findAny("Log")));
  }
}

TEST_F(ScrollingPage, ADragMovesThePageAndPressesNothingATapPressesWhatWasUnderTheFinger) {
  e.settings().set("touch_layout", "on");
  frame();
  const ScreenRect first = at(1);
  const float x = first.x + first.w / 2, y = first.y + first.h / 2;
  touch(InputEvent::TouchDown, x, y);
  frame();
  for (int step = 1; step <= 6; ++step) {
    touch(InputEvent::TouchMove, x, y - 50.0f * float(step));
    frame();
  }
  touch(InputEvent::TouchUp, x, y - 300);
  frame();
  frame();
  EXPECT_EQ(pressedAny(), 0) << "the drag began on Row1 and moved the page";
  EXPECT_NEAR(pointers.layout().scroll(), std::min(300.0f, pointers.layout().scrollRange()), 0.5f);
  EXPECT_NEAR(at(1).y, first.y - pointers.layout().scroll(), 0.5f) << "the rows move with the page";
  EXPECT_FALSE(pointers.layout().scrolls(*e.findAny("Title"))) << "the top bar stays";

  // A row scrolled up under the top bar is not there to be tapped through the bar.
  const ScreenRect band = pointers.layout().band();
  int under = -1;
  for (int i = 0; i < kRows && under < 0; ++i)
    if (at(i).y < band.y - 4 && at(i).y + at(i).h > 4) under = i;
  ASSERT_GE(under, 0) << "a row lies under the bar";
  const float bx = at(under).x + at(under).w / 2, by = std::max(at(under).y, 0.0f) + 2;
  touch(InputEvent::TouchDown, bx, by);
  frame();
  touch(InputEvent::TouchUp, bx, by);
  frame();
  frame();
  EXPECT_EQ(pressedAny(), 0) << "Row" << under << " was tapped through the bar";

  // A tap, now, on the row the page brought up; a finger that wavers a little still taps.
  const ScreenRect row = at(8);
  const float tx = row.x + row.w / 2, ty = row.y + row.h / 2;
  ASSERT_TRUE(pointers.layout().band().contains(tx, ty));
  const float scrolled = pointers.layout().scroll();
  touch(InputEvent::TouchDown, tx, ty);
  frame();
  touch(InputEvent::TouchMove, tx, ty + 4);
  frame();
  touch(InputEvent::TouchUp, tx, ty + 4);
  frame();
  frame();
  EXPECT_EQ(pressed(8), 1);
  EXPECT_EQ(pressedAny(), 1);
  EXPECT_FLOAT_EQ(pointers.layout().scroll(), scrolled) << "a tap does not move the page";

  // A finger on the slider moves the slider, not the page, however it wavers.
  const ScreenRect volume = pointers.layout().reachable(*e.findAny("Volume"));
  ASSERT_GT(volume.h, 0) << "the slider shows";
  const float vx = volume.x + 10, vy = volume.y + volume.h / 2;
  touch(InputEvent::TouchDown, vx, vy);
  frame();
  touch(InputEvent::TouchMove, vx + 60, vy + 80);
  frame();
  touch(InputEvent::TouchUp, vx + 60, vy + 80);
  frame();
  EXPECT_FLOAT_EQ(pointers.layout().scroll(), scrolled);
}

TEST_F(ScrollingPage, AnOverlayOpensAtItsOwnTopAndTheScreenUnderItKeepsItsPlace) {
  e.settings().set("touch_layout", "on");
  frame();
  const UiLayout& layout = pointers.layout();
  e.input().push({InputEvent::MouseWheel, Key::A, 0, 0, -2, {}});
  frame();
  const float scrolled = layout.scroll();
  ASSERT_GT(scrolled, 0);
  e.findAny("Overlay")->setActive(true);
  frame();
  EXPECT_EQ(layout.scroll(), 0) << "the overlay opens at its top";
  EXPECT_FALSE(layout.scrolls(*e.findAny("Row3"))) << "the screen under the overlay stays put";
  e.findAny("Overlay")->setActive(false);
  frame();
  EXPECT_FLOAT_EQ(layout.scroll(), scrolled) << "closed, the screen is where it was";
  EXPECT_TRUE(layout.scrolls(*e.findAny("Row3")));
}

TEST_F(ScrollingPage, TheWheelAndTheFocusKeysBringRowsIntoView) {
  e.settings().set("touch_layout", "on");
  frame();
  const UiLayout& layout = pointers.layout();
  e.input().push({InputEvent::MouseWheel, Key::A, 0, 0, -2, {}});  // two notches toward the player: down the page
  frame();
  EXPECT_GT(layout.scroll(), 0);
  e.input().push({InputEvent::MouseWheel, Key::A, 0, 0, 40, {}});
  frame();
  EXPECT_EQ(layout.scroll(), 0) << "the page stops at its top";

  // Down shows the ring on the first row, then walks it to the last; each focused row lies whole in the band.
  for (int i = 0; i < kRows; ++i) {
    e.input().push(InputEvent::keyDown(Key::Down));
    frame();
    e.input().push(InputEvent::keyUp(Key::Down));
    frame();
    const UiFocus::Target* t = pointers.focus().focused();
    ASSERT_TRUE(t && t->object.get());
    const ScreenRect r = layout.rect(*t->object.get()), band = layout.band();
    EXPECT_TRUE(r.y >= band.y - 0.5f && r.y + r.h <= band.y + band.h + 0.5f) << t->object.get()->name << " shows whole";
    EXPECT_NEAR(t->rect.y, r.y, 0.5f) << "the ring follows the page";
  }
  EXPECT_EQ(pointers.focus().focused()->object.get(), e.findAny("Row9"));
  EXPECT_NEAR(layout.scroll(), layout.scrollRange(), 0.1f * kH) << "the page went down to its end";
  // The wheel still moves the page while the ring rests where it is.
  const float down = layout.scroll();
  e.input().push({InputEvent::MouseWheel, Key::A, 0, 0, 1, {}});
  frame();
  frame();
  EXPECT_LT(layout.scroll(), down);
  EXPECT_EQ(pointers.focus().focused()->object.get(), e.findAny("Row9"));
}

}  // namespace
}  // namespace arcade
