// The layout's screen rules: which screens take a finger's size, the top bar folded on an upright
// window, buttons grown to a finger's size without covering their neighbours, and the world view
// raised above the bottom buttons.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/objects/camera.h"
#include "platform/game.h"
#include "platform/engine/ui_pointer.h"
#include "tests/support/engine_fixture.h"

namespace arcade {
namespace {

// What the fixture's buttons call.
class Steer : public Component {
public:
  // Empty on purpose: these tests look at where the buttons lie and never press them.
  void go() {}
};
// A button's "method" is looked up among the registered names, and a scene naming one that is not
// there fails to load.
ARCADE_COMPONENT(Steer) { c.method("go", &Steer::go); }

// A dpi of 0 stands for a display that reports nothing, and an expected pixelsPerMm of 0 for a
// screen whose buttons need no finger's size.
struct Density {
  const char* what;
  float w, h, dpi;
  bool touch;
  float pixelsPerMm;
};

// An inch is 25.4 mm, so 500 dpi makes about 19.7 pixels per mm and 96 dpi about 3.8. On the
// upright phones the larger of the display's figure and the one from the short side wins. The
// upright monitor reports the same 96 dpi as one of the phones and differs in its size alone.
TEST(TouchDensity, PhonesAndTouchedScreensGetAFingersSizeDesktopsNone) {
  const Density cases[] = {
      {"a desktop window", 1280, 720, 96, false, 0},
      {"a desktop window that reports nothing", 800, 600, 0, false, 0},
      {"an upright phone-sized window", 720, 1280, 0, false, 720 / kPhoneShortSideMm},
      {"an upright phone whose display reports less", 720, 1280, 96, false, 720 / kPhoneShortSideMm},
      {"an upright phone whose display reports more", 1080, 2340, 500, false, 500 / 25.4f},
      {"an upright monitor", 1440, 2560, 96, false, 0},
      {"a touched landscape screen that reports its density", 1920, 1080, 96, true, 96 / 25.4f},
      {"a touched landscape screen that reports nothing", 1280, 720, 0, true, 720 / kPhoneShortSideMm},
  };
  for (const Density& c : cases) EXPECT_FLOAT_EQ(touchPixelsPerMm(c.w, c.h, c.dpi, c.touch), c.pixelsPerMm) << c.what;
}

class Layout : public test::EngineFixture {
protected:
  void load(const std::string& objects) { loadObjects(objects); }
  // Holds the place from the latest arrange, so call that first. The object must exist, since the
  // result of the search is used at once.
  ScreenRect at(const std::string& name) { return layout.rect(*e.findAny(name)); }
  // The density is passed as 0, so a finger's size follows from the window's shape and the touch
  // flag: 1280x720 untouched has none, while 720x1280 counts as a phone.
  void arrange(float w, float h, bool touch = false) { layout.arrange(e, {w, h, touchPixelsPerMm(w, h, 0, touch)}); }
  UiLayout layout;
};

// Two rectangles are apart when a gap divides them on at least one axis. Half a pixel of overlap
// is forgiven for rounding: an edge at 100 against a neighbour starting at 99.6 passes, one
// starting at 99.4 does not.
bool apart(const ScreenRect& a, const ScreenRect& b) {
  return a.x + a.w <= b.x + 0.5f || b.x + b.w <= a.x + 0.5f || a.y + a.h <= b.y + 0.5f || b.y + b.h <= a.y + 0.5f;
}

// A stage's HUD and controls in small: a bar with a caption on the left, a clock in the middle and
// lives on the right; two steering buttons and a hint at the bottom.
const char* kStage = R"(
  {"name": "Bar", "ui": {"kind": "image", "anchor": "top", "size": [1280, 64], "stretch": true}},
  {"name": "Caption", "ui": {"kind": "text", "anchor": "top-left", "offset": [20, 12], "size": [200, 40], "text": "STAGE 1"}},
  {"name": "Clock", "ui": {"kind": "text", "anchor": "top", "offset": [0, 12], "size": [160, 40], "text": "60"}},
  {"name": "Lives", "ui": {"kind": "text", "anchor": "top-right", "offset": [-20, 12], "size": [200, 40], "text": "3"}},
  {"name": "Below", "ui": {"kind": "text", "anchor": "top-right", "offset": [-20, 70], "size": [150, 28], "text": "CREDITS"}},
  {"name": "Left", "ui": {"kind": "button", "anchor": "bottom-left", "offset": [24, -24], "size": [120, 110], "text": "<",
                          "onDown": {"component": "Steer", "method": "go"}}},
  {"name": "Right", "ui": {"kind": "button", "anchor": "bottom-left", "offset": [160, -24], "size": [120, 110], "text": ">",
                           "onDown": {"component": "Steer", "method": "go"}}},
  {"name": "Hint", "ui": {"kind": "text", "anchor": "bottom", "offset": [0, -20], "size": [700, 30], "text": "keys"}}
)";

TEST_F(Layout, ADesktopWindowKeepsThePlainLayout) {
  load(kStage);
  // One window at 16:9, one narrower and one wider, so that the plain layout is checked with spare
  // room in either direction.
  for (auto [w, h] : {std::pair{1280.0f, 720.0f}, {800.0f, 600.0f}, {2560.0f, 1080.0f}}) {
    arrange(w, h);
    for (const char* name : {"Bar", "Caption", "Clock", "Lives", "Left", "Right", "Hint"}) {
      // layoutRect works from the element and the window size alone, knowing nothing of
      // neighbours. The comparison is exact because a desktop arrangement should hand this place
      // through untouched.
      ScreenRect plain = layoutRect(*e.findAny(name)->ui, w, h), r = at(name);
      EXPECT_TRUE(r.x == plain.x && r.y == plain.y && r.w == plain.w && r.h == plain.h) << name << " at " << w << "x" << h;
    }
  }
}

TEST_F(Layout, AnUprightWindowFoldsTheTopBarIntoTwoLargerRows) {
  load(kStage);
  arrange(720, 1280);
  const float plain = uiScale(720, 1280);
  ScreenRect caption = at("Caption"), clock = at("Clock"), lives = at("Lives"), bar = at("Bar"), below = at("Below");
  // Measured against the scale the window would get without folding, since gaining size is the
  // point of the second row.
  EXPECT_GT(layout.scale(*e.findAny("Caption")), 1.5f * plain);
  EXPECT_LT(caption.y + caption.h, clock.y + 0.5f) << "the left half above the right half";
  // Two rows would read smaller than the bar does on the window turned: the centred clock takes a
  // row of its own between them.
  EXPECT_GE(clock.y, caption.y + caption.h - 0.5f) << "the clock's row under the left half";
  EXPECT_LE(clock.y + clock.h, lives.y + 0.5f) << "and above the right half";
  EXPECT_GE(layout.scale(*e.findAny("Clock")), uprightScale(720, 1280)) << "as large as on the window turned";
  // The bar hangs from the top edge with no offset, so its height is also how far down it reaches.
  EXPECT_GE(bar.h, lives.y + lives.h) << "the bar's backing covers both rows";
  EXPECT_GE(below.y, bar.y + bar.h - 0.5f) << "what hangs under the bar moves down with it";
  // The rows are drawn larger than before, so both ends are checked against the 720 pixel width.
  EXPECT_LE(lives.x + lives.w, 720.5f);
  EXPECT_GE(caption.x, 0.0f);
}

// A screen laid out for an upright window as well: the upright place counts on upright windows only,
// at the scale the 1280x720 reference takes on the window turned, its anchor spreading with the height.
TEST_F(Layout, AnUprightPlaceIsTakenOnUprightWindowsOnly) {
  // Title's upright place names no anchor and keeps "top", while Go's replaces its anchor, size
  // and font as well.
  load(R"(
    {"name": "Title", "ui": {"kind": "text", "anchor": "top", "offset": [0, 20], "size": [800, 60], "font": 40, "text": "MENU",
                             "upright": {"offset": [0, 40], "size": [700, 60]}}},
    {"name": "Go", "ui": {"kind": "button", "anchor": "center", "offset": [300, 0], "size": [300, 50], "text": "Go",
                          "upright": {"anchor": "bottom", "offset": [0, -12], "size": [600, 96], "font": 30},
                          "onClick": {"component": "Steer", "method": "go"}}}
  )");
  // The rectangles are in window pixels; the scales are those the layout reports for each
  // element's text.
  struct Case {
    float w, h;
    ScreenRect title, go;
    float titleScale, goScale;
  };
  // Go in the first row: 640 + 300 - 150 = 790 across and 360 - 25 = 335 down. Upright it is
  // centred at (720 - 600) / 2 = 60 and ends 12 above the bottom, 1280 - 12 - 96 = 1172. At 1080
  // wide the lengths are multiplied by 1.5, giving 2400 - 18 - 144 = 2238. Its box stays 600 wide
  // at a text scale of 1.25, so the upright font enlarges the text and not the box.
  const Case cases[] = {
      {1280, 720, {240, 20, 800, 60}, {790, 335, 300, 50}, 1, 1},                 // landscape: the plain place
      {720, 1280, {10, 40, 700, 60}, {60, 1172, 600, 96}, 1, 1.25f},              // the upright place
      {1080, 2400, {15, 60, 1050, 90}, {90, 2238, 900, 144}, 1.5f, 1.875f},      // half as large again
  };
  for (const Case& c : cases) {
    arrange(c.w, c.h);
    for (auto [name, want, scale] : {std::tuple{"Title", c.title, c.titleScale}, {"Go", c.go, c.goScale}}) {
      const ScreenRect r = at(name);
      EXPECT_NEAR(r.x, want.x, 0.5f) << name << " at " << c.w << "x" << c.h;
      EXPECT_NEAR(r.y, want.y, 0.5f) << name << " at " << c.w << "x" << c.h;
      EXPECT_NEAR(r.w, want.w, 0.5f) << name << " at " << c.w << "x" << c.h;
      EXPECT_NEAR(r.h, want.h, 0.5f) << name << " at " << c.w << "x" << c.h;
      EXPECT_FLOAT_EQ(layout.scale(*e.findAny(name)), scale) << name << " at " << c.w << "x" << c.h;
    }
  }
}

// A world label whose point shows slides in to read whole; one whose point is off screen stays off.
TEST_F(Layout, AWorldLabelOnScreenReadsWhole) {
  // The labels all lie at y 600, between the top bar and the bottom buttons, so it is the window's
  // sides that decide here.
  load(kStage);
  arrange(720, 1280);
  struct Case {
    ScreenRect label;
    float x;
  };
  // Taking a label's middle as its point: the first has it at 100, in view, and moves to 0. The
  // second has it at 700, still inside 720, and moves to 720 - 400 = 320. The fourth has it at
  // 900, out of view, and stays.
  const Case cases[] = {
      {{-100, 600, 400, 30}, 0},     // runs over the left edge
      {{500, 600, 400, 30}, 320},    // over the right edge
      {{100, 600, 400, 30}, 100},    // whole already
      {{700, 600, 400, 30}, 700},    // its point lies beyond the edge: not drawn into view
      {{-200, 600, 1000, 30}, -200}, // wider than the window: as it is
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(layout.clearOfHud(c.label).x, c.x) << c.label.x << "+" << c.label.w;
}

TEST_F(Layout, APhonesButtonsTakeAFingerAndTheHintMovesAboveThem) {
  load(kStage);
  // Two upright phones, and a landscape screen that counts for fingers because it has been
  // touched.
  for (auto [w, h, touch] : {std::tuple{720.0f, 1280.0f, false}, {1080.0f, 2340.0f, false}, {1280.0f, 720.0f, true}}) {
    arrange(w, h, touch);
    const float finger = layout.screen().minTouchPixels();
    // With a size of 0 the checks below would hold for buttons that had not grown at all.
    ASSERT_GT(finger, 0);
    ScreenRect left = at("Left"), right = at("Right"), hint = at("Hint");
    for (const ScreenRect& b : {left, right}) {
      EXPECT_GE(std::min(b.w, b.h), finger - 0.5f) << w << "x" << h;
      EXPECT_LE(b.y + b.h, h + 0.5f);
    }
    // The two start only 16 units from each other, so growing both towards the middle would soon
    // make them meet.
    EXPECT_TRUE(apart(left, right)) << w << "x" << h;
    EXPECT_TRUE(apart(hint, left) && apart(hint, right)) << w << "x" << h;
  }
}

TEST_F(Layout, AButtonBetweenLabelsGrowsOnlyAsFarAsItsNeighboursLetIt) {
  load(R"(
    {"name": "A", "ui": {"kind": "text", "anchor": "center", "offset": [-100, 0], "size": [100, 40], "text": "a"}},
    {"name": "Pause", "ui": {"kind": "button", "anchor": "center", "size": [60, 30], "text": "II"}},
    {"name": "B", "ui": {"kind": "text", "anchor": "center", "offset": [100, 0], "size": [100, 40], "text": "b"}},
    {"name": "C", "ui": {"kind": "text", "anchor": "top-left", "offset": [0, 0], "size": [100, 40], "text": "c"}})");
  arrange(1280, 720, true);
  ScreenRect a = at("A"), pause = at("Pause"), b = at("B");
  // Looked at before the size, because a button could reach any size by covering the labels beside
  // it.
  EXPECT_TRUE(apart(a, pause) && apart(pause, b));
  EXPECT_GT(pause.w, 60 + 40.0f) << "it takes the room between its neighbours";
  // Only the height is held to the finger's size: sideways the labels may leave less than that.
  EXPECT_GE(pause.h, layout.screen().minTouchPixels() - 0.5f) << "and grows up and down, where nothing stands";
}

TEST_F(Layout, ButtonsThatCannotAllGrowStayApartAndInside) {
  std::string column;
  // The buttons are 40 high and start 46 apart, which leaves 6 between them. The first begins at
  // 150 and the last at 150 + 46 * 7 = 472.
  for (int i = 0; i < 8; ++i)
    column += std::string(i ? "," : "") + R"({"name": "B)" + std::to_string(i) +
              R"(", "ui": {"kind": "button", "anchor": "top-right", "offset": [-20, )" + std::to_string(150 + 46 * i) +
              R"(], "size": [360, 40], "text": "x"}})";
  load(column);
  arrange(720, 1280);
  for (int i = 0; i < 8; ++i) {
    ScreenRect r = at("B" + std::to_string(i));
    // Growth is not asked for here, only that crowded buttons neither leave the window nor run
    // into each other.
    EXPECT_TRUE(r.x >= -0.5f && r.x + r.w <= 720.5f && r.y >= -0.5f && r.y + r.h <= 1280.5f) << i;
    for (int j = i + 1; j < 8; ++j) EXPECT_TRUE(apart(r, at("B" + std::to_string(j)))) << i << " and " << j;
  }
}

// A menu in small: three columns of short buttons under captions, side by side across the window,
// a label beside one of the buttons, and a row of two buttons at the bottom.
std::string menuColumns() {
  // Gives the objects without brackets around them, ready to be placed in a scene's list.
  std::string objects;
  const char* anchors[] = {"top-left", "top", "top-right"};
  // Offsets count from the anchor, so the right column needs a negative one to come in from its
  // edge; the middle column is centred at 0.
  const int xs[] = {40, 0, -40};
  for (int c = 0; c < 3; ++c) {
    // Writes one element into the current column. The comma goes in front of all but the very
    // first, which keeps the joined text valid JSON.
    auto add = [&](const std::string& name, const char* kind, int y, int h) {
      objects += std::string(objects.empty() ? "" : ",") + R"({"name": ")" + name + R"(", "ui": {"kind": ")" + kind +
                 R"(", "anchor": ")" + anchors[c] + R"(", "offset": [)" + std::to_string(xs[c]) + ", " + std::to_string(y) +
                 R"(], "size": [360, )" + std::to_string(h) + R"(], "text": "x"}})";
    };
    // The caption runs from 150 to 180 and the first button starts at 186, the same gap of 6 as
    // between the buttons. Those are named by column and row, from B00 to B26.
    add("Caption" + std::to_string(c), "text", 150, 30);
    for (int i = 0; i < 7; ++i) add("B" + std::to_string(c) + std::to_string(i), "button", 186 + 46 * i, 40);
  }
  // At the reference size the first column ends at 400 and the second starts at 460, so this
  // label, from 405 to 455, fills the gap beside B00.
  objects += R"(,{"name": "Note", "ui": {"kind": "text", "anchor": "top-left", "offset": [405, 186], "size": [50, 20], "text": "n"}})";
  // The two bottom buttons lie 20 apart: this one covers 920 to 1080 and Quit 1100 to 1260.
  objects += R"(,{"name": "Sound", "ui": {"kind": "button", "anchor": "bottom-right", "offset": [-200, -20], "size": [160, 44], "text": "s"}})";
  objects += R"(,{"name": "Quit", "ui": {"kind": "button", "anchor": "bottom-right", "offset": [-20, -20], "size": [160, 44], "text": "q"}})";
  return objects;
}

TEST_F(Layout, AnUprightPhoneStretchesColumnsOfShortButtonsDownToAFingersHeight) {
  load(menuColumns());
  // The two bottom buttons and the 21 of the columns, since stretching the columns must not push
  // them into the bottom row.
  const std::vector<std::string> buttons = [] {
    std::vector<std::string> names{"Sound", "Quit"};
    for (int c = 0; c < 3; ++c)
      for (int i = 0; i < 7; ++i) names.push_back("B" + std::to_string(c) + std::to_string(i));
    return names;
  }();
  for (auto [w, h] : {std::pair{720.0f, 1280.0f}, {1080.0f, 2340.0f}}) {
    arrange(w, h);
    const float finger = layout.screen().minTouchPixels();
    for (size_t i = 0; i < buttons.size(); ++i) {
      ScreenRect r = at(buttons[i]);
      // The shorter side is measured, because a wide button that stays too low is still hard to
      // hit.
      EXPECT_GE(std::min(r.w, r.h), finger - 0.5f) << buttons[i] << " at " << w << "x" << h;
      EXPECT_TRUE(r.x >= -0.5f && r.x + r.w <= w + 0.5f && r.y >= -0.5f && r.y + r.h <= h + 0.5f) << buttons[i];
      for (size_t j = i + 1; j < buttons.size(); ++j) EXPECT_TRUE(apart(r, at(buttons[j]))) << buttons[i] << " and " << buttons[j];
    }
    for (int c = 0; c < 3; ++c) {
      const std::string col = std::to_string(c);
      EXPECT_LE(at("Caption" + col).y + at("Caption" + col).h, at("B" + col + "0").y + 0.5f) << "the caption stays on top";
      const ScreenRect first = at("B" + col + "0"), left = at("B00");
      // Two vertical spans overlap when each starts before the other ends. Columns stacked one
      // under another would fail this even though their buttons were all apart.
      EXPECT_TRUE(first.y < left.y + left.h && left.y < first.y + first.h) << "the columns stay side by side";
      // Order within a column is checked too, as buttons could be apart and inside the window yet
      // have changed places.
      for (int i = 1; i < 7; ++i) EXPECT_GT(at("B" + col + std::to_string(i)).y, at("B" + col + std::to_string(i - 1)).y);
    }
    const ScreenRect note = at("Note"), beside = at("B00");
    // The buttons in its row grow taller, but the label's 20 units take just the plain scale.
    EXPECT_NEAR(note.h, 20 * uiScale(w, h), 0.5f) << "a label in a stretched row keeps its height";
    EXPECT_TRUE(note.y >= beside.y && note.y + note.h <= beside.y + beside.h) << "and its place beside the button";
  }
  // The same layout object now takes a desktop window, so anything left over from the stretched
  // phone arrangement would show.
  arrange(1280, 720);
  for (const std::string& name : buttons) {
    ScreenRect plain = layoutRect(*e.findAny(name)->ui, 1280, 720), r = at(name);
    EXPECT_TRUE(r.x == plain.x && r.y == plain.y && r.w == plain.w && r.h == plain.h) << "a desktop keeps " << name;
  }
}

TEST_F(Layout, ATouchedLandscapeScreenDeepensTheBarForItsButton) {
  // A pause button in the bar between two labels, a gauge hanging under it on its anchor, a banner
  // under the middle of the bar that lies close above a panel, and the credits under the right end.
  load(R"(
    {"name": "Bar", "ui": {"kind": "image", "anchor": "top", "size": [1280, 64], "stretch": true}},
    {"name": "Level", "ui": {"kind": "text", "anchor": "top-left", "offset": [20, 12], "size": [156, 40], "text": "STAGE 1"}},
    {"name": "Pause", "ui": {"kind": "button", "anchor": "top-left", "offset": [190, 12], "size": [64, 40], "text": "II"}},
    {"name": "Score", "ui": {"kind": "text", "anchor": "top-left", "offset": [290, 12], "size": [230, 40], "text": "0"}},
    {"name": "Best", "ui": {"kind": "text", "anchor": "top-right", "offset": [-20, 12], "size": [230, 40], "text": "HI"}},
    {"name": "Gauge", "ui": {"kind": "image", "anchor": "top-left", "offset": [16, 76], "size": [180, 180]}},
    {"name": "Banner", "ui": {"kind": "text", "anchor": "top", "offset": [0, 80], "size": [600, 80], "text": "WIN"}},
    {"name": "Panel", "ui": {"kind": "text", "anchor": "top", "offset": [0, 170], "size": [640, 300], "text": "p"}},
    {"name": "Credits", "ui": {"kind": "text", "anchor": "top-right", "offset": [-20, 70], "size": [200, 28], "text": "9"}})");
  // At 1280x720 a unit is a pixel. The touch flag alone brings in the finger's size, for which the
  // 40 high Pause button in the 64 high bar is too small.
  arrange(1280, 720, true);
  const float finger = layout.screen().minTouchPixels();
  const ScreenRect pause = at("Pause"), bar = at("Bar");
  EXPECT_GT(bar.h, 64) << "the bar deepens";
  EXPECT_GE(std::min(pause.w, pause.h), finger - 0.5f);
  // Bar is not in the list because the labels lie on top of it. Banner ends at 160 and Panel
  // starts at 170, so moving Banner down by more than 10 without Panel would make this pair
  // overlap.
  const char* names[] = {"Level", "Pause", "Score", "Best", "Gauge", "Banner", "Panel", "Credits"};
  for (size_t i = 0; i < std::size(names); ++i)
    for (size_t j = i + 1; j < std::size(names); ++j) EXPECT_TRUE(apart(at(names[i]), at(names[j]))) << names[i] << " and " << names[j];
  // The gauge started at 76, only 12 below the plain bar, so a deeper bar would soon cover it if
  // it stayed.
  EXPECT_GE(at("Gauge").y, bar.y + bar.h - 0.5f) << "what hangs under the button moves down with the bar";
  arrange(1280, 720);
  EXPECT_FLOAT_EQ(at("Bar").h, 64) << "a screen without a finger keeps the bar";
}

TEST_F(Layout, APanelKeptFromAnEarlierSceneLeavesThisScenesButtons) {
  // In the plain layout the panel covers 20 to 540 across and 612 to 704 down, right over Left at
  // 24 to 144 and 586 to 696.
  load(std::string(kStage) + R"(,
    {"name": "Jukebox", "ui": {"kind": "image", "anchor": "bottom-left", "offset": [20, -16], "size": [520, 92]},
     "children": [
      {"name": "Tune", "ui": {"kind": "text", "anchor": "bottom-left", "offset": [36, -28], "size": [300, 40], "text": "tune"}},
      {"name": "Next", "ui": {"kind": "button", "anchor": "bottom-left", "offset": [356, -34], "size": [170, 48], "text": "next"}}]})");
  arrange(1280, 720);
  // The overlap is required here: it shows that the panel really is in the way, and that the
  // layout leaves it there until it counts as kept.
  EXPECT_FALSE(apart(at("Jukebox"), at("Left"))) << "a panel of this scene stays where the scene put it";
  // Setting the flag by hand stands in for a real change of scene; the layout treats the panel as
  // carried over from here on.
  e.findAny("Jukebox")->surviveLoads = true;
  for (auto [w, h] : {std::pair{1280.0f, 720.0f}, {800.0f, 600.0f}, {720.0f, 1280.0f}}) {
    arrange(w, h);
    const ScreenRect panel = at("Jukebox"), next = at("Next"), tune = at("Tune");
    // Bar is left out and checked by itself below, as the panel has to lie under it and not just
    // clear of it.
    for (const char* other : {"Left", "Right", "Hint", "Caption", "Clock", "Lives", "Below"})
      for (const ScreenRect& r : {panel, next, tune}) EXPECT_TRUE(apart(r, at(other))) << other << " at " << w << "x" << h;
    EXPECT_GE(panel.y, at("Bar").y + at("Bar").h) << "under the bar";
    EXPECT_LT(panel.y + panel.h, h / 3) << "in the band at the top, above the lane";
    // A button grown for a finger may reach past the panel, so staying on it is asked of desktop
    // windows only.
    if (layout.screen().minTouchPixels() > 0) continue;  // on a phone its button grows for a finger
    for (const ScreenRect& r : {next, tune})
      EXPECT_TRUE(r.x >= panel.x && r.y >= panel.y && r.x + r.w <= panel.x + panel.w + 0.5f && r.y + r.h <= panel.y + panel.h + 0.5f)
          << "its caption and button stay on it";
  }
}

TEST_F(Layout, TheBottomBandCountsTheHeldButtonsInTheBottomCorners) {
  load(kStage);
  arrange(1280, 720);
  // The band is a share of the window's height: the steering buttons are 110 high and stand 24
  // above the bottom edge, so 134 of 720, about 0.186.
  EXPECT_NEAR(layout.bottomBand(), (24 + 110) / 720.0f, 1e-4f);
  // Attack stands in a bottom corner as well but has "onClick" where the steering buttons have
  // "onDown", and that difference decides whether it counts.
  load(R"({"name": "Attack", "ui": {"kind": "button", "anchor": "bottom-right", "size": [200, 100], "text": "GO",
           "onClick": {"component": "Steer", "method": "go"}}})");
  // The band belongs to the last arrangement, so the newly loaded scene must be arranged before it
  // is read.
  arrange(1280, 720);
  EXPECT_EQ(layout.bottomBand(), 0) << "a click button does not steer over a lane";
}

