// Components switched on and off, immediate-mode sliders dragged by a pointer, raw mouse movement and
// the scene's light.
#include <gtest/gtest.h>

#include "platform/game.h"
#include "platform/engine/ui_pointer.h"
#include "tests/support/engine_fixture.h"

namespace arcade {
namespace {

// Writes down its enable and disable calls.
class EnableProbe : public Component {
public:
  static inline std::string calls;
  void onEnable() override { calls += "+"; }
  void onDisable() override { calls += "-"; }
};
ARCADE_COMPONENT(EnableProbe) {}

// Draws one slider running from `left` to `right` and keeps its value.
class SliderProbe : public Component {
public:
  float value = 0.5f, left = 0, right = 1;
  void onGUI() override { value = gui::slider({100, 200, 212, 20}, value, left, right); }
};
ARCADE_COMPONENT(SliderProbe) {
  c.field("left", &SliderProbe::left);
  c.field("right", &SliderProbe::right);
}

class EngineHooks : public test::EngineFixture {
protected:
  void SetUp() override {
    EngineFixture::SetUp();
    EnableProbe::calls.clear();
  }
  void load(const std::string& objects) { loadObjects(objects); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      e.frame(1.0 / 60);
      pointers.route(e, 1280, 720);
    }
  }
  void mouse(InputEvent::Kind kind, float x, float yDown) { e.input().push({kind, Key::A, 0, x, 720 - yDown, {}}); }
  UiPointers pointers;
};

TEST_F(EngineHooks, EnableAndDisableFollowTheComponentAndItsObject) {
  load(R"({"name": "Holder", "children": [{"name": "P", "components": [{"component": "EnableProbe"}]}]},
          {"name": "Off", "components": [{"component": "EnableProbe", "enabled": false}]})");
  EXPECT_EQ(EnableProbe::calls, "+");  // the disabled one stays quiet
  auto* p = e.findAny("P")->get<EnableProbe>();
  p->setEnabled(false);
  p->setEnabled(false);  // no change, no call
  p->setEnabled(true);
  hide(e.findAny("Holder"));
  p->setEnabled(false);  // off while hidden: nothing more to say
  p->setEnabled(true);
  show(e.findAny("Holder"));
  EXPECT_EQ(EnableProbe::calls, "+-+-+");
  e.findAny("Off")->get<EnableProbe>()->setEnabled(true);
  destroyNow(e.findAny("Holder"));
  EXPECT_EQ(EnableProbe::calls, "+-+-++-");
}

struct DragCase {
  float left, right;
  float pointerX;  // where the drag ends
  float expected;
};

class SliderDrag : public EngineHooks, public ::testing::WithParamInterface<DragCase> {};

TEST_P(SliderDrag, APointerDragsTheSliderEitherWayRound) {
  const DragCase& c = GetParam();
  load(R"({"name": "Panel", "components": [{"component": "SliderProbe", "left": )" + std::to_string(c.left) +
       R"(, "right": )" + std::to_string(c.right) + "}]}");
  frames(1);
  auto* probe = e.findAny("Panel")->get<SliderProbe>();
  float start = probe->value;
  mouse(InputEvent::MouseDown, 150, 210);
  frames(1);
  mouse(InputEvent::MouseMove, c.pointerX, 400);  // off the slider: a held drag still follows
  frames(1);
  mouse(InputEvent::MouseUp, c.pointerX, 400);
  frames(2);
  EXPECT_NEAR(probe->value, c.expected, 1e-4);
  // Released: moving the mouse no longer moves it.
  mouse(InputEvent::MouseMove, 106, 210);
  frames(2);
  EXPECT_NEAR(probe->value, c.expected, 1e-4);
  EXPECT_NE(start, probe->value);
}

// The thumb runs from x 106 to 306 for the 212-pixel slider at x 100.
INSTANTIATE_TEST_SUITE_P(Drags, SliderDrag,
                         ::testing::Values(DragCase{0, 1, 256, 0.75f}, DragCase{0.75f, 0.05f, 306, 0.05f},
                                           DragCase{0.75f, 0.05f, 10, 0.75f}, DragCase{-10, 10, 156, -5}));

TEST_F(EngineHooks, ASliderValueOutsideReversedBoundsIsHeldWithinThem) {
  load(R"({"name": "Panel", "components": [{"component": "SliderProbe", "left": 0.75, "right": 0.05}]})");
  auto* probe = e.findAny("Panel")->get<SliderProbe>();
  probe->value = 2;
  frames(1);
  EXPECT_FLOAT_EQ(probe->value, 0.75f);
}

TEST_F(EngineHooks, TheFirstPointerPositionIsNotAMouseMovement) {
  load("");
  e.input().push({InputEvent::MouseMove, Key::A, 0, 640, 360, {}});
  frames(1);
  EXPECT_EQ(e.input().axis("Mouse X"), 0);
  EXPECT_EQ(e.input().axis("Mouse Y"), 0);
  e.input().push({InputEvent::MouseMove, Key::A, 0, 650, 340, {}});
  e.input().push({InputEvent::MouseDelta, Key::A, 0, 5, 0, {}});  // a locked cursor's raw movement adds up
  frames(1);
  EXPECT_FLOAT_EQ(e.input().axis("Mouse X"), 1.5f);
  EXPECT_FLOAT_EQ(e.input().axis("Mouse Y"), -2);
}

TEST_F(EngineHooks, TheSceneLightIsReadWithItsShadowSettings) {
  load(R"({"name": "Sun", "rotation": [50, 0, 0], "light": {"color": [1, 0.9, 0.8], "shadowBias": 0.3, "shadowStrength": 0.5}},
          {"name": "Lamp", "light": {"shadows": false}})");
  const Light& sun = *e.findAny("Sun")->light;
  EXPECT_FLOAT_EQ(sun.shadowBias, 0.3f);
  EXPECT_FLOAT_EQ(sun.shadowStrength, 0.5f);
  EXPECT_TRUE(sun.shadows);
  EXPECT_FALSE(e.findAny("Lamp")->light->shadows);
  e.addScene("bad", R"({"objects": [{"name": "Sun", "light": {"bias": 1}}]})");
  std::string error;
  EXPECT_EQ(e.asset("bad", &error), nullptr);
  EXPECT_NE(error.find("unknown key \"bias\""), std::string::npos) << error;
}

}  // namespace
}  // namespace arcade
