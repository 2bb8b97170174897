// The touch layout is chosen once, from the device and the "touch_layout" setting: a first touch on
// a screen laid out for keys leaves every button where it was, and a tap presses what was under the
// finger when it went down.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/ui_pointer.h"
#include "platform/game.h"
#include "tests/support/engine_fixture.h"

namespace arcade {
namespace {

const char* kButtons = R"(
  {"name": "Log", "components": [{"component": "DebugLog"}]},
  {"name": "One", "ui": {"kind": "button", "anchor": "center", "offset": [-60, 0], "size": [100, 30],
   "onClick": {"object": "Log", "component": "DebugLog", "method": "value", "arg": 1}}},
  {"name": "Two", "ui": {"kind": "button", "anchor": "center", "offset": [60, 0], "size": [100, 30],
   "onClick": {"object": "Log", "component": "DebugLog", "method": "value", "arg": 2}}})";

class TouchLayoutChoice : public test::EngineFixture {
protected:
  void frame(float w, float h) {
    e.runFrames(1);
    pointers.route(e, w, h);
  }
  ScreenRect at(const char* name) const { return pointers.layout().rect(*e.findAny(name)); }
  int said(const std::string& line) const {
    return int(std::count_if(log::lines().begin(), log::lines().end(), [&](const auto& l) { return l.text == line; }));
  }
  UiPointers pointers;
};

TEST_F(TouchLayoutChoice, AFirstTouchMovesNothingAndTapsWhatWasUnderTheFinger) {
  loadObjects(kButtons);
  frame(1280, 720);
  const ScreenRect one = at("One"), two = at("Two");
  const float x = one.x + one.w / 2, y = 720 - (one.y + one.h / 2);
  e.input().push({InputEvent::TouchDown, Key::A, 0, x, y, {}});
  frame(1280, 720);
  EXPECT_FLOAT_EQ(at("One").h, one.h) << "the keys' layout stays under the finger";
  EXPECT_FLOAT_EQ(at("Two").x, two.x);
  e.input().push({InputEvent::TouchUp, Key::A, 0, x, y, {}});
  frame(1280, 720);
  frame(1280, 720);
  EXPECT_EQ(said("DebugLog: value 1 Log"), 1);
  EXPECT_EQ(said("DebugLog: value 2 Log"), 0);
}

TEST_F(TouchLayoutChoice, TheSettingTurnsTheTouchLayoutOnOrOff) {
  loadObjects(kButtons);
  struct Case {
    const char* setting;
    float w, h;
    bool fingerSized;
  };
  const Case cases[] = {{"auto", 1280, 720, false}, {"on", 1280, 720, true}, {"auto", 720, 1280, true},
                        {"off", 720, 1280, false},  {"sideways", 720, 1280, true}};
  for (const Case& c : cases) {
    e.settings().set("touch_layout", c.setting);
    frame(c.w, c.h);
    const float finger = touchPixelsPerMm(c.w, c.h, 0, true) * kMinTouchMm;
    EXPECT_EQ(at("One").h >= finger - 0.5f, c.fingerSized) << c.setting << " at " << c.w << "x" << c.h;
  }
}

// The display's density comes from the window (SDL's report), else the phone's; the "display_dpi"
// setting stands in for both.
TEST_F(TouchLayoutChoice, TheDisplayDpiSettingSetsAFingersSize) {
  loadObjects(kButtons);
  struct Case {
    const char* dpi;
    float reported, pixelsPerMm;
  };
  const Case cases[] = {
      {"", 0, 1080 / kPhoneShortSideMm},     // nothing reported: the phone's own
      {"", 480, 480 / 25.4f},                // the display's report, higher than a phone's
      {"400", 0, 1080 / kPhoneShortSideMm},  // the setting, lower than a phone's: the phone's
      {"600", 160, 600 / 25.4f},             // the setting over the report
      {"5000", 0, 1200 / 25.4f},             // held to a display's range
  };
  for (const Case& c : cases) {
    e.settings().set("display_dpi", c.dpi);
    pointers.setDisplayDpi(c.reported);
    frame(1080, 2400);
    EXPECT_NEAR(pointers.layout().screen().pixelsPerMm, c.pixelsPerMm, 0.01f) << "setting " << c.dpi << ", reported " << c.reported;
  }
}

}  // namespace
}  // namespace arcade