TEST_F(Layout, AMovedOrHiddenElementIsArrangedAgain) {
  load(kStage);
  arrange(720, 1280);
  // Copied now, because the next arrange changes what the layout reports.
  const ScreenRect before = at("Left");
  const float band = layout.bottomBand();
  // The offset is changed directly and the window keeps its size, so the layout has to notice the
  // difference in the element itself.
  e.findAny("Left")->ui->offset.y = -300;
  arrange(720, 1280);
  // The button goes up by 276 units, and 100 pixels of that are enough to tell a real move from
  // rounding.
  EXPECT_LT(at("Left").y, before.y - 100) << "a kept arrangement would leave it where it was";
  e.findAny("Left")->setActive(false);
  // Both have to go, since either one left in its corner would still hold a band.
  e.findAny("Right")->setActive(false);
  arrange(720, 1280);
  EXPECT_LT(layout.bottomBand(), band) << "hidden steering buttons leave the lane free";
  arrange(1280, 720);
  EXPECT_EQ(at("Caption").y, layoutRect(*e.findAny("Caption")->ui, 1280, 720).y) << "a new screen is arranged anew";
}

TEST(CameraLift, TheViewRisesAboveTheBottomBandAndTheRayFollows) {
  // Built by hand with no engine or scene: at the origin, looking along z, so a point straight
  // ahead falls on the middle of the window.
  GameObject cam("Main Camera");
  cam.camera = std::make_unique<Camera>();
  const Vec3 ahead{0, 0, 10};
  Vec2 plain, raised;
  ASSERT_TRUE(worldToScreen(cam, ahead, 1280, 720, plain));
  cam.camera->lift = 0.2f;
  ASSERT_TRUE(worldToScreen(cam, ahead, 1280, 720, raised));
  // A lift of 0.2 moves the picture by a fifth of the height, 144 pixels. A larger y is higher up
  // here, the other way round from the layout's rectangles.
  EXPECT_NEAR(raised.y - plain.y, 0.2f * 720, 0.5f);
  // Camera and point are both at height 0, so the ray is level only if it takes the lift back out.
  Ray ray = screenRay(cam, raised, 1280, 720);
  EXPECT_NEAR(ray.direction.y, 0, 1e-4f) << "the ray through the raised point still meets it";
  // An upright window's view already shows more than the band below its 16:9 picture: no rise.
  ASSERT_TRUE(worldToScreen(cam, ahead, 720, 1280, raised));
  // 640 is half of 1280: the point stays in the middle although the lift is still 0.2.
  EXPECT_NEAR(raised.y, 640, 0.01f);
}

