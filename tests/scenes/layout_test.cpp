// Every scene of the build list at the window sizes players have: no two labels or buttons overlap
// (unless one is marked to stack on the other) and none lies outside the window, and the world's own
// labels (signs and hints in the scene) keep clear of the HUD.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/game.h"
#include "platform/engine/ui_pointer.h"
#include "platform/objects/camera.h"

namespace arcade {
namespace {

struct WindowSize {
  int w, h;
  bool touch = false;  // a device with a touch screen: buttons take a finger's size
  float dpi = 0;       // the display's reported density (0: none reported)
};
constexpr WindowSize kSizes[] = {{1280, 720}, {800, 600}, {1920, 1080}, {2560, 1080}, {720, 1280},
                                 {1080, 2340}, {1080, 2400}, {1280, 720, true}};
// Touch screens: upright phones reporting no density, 160 dpi and 400 dpi, and a landscape touch screen.
constexpr WindowSize kPhones[] = {{720, 1280},       {720, 1280, false, 160},  {1080, 2340},
                                  {1080, 2400},      {1080, 2400, false, 160}, {1080, 2400, false, 400},
                                  {1080, 2340, false, 400}, {720, 1280, false, 400}, {1280, 720, true}};
// Upright windows: phones and a tall window on a desktop.
constexpr WindowSize kUpright[] = {{720, 1280}, {1080, 2340}, {1080, 2400}, {600, 1000}};

// Scenes that are being rebuilt on other branches: their findings are printed, not failed on.
// Shrink this list as they land.
const std::set<std::string> kBeingRebuilt = {};
// Scenes whose columns of buttons keep their landscape layout on a touched landscape screen, where
// some fall short of a finger's height: printed, not failed on. Every scene's buttons (a stage's
// pause button among them) take a finger's size there too, on a page that scrolls where the window
// is too short for them.
const std::set<std::string> kShortInLandscape = {};

struct Placed {
  std::string name;
  ScreenRect r;
};

bool counts(const GameObject& obj) {
  if (!obj.ui || !obj.activeInHierarchy() || obj.destroyed() || obj.ui->stacks) return false;
  switch (obj.ui->kind) {
    case UIKind::Text: return !obj.ui->text.empty();
    case UIKind::Button:
    case UIKind::Slider:
    case UIKind::InputField: return true;
    default: return false;
  }
}

bool overlap(const ScreenRect& a, const ScreenRect& b) {
  float ox = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  float oy = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return ox > 0.5f && oy > 0.5f;
}

// Whether the element lies in the window, or on the part of a page taller than the window that
// scrolls into it (the layout at its unscrolled top).
bool onScreen(const UiLayout& layout, const GameObject& obj, const ScreenRect& r, float w, float h) {
  const float bottom = layout.scrolls(obj) ? h + layout.scrollRange() : h;
  return r.x >= -0.5f && r.y >= -0.5f && r.x + r.w <= w + 0.5f && r.y + r.h <= bottom + 0.5f;
}

// Shown buttons a finger cannot hit reliably on a touch screen (smaller than kMinTouchMm either way).
void smallTargets(const Engine& e, const UiLayout& layout, std::ostream& out) {
  const float min = layout.screen().minTouchPixels();
  if (min <= 0) return;
  for (const auto& obj : e.objects()) {
    if (!counts(*obj) || obj->ui->kind != UIKind::Button) continue;
    ScreenRect r = layout.rect(*obj);
    if (std::min(r.w, r.h) < min - 0.5f)
      out << obj->name << " is " << int(r.w) << "x" << int(r.h) << " px, under " << int(min) << " px; ";
  }
}

// The options for the game's engine on a screen of this size.
EngineOptions onScreen(WindowSize size) {
  log::setEcho(false);
  registry::resetGlobals();
  EngineOptions o;
  o.sceneDir = ARCADE_SCENE_DIR;
  o.screenWidth = size.w;
  o.screenHeight = size.h;
  return o;
}

std::string problems(const std::string& scene, WindowSize size, bool targets) {
  Engine e(onScreen(size));
  if (!e.loadBuildList() || !e.loadNow(scene)) return "does not load";
  e.runFrames(3);
  const float w = float(size.w), h = float(size.h);
  UiLayout layout;
  layout.arrange(e, {w, h, touchPixelsPerMm(w, h, size.dpi, size.touch)});
  std::vector<Placed> placed;
  std::ostringstream out;
  for (const auto& obj : e.objects())
    if (counts(*obj)) {
      placed.push_back({obj->name, layout.rect(*obj)});
      if (!onScreen(layout, *obj, placed.back().r, w, h)) out << obj->name << " is off screen; ";
    }
  if (targets) {
    smallTargets(e, layout, out);
    return out.str();
  }
  // The immediate-mode panels a component draws (the demos' settings panels) lie over no label,
  // button or field either.
  for (const GuiItem& g : e.guiItems()) {
    if (g.kind != GuiItem::Box) continue;
    const ScreenRect box{g.rect.x, g.rect.y, g.rect.w, g.rect.h};
    for (const Placed& p : placed)
      if (overlap(box, p.r)) out << "the panel \"" << g.text << "\" covers " << p.name << "; ";
  }
  for (size_t i = 0; i < placed.size(); ++i) {
    const ScreenRect& r = placed[i].r;
    for (size_t j = i + 1; j < placed.size(); ++j)
      if (overlap(r, placed[j].r)) out << placed[i].name << " overlaps " << placed[j].name << "; ";
  }
  return out.str();
}

// Where a world label shows on screen: centred on its projected point, about as wide as its longest
// line at the HUD font's average letter width, then kept off the HUD as the window draws it.
bool worldLabelRect(const Engine& e, const GameObject& obj, const UiLayout& layout, float w, float h, ScreenRect& r) {
  GameObject* cam = e.mainCamera();
  Vec2 at;
  if (!cam || !worldToScreen(*cam, obj.position(), int(w), int(h), at)) return false;
  const float font = obj.ui->fontSize * layout.scale(obj);
  size_t longest = 0, lines = 1, line = 0;
  for (unsigned char c : obj.ui->text) {
    if (c == '\n') ++lines, line = 0;
    else if ((c & 0xC0) != 0x80) longest = std::max(longest, ++line);
  }
  r = {at.x - 0.29f * font * float(longest), h - at.y - 0.5f * font * float(lines), 0.58f * font * float(longest),
       font * float(lines)};
  if (r.x + r.w <= 0 || r.y + r.h <= 0 || r.x >= w || r.y >= h) return false;  // off screen
  r = layout.placeWorldLabel(r);  // where the window draws it, clear of the HUD and of the labels before it
  return true;
}

// The world's labels shown now that lie under one of the HUD's labels, buttons or panels.
std::string worldLabelsUnderHud(const std::string& scene, WindowSize size) {
  Engine e(onScreen(size));
  if (!e.loadBuildList() || !e.loadNow(scene)) return "does not load";
  const float w = float(size.w), h = float(size.h);
  UiPointers pointers;  // lays the HUD out and raises the camera's picture over the bottom buttons, as the window does
  pointers.setTouchScreen(size.touch);
  for (int i = 0; i < 3; ++i) {
    e.runFrames(1);
    pointers.route(e, w, h);
  }
  const UiLayout& layout = pointers.layout();
  std::ostringstream out;
  layout.beginWorldLabels();
  std::vector<std::pair<const GameObject*, ScreenRect>> shown;
  for (const auto& label : e.objects()) {
    if (!label->ui || label->ui->kind != UIKind::Text3D || !label->activeInHierarchy() || label->destroyed() ||
        label->ui->text.empty() || label->ui->color.a < 0.1f)
      continue;
    ScreenRect at;
    if (!worldLabelRect(e, *label, layout, w, h, at)) continue;
    // Signs that project near one another, or that all move off one board, must not print over each other.
    for (const auto& [other, r] : shown)
      if (overlap(at, r)) out << label->name << " (\"" << label->ui->text << "\") lies over " << other->name << "; ";
    shown.emplace_back(label.get(), at);
    for (const auto& hud : e.objects()) {
      if (!hud->ui || hud->ui->kind == UIKind::Text3D || !hud->activeInHierarchy() || hud->destroyed()) continue;
      const bool panel = hud->ui->kind == UIKind::Image && hud->ui->color.a > 0.1f;
      if (!counts(*hud) && !panel) continue;
      if (overlap(at, layout.rect(*hud))) out << label->name << " (\"" << label->ui->text << "\") lies under " << hud->name << "; ";
    }
  }
  return out.str();
}

std::vector<std::string> buildList() {
  std::ifstream in(std::string(ARCADE_SCENE_DIR) + "/build.json");
  return nlohmann::json::parse(in)["scenes"].get<std::vector<std::string>>();
}

std::string sizeName(WindowSize size) {
  return std::to_string(size.w) + "x" + std::to_string(size.h) + (size.touch ? "_touch" : "") +
         (size.dpi > 0 ? "_" + std::to_string(int(size.dpi)) + "dpi" : "");
}

// The labels, buttons, fields and world labels whose text is smaller on the upright window than on
// the same window turned (each as the layout of that window places it).
std::string smallerThanTurned(const std::string& scene, WindowSize size) {
  Engine e(onScreen(size));
  if (!e.loadBuildList() || !e.loadNow(scene)) return "does not load";
  e.runFrames(3);
  const float w = float(size.w), h = float(size.h);
  UiLayout upright, turned;
  upright.arrange(e, {w, h, touchPixelsPerMm(w, h, size.dpi, size.touch)});
  turned.arrange(e, {h, w, touchPixelsPerMm(h, w, size.dpi, size.touch)});
  std::ostringstream out;
  for (const auto& obj : e.objects()) {
    const bool worldLabel = obj->ui && obj->ui->kind == UIKind::Text3D && obj->activeInHierarchy() && !obj->ui->text.empty();
    if ((!counts(*obj) && !worldLabel) || obj->ui->kind == UIKind::Slider) continue;
    const float up = obj->ui->fontSize * upright.scale(*obj), across = obj->ui->fontSize * turned.scale(*obj);
    if (up < across - 0.25f) out << obj->name << " " << up << " px against " << across << " px; ";
  }
  return out.str();
}

class SceneLayout : public ::testing::TestWithParam<WindowSize> {};

TEST_P(SceneLayout, LabelsAndButtonsNeitherOverlapNorLeaveTheWindow) {
  const WindowSize size = GetParam();
  for (const std::string& scene : buildList()) {
    std::string found = problems(scene, size, false);
    if (found.empty()) continue;
    if (kBeingRebuilt.count(scene))
      std::printf("[ being rebuilt ] %s at %dx%d: %s\n", scene.c_str(), size.w, size.h, found.c_str());
    else
      ADD_FAILURE() << scene << " at " << sizeName(size) << ": " << found;
  }
}

TEST_P(SceneLayout, WorldLabelsKeepClearOfTheHud) {
  const WindowSize size = GetParam();
  for (const std::string& scene : buildList()) {
    std::string found = worldLabelsUnderHud(scene, size);
    if (found.empty()) continue;
    if (kBeingRebuilt.count(scene))
      std::printf("[ being rebuilt ] %s at %s: %s\n", scene.c_str(), sizeName(size).c_str(), found.c_str());
    else
      ADD_FAILURE() << scene << " at " << sizeName(size) << ": " << found;
  }
}

// The kicking boss's head, the top of its head and its boots, as the window draws them, lie under
// none of the HUD's labels, buttons or panels: a player sees the kick coming at every size.
TEST_P(SceneLayout, TheKickingBossStaysClearOfTheHud) {
  const WindowSize size = GetParam();
  const float w = float(size.w), h = float(size.h);
  Engine e(onScreen(size));
  ASSERT_TRUE(e.loadBuildList() && e.loadNow("stage5"));
  UiPointers pointers;
  pointers.setTouchScreen(size.touch);
  for (int i = 0; i < 3; ++i) {
    e.runFrames(1);
    pointers.route(e, w, h);
  }
  GameObject* cam = e.mainCamera();
  ASSERT_TRUE(cam);
  struct Part {
    const char* name;
    Vec3 lift;  // from the part's centre to the point that must show
  };
  for (const Part& part : {Part{"BossHead", {0, 0, 0}}, Part{"BossHead", {0, 0.45f, 0}}, Part{"BossLegLBoot", {0, 0, 0}},
                           Part{"BossLegRBoot", {0, 0, 0}}, Part{"BossLabel", {0, 0, 0}}}) {
    GameObject* obj = e.findAny(part.name);
    ASSERT_TRUE(obj) << part.name;
    Vec2 at;
    ASSERT_TRUE(worldToScreen(*cam, obj->position() + part.lift, size.w, size.h, at)) << part.name << " at " << sizeName(size);
    const float x = at.x, y = h - at.y;
    EXPECT_TRUE(x >= 0 && x <= w && y >= 0 && y <= h) << part.name << " is off screen at " << sizeName(size);
    for (const auto& hud : e.objects()) {
      if (!hud->ui || hud->ui->kind == UIKind::Text3D || !hud->activeInHierarchy() || hud->destroyed()) continue;
      const bool panel = hud->ui->kind == UIKind::Image && hud->ui->color.a > 0.1f;
      if ((!counts(*hud) && !panel) || hud->ui->stretch) continue;
      EXPECT_FALSE(pointers.layout().rect(*hud).contains(x, y)) << part.name << " lies under " << hud->name << " at " << sizeName(size);
    }
    // Under the top bar too: its rectangle spans the window.
    for (const auto& bar : e.objects()) {
      if (bar->ui && bar->ui->stretch && bar->activeInHierarchy() && bar->ui->anchor == Anchor::Top) {
        EXPECT_FALSE(pointers.layout().rect(*bar).contains(x, y)) << part.name << " lies under the top bar at " << sizeName(size);
      }
    }
  }
}

// On a phone every button a scene shows is at least kMinTouchMm wide and tall, and lies in the
// window or on the part of its page that scrolls into it.
class PhoneTargets : public ::testing::TestWithParam<WindowSize> {};

TEST_P(PhoneTargets, ButtonsTakeAFinger) {
  const WindowSize size = GetParam();
  ASSERT_GT(touchPixelsPerMm(float(size.w), float(size.h), size.dpi, size.touch), 0) << "a phone takes a finger's size";
  for (const std::string& scene : buildList()) {
    std::string found = problems(scene, size, true);
    if (found.empty()) continue;
    if (kBeingRebuilt.count(scene) || (size.w > size.h && kShortInLandscape.count(scene)))
      std::printf("[ small targets ] %s at %s: %s\n", scene.c_str(), sizeName(size).c_str(), found.c_str());
    else
      ADD_FAILURE() << scene << " at " << sizeName(size) << ": " << found;
  }
}

// Where a screen scrolls on a phone, Tab walks the focus over every button it shows, and each one it
// rests on lies whole in the band the page scrolls in.
TEST_P(PhoneTargets, TheFocusBringsEveryButtonOfAScrollingScreenIntoView) {
  const WindowSize size = GetParam();
  const float w = float(size.w), h = float(size.h);
  int scrolling = 0;
  for (const std::string& scene : buildList()) {
    Engine e(onScreen(size));
    if (size.dpi > 0) e.settings().set("display_dpi", std::to_string(int(size.dpi)));
    ASSERT_TRUE(e.loadBuildList() && e.loadNow(scene)) << scene;
    UiPointers pointers;
    pointers.setTouchScreen(size.touch);
    auto frame = [&] {
      e.runFrames(1);
      pointers.route(e, w, h);
    };
    for (int i = 0; i < 3; ++i) frame();
    if (pointers.layout().scrollRange() <= 0) continue;
    ++scrolling;
    const size_t targets = pointers.focus().targets().size();
    const size_t buttons = size_t(std::count_if(pointers.focus().targets().begin(), pointers.focus().targets().end(),
                                                [](const UiFocus::Target& t) { return t.object.get() != nullptr; }));
    std::set<const GameObject*> seen;
    for (size_t i = 0; i <= targets; ++i) {
      e.input().push(InputEvent::keyDown(Key::Tab));
      frame();
      e.input().push(InputEvent::keyUp(Key::Tab));
      frame();
      const UiFocus::Target* t = pointers.focus().focused();
      if (!t || !t->object.get()) continue;
      const GameObject& obj = *t->object.get();
      seen.insert(&obj);
      const ScreenRect r = pointers.layout().rect(obj), band = pointers.layout().band();
      if (pointers.layout().scrolls(obj)) {
        EXPECT_TRUE(r.y >= band.y - 0.5f && r.y + r.h <= band.y + band.h + 0.5f)
            << obj.name << " on " << scene << " at " << sizeName(size) << " is focused out of view";
      }
    }
    EXPECT_EQ(seen.size(), buttons) << scene << " at " << sizeName(size) << ": Tab reaches every button";
  }
  // The dense phone and the landscape touch screen have screens that scroll.
  if ((size.dpi >= 400 && size.w == 720) || size.touch) {
    EXPECT_GT(scrolling, 0);
  }
}

// On an upright window the text of every screen is at least as large as on the window turned: a
// phone held upright reads as well as held across.
class UprightText : public ::testing::TestWithParam<WindowSize> {};

TEST_P(UprightText, ReadsAtLeastAsLargeAsTheWindowTurned) {
  const WindowSize size = GetParam();
  for (const std::string& scene : buildList()) {
    std::string found = smallerThanTurned(scene, size);
    if (found.empty()) continue;
    if (kBeingRebuilt.count(scene))
      std::printf("[ being rebuilt ] %s at %s: %s\n", scene.c_str(), sizeName(size).c_str(), found.c_str());
    else
      ADD_FAILURE() << scene << " at " << sizeName(size) << ": " << found;
  }
}

// The options overlay, opened over the menu, a paused stage and the service screen, on both its pages:
// its own labels and buttons keep to the same rules (and on a phone its buttons take a finger).
TEST_P(SceneLayout, TheOptionsOverlayKeepsTheRules) {
  const WindowSize size = GetParam();
  const float w = float(size.w), h = float(size.h);
  for (const char* scene : {"menu", "stage1", "service"}) {
    for (int page = 0; page < 2; ++page) {
      Engine e(onScreen(size));
      ASSERT_TRUE(e.loadBuildList() && e.loadNow(scene));
      e.runFrames(3);
      GameObject* holder = e.findAny("Options");
      ASSERT_TRUE(holder && holder->getByClass("optionsscreen")) << scene;
      ASSERT_TRUE(e.callMethod(*holder->getByClass("optionsscreen"), "open", std::nullopt));
      ASSERT_TRUE(e.callMethod(*holder->getByClass("optionsscreen"), "page", page));
      e.runFrames(2);
      const GameObject* overlay = shownModal(e);
      ASSERT_TRUE(overlay) << scene;
      UiLayout layout;
      layout.arrange(e, {w, h, touchPixelsPerMm(w, h, 0, size.touch)});
      std::vector<Placed> placed;
      std::ostringstream out;
      const float min = size.h > size.w ? layout.screen().minTouchPixels() : 0;
      for (const auto& obj : e.objects()) {
        if (!counts(*obj) || !underModal(*obj, overlay)) continue;
        placed.push_back({obj->name, layout.rect(*obj)});
        const ScreenRect& r = placed.back().r;
        if (!onScreen(layout, *obj, r, w, h)) out << obj->name << " is off screen; ";
        if (obj->ui->kind == UIKind::Button && std::min(r.w, r.h) < min - 0.5f)
          out << obj->name << " is " << int(r.w) << "x" << int(r.h) << " px, under " << int(min) << " px; ";
      }
      EXPECT_GT(placed.size(), 10u) << scene;
      for (size_t i = 0; i < placed.size(); ++i) {
        const ScreenRect& r = placed[i].r;
        for (size_t j = i + 1; j < placed.size(); ++j)
          if (overlap(r, placed[j].r)) out << placed[i].name << " overlaps " << placed[j].name << "; ";
      }
      EXPECT_EQ(out.str(), "") << scene << " options page " << page << " at " << sizeName(size);
    }
  }
}

// The panels a stage opens over play, the continue countdown and the pause panel, are laid out
// as cleanly as the stage itself: nothing overlaps or leaves the window, and on a phone their
// buttons take a finger. (Over the stage's own steering buttons and hints they lie on purpose;
// those are left out: only the panel's own elements and what stays shown above it count.)
TEST_P(SceneLayout, TheContinueAndPausePanelsAreLaidOutCleanly) {
  const WindowSize size = GetParam();
  for (const char* panel : {"go", "PausePanel"}) {
    Engine e(onScreen(size));
    ASSERT_TRUE(e.loadBuildList() && e.loadNow("stage1"));
    e.runFrames(3);
    GameObject* root = e.findAny(panel);
    ASSERT_TRUE(root) << panel;
    root->setActive(true);
    const float w = float(size.w), h = float(size.h);
    UiLayout layout;
    layout.arrange(e, {w, h, touchPixelsPerMm(w, h, size.dpi, size.touch)});
    std::vector<Placed> inside;
    for (const auto& obj : e.objects()) {
      if (!counts(*obj)) continue;
      bool under = false;
      for (const GameObject* p = obj.get(); p && !under; p = p->parent()) under = p == root;
      if (under) inside.push_back({obj->name, layout.rect(*obj)});
    }
    ASSERT_FALSE(inside.empty()) << panel;
    const ScreenRect back = layout.rect(*root);
    const float finger = layout.screen().minTouchPixels();
    for (size_t i = 0; i < inside.size(); ++i) {
      const ScreenRect& r = inside[i].r;
      EXPECT_TRUE(r.x >= back.x - 0.5f && r.y >= back.y - 0.5f && r.x + r.w <= back.x + back.w + 0.5f && r.y + r.h <= back.y + back.h + 0.5f)
          << inside[i].name << " leaves the " << panel << " panel at " << sizeName(size);
      for (size_t j = i + 1; j < inside.size(); ++j) {
        EXPECT_FALSE(overlap(r, inside[j].r)) << inside[i].name << " overlaps " << inside[j].name << " at " << sizeName(size);
      }
      const GameObject* obj = e.findAny(inside[i].name);
      if (finger > 0 && size.h > size.w && obj->ui->kind == UIKind::Button) {
        EXPECT_GE(std::min(r.w, r.h), finger - 0.5f) << inside[i].name << " takes no finger at " << sizeName(size);
      }
    }
    EXPECT_TRUE(back.x >= -0.5f && back.y >= -0.5f && back.x + back.w <= w + 0.5f && back.y + back.h <= h + 0.5f)
        << panel << " leaves the window at " << sizeName(size);
  }
}

// The jukebox stays shown on the stages after the menu: there it keeps off the stage's buttons and
// labels, and stays inside the window.
TEST_P(SceneLayout, TheJukeboxKeptFromTheMenuKeepsOffAStagesControls) {
  const WindowSize size = GetParam();
  const float w = float(size.w), h = float(size.h);
  for (const char* stage : {"stage1", "stage4", "stage6"}) {
    Engine e(onScreen(size));
    ASSERT_TRUE(e.loadBuildList() && e.loadNow("menu"));
    e.runFrames(3);
    ASSERT_TRUE(e.loadNow(stage));
    e.runFrames(3);
    GameObject* panel = e.findAny("JukeboxPanel");
    ASSERT_TRUE(panel && panel->activeInHierarchy()) << "the jukebox goes on showing on " << stage;
    UiLayout layout;
    layout.arrange(e, {w, h, touchPixelsPerMm(w, h, 0, size.touch)});
    const ScreenRect p = layout.rect(*panel);
    EXPECT_TRUE(p.x >= -0.5f && p.y >= -0.5f && p.x + p.w <= w + 0.5f && p.y + p.h <= h + 0.5f) << stage;
    for (const auto& obj : e.objects()) {
      if (!counts(*obj) || obj->name.rfind("Jukebox", 0) == 0 || obj->name == "NextTrackButton") continue;
      EXPECT_FALSE(overlap(p, layout.rect(*obj))) << "the jukebox covers " << obj->name << " on " << stage << " at " << sizeName(size);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, SceneLayout, ::testing::ValuesIn(kSizes),
                         [](const auto& info) { return sizeName(info.param); });
INSTANTIATE_TEST_SUITE_P(Phones, PhoneTargets, ::testing::ValuesIn(kPhones),
                         [](const auto& info) { return sizeName(info.param); });
INSTANTIATE_TEST_SUITE_P(Upright, UprightText, ::testing::ValuesIn(kUpright),
                         [](const auto& info) { return sizeName(info.param); });

}  // namespace
}  // namespace arcade