TEST(CameraLift, AnUprightLaneViewGivesUpWidthForLessHeight) {
  GameObject cam("Main Camera");
  cam.camera = std::make_unique<Camera>();
  // A point at the right edge of what the camera shows at 16:9.
  const float t = std::tan(30 * 3.14159265f / 180);
  // With a view 60 degrees high, half the height at distance 10 is about 5.77 and half the 16:9
  // width about 10.26. Nine tenths of that, about 9.24, puts the point just inside the edge.
  const Vec3 edge{10 * t * 16 / 9 * 0.9f, 0, 10};
  Vec2 p;
  ASSERT_TRUE(worldToScreen(cam, edge, 720, 1280, p));
  // Keeping the whole width puts the point at 360 + 0.9 * 360 = 684.
  EXPECT_LT(p.x, 720) << "a view without bottom buttons keeps the whole 16:9 width";
  // Any bottom band is given to the camera as its lift, so a lift above 0 is what makes this a
  // lane view.
  cam.camera->lift = 0.1f;
  // The call still succeeds though the point now falls past the window's side, so true does not
  // mean that a point is in view.
  ASSERT_TRUE(worldToScreen(cam, edge, 720, 1280, p));
  EXPECT_GT(p.x, 720) << "a lane view shows the middle of it, larger";
  // The lift is still set, which shows that it is the upright shape together with the lift that
  // cuts the width. Here the point lies at 640 + 0.9 * 640 = 1216.
  ASSERT_TRUE(worldToScreen(cam, edge, 1280, 720, p));
  EXPECT_LT(p.x, 1280) << "at 16:9 nothing changes sideways";
}

}  // namespace
}  // namespace arcade
