// The options overlay: its elements are made when it opens (and again when the window changes shape),
// laid out on the 1280-wide canvas every screen of the game uses, in finger-sized rows in an upright
// window; their texts follow the settings every frame.
#include "core/menus/optionsscreen.h"

#include <algorithm>

#include "core/cabinet/CabinetSettings.h"
#include "core/controls/controlshint.h"
#include "core/controls/controls.h"

namespace arcade {

namespace {

// Set by open() and compared in close() and onDestroy() before the keys are given back, so an
// overlay that is not the one showing cannot release the keys another one holds.
Ref<optionsscreen> g_open;  // the overlay showing now

constexpr Color kPanel{0.02f, 0.03f, 0.07f, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kDim{0.78f, 0.82f, 0.9f, 1};
constexpr Color kGold{1, 0.85f, 0.3f, 1};
constexpr Color kChosenTab{0.2f, 0.32f, 0.6f, 1};
constexpr float kCanvasHalf = 640;  // the middle of the 1280-wide canvas

const char* const kTouchModes[] = {"auto", "on", "off"};

// Words for the caption only. A stored value that is neither "on" nor "off" reads like "auto".
std::string touchShown(const std::string& mode) {
  if (mode == "on") return "always";
  if (mode == "off") return "never";
  return "as the device says";
}

}  // namespace

// Checked in pickKey() and restoreKeys() as well as when build() sets the buttons, so a call by
// method name is refused too, not just a press.
bool optionsscreen::keysChangeHere() const { return service || !CabinetSettings::quitHidden(); }

// The clamp covers what the settings file may hold: a stored 250 reads as 100, so steps and
// sliders start inside their range.
int optionsscreen::percent(const std::string& key, int def) const { return std::clamp(settings().getInt(key, def), 0, 100); }

// The value is set in memory before the save, so a failed save leaves the change in force and only
// reports the reason in the log and on the message line. With an empty settings path nothing is
// written and nothing reported.
void optionsscreen::apply(const std::string& key, const std::string& value) {
  settings().set(key, value);
  if (std::string why; !settings().path().empty() && !settings().save(why)) {
    log::warn("settings: " + why);
    message_ = "Not saved: " + why;
  }
}

void optionsscreen::open() {
  // root_ doubles as the "showing" flag: a second open() leaves a waiting key pick and the message
  // alone.
  if (root_) return;
  g_open = this;
  picking_ = -1;
  message_.clear();
  // The screen beneath stands still under the overlay; a coin still counts.
  withholdKeys(true, {Key::C});
  // Comes after the resets because build() ends in refresh(), which shows picking_ and message_.
  // page_ is not reset, so the overlay reopens on the page it was left on.
  build();
}

void optionsscreen::close() {
  picking_ = -1;
  // The elements are parented to the panel, so only the panel is destroyed here and the two lists
  // are just emptied.
  if (GameObject* root = root_.get()) destroyNow(root);
  root_ = nullptr;
  made_.clear();
  texts_.clear();
  if (g_open.get() == this) {
    g_open = nullptr;
    withholdKeys(false);
  }
}

// Covers the component going away while the overlay is still open, for example with its scene;
// otherwise the keys would stay withheld with no overlay left to return them.
void optionsscreen::onDestroy() {
  if (g_open.get() == this) {
    g_open = nullptr;
    withholdKeys(false);
  }
}

// While the overlay is closed this only stores the page, which the next open() then builds.
// Numbers outside 0 and 1 go to the nearer page.
void optionsscreen::page(int which) {
  picking_ = -1;
  message_.clear();
  page_ = std::clamp(which, 0, 1);
  if (root_) build();
}

// The buttons pass -1 or 1. From 95 a step up asks for 105, which musicSet() cuts to 100.
void optionsscreen::musicStep(int by) { musicSet(percent("volume.music", 100) + by * 10); }
void optionsscreen::effectsStep(int by) { effectsSet(percent("volume.effects", 100) + by * 10); }

void optionsscreen::musicSet(int value) {
  // Using another control gives up a waiting key pick; the other handlers do the same.
  picking_ = -1;
  value = std::clamp(value, 0, 100);
  // The first argument picks the channel: true for music, false for effects. The volume is a
  // fraction, so 70 becomes 0.7.
  setChannelVolume(true, float(value) / 100);
  apply("volume.music", std::to_string(value));
}

void optionsscreen::effectsSet(int value) {
  picking_ = -1;
  value = std::clamp(value, 0, 100);
  setChannelVolume(false, float(value) / 100);
  apply("volume.effects", std::to_string(value));
}

void optionsscreen::fullScreen() {
  picking_ = -1;
  // A missing setting counts as false, so the first press writes "true". Only the stored value
  // changes here; the caption follows in refresh().
  apply("fullscreen", settings().getBool("fullscreen", false) ? "false" : "true");
}

void optionsscreen::reducedMotion() {
  picking_ = -1;
  apply("reduced_motion", settings().getBool("reduced_motion", false) ? "false" : "true");
}

void optionsscreen::touchButtons() {
  picking_ = -1;
  const std::string now = settings().get("touch_layout", "auto");
  size_t i = 0;
  while (i < std::size(kTouchModes) && now != kTouchModes[i]) ++i;
  // Goes auto, on, off and round again. An unknown stored value leaves i at 3, and (3 + 1) % 3
  // gives 1, so it moves to "on" just as "auto" does.
  apply("touch_layout", kTouchModes[(i + 1) % std::size(kTouchModes)]);
}

void optionsscreen::touchOpacity(int by) {
  picking_ = -1;
  const PercentSetting& o = kTouchButtonOpacity;
  // The limits come from the setting itself, not from 0 and 100 as with the volumes.
  apply(o.key, std::to_string(std::clamp(o.read(settings()) + by * 10, o.low, o.high)));
}

void optionsscreen::touchSize(int by) {
  picking_ = -1;
  const PercentSetting& z = kTouchButtonSize;
  apply(z.key, std::to_string(std::clamp(z.read(settings()) + by * 10, z.low, z.high)));
}

void optionsscreen::pickKey(int action) {
  // The action arrives as a plain number from a button, so its range is checked before it indexes
  // the bindings. A refused call leaves an earlier pick waiting.
  if (!keysChangeHere() || action < 0 || action >= keyBindings().count()) return;
  picking_ = action;
  const KeyBindings& map = keyBindings();
  message_ = std::string("Press the new key for ") + map.action(action).label + " (Esc keeps " + keyName(map.key(action)) + ")";
}

void optionsscreen::restoreKeys() {
  picking_ = -1;
  if (!keysChangeHere()) return;
  controls::restoreDefaults();
  if (controlshint* hints = findComponent<controlshint>()) hints->refresh();
  message_ = "Every action is back on its first key";
}

void optionsscreen::update() {
  if (!root_) return;
  // Row sizes and the vertical offset are worked out from the window size, so a resize needs a
  // full rebuild. A waiting pick survives it, as picking_ and message_ are not touched by build().
  if (input().screenWidth() != builtW_ || input().screenHeight() != builtH_) build();
  if (picking_ >= 0) {
    for (int k = 0; k < int(Key::Count); ++k) {
      // The keys are withheld from the screen beneath since open(), so the pick reads them through
      // ownKeyDown. If several go down in one frame, the first in Key order counts.
      if (!ownKeyDown(Key(k))) continue;
      const KeyBindings& map = keyBindings();
      const std::string label = map.action(picking_).label;
      // Tested before rebind(), so Escape cancels and cannot be given to an action here.
      if (Key(k) == Key::Escape) {
        message_ = label + " stays on " + keyName(map.key(picking_));
      } else if (std::string why; controls::rebind(controls::Action(picking_), Key(k), why)) {
        message_ = label + " is now on " + keyName(Key(k));
        if (controlshint* hints = findComponent<controlshint>()) hints->refresh();
      } else {
        message_ = why + ": " + label + " stays on " + keyName(map.key(picking_));
      }
      // One key press ends the pick whatever came of it; after a refused key the player has to
      // press the action's button again.
      picking_ = -1;
      break;
    }
  }
  refresh();
}

UIElement optionsscreen::button(const std::string& method, int arg, bool hasArg) const {
  UIElement ui;
  ui.kind = UIKind::Button;
  // The click is bound by names, so a method passed here must also be registered under the same
  // name in ARCADE_COMPONENT below.
  ui.onClick = {gameObject()->name, "optionsscreen", method, hasArg, arg};
  return ui;
}

GameObject* optionsscreen::add(const std::string& name, UIElement ui, float x, float y, float w, float h) {
  GameObject* obj = createObject(name);
  ui.anchor = Anchor::Top;
  // x is a left edge on the 1280-wide canvas, turned into the distance of the element's centre
  // from the middle: x 40 and width 380 give 40 + 190 - 640 = -410. y only gains the page's
  // offset.
  ui.offset = {x + w / 2 - kCanvasHalf, top_ + y};
  ui.size = {w, h};
  obj->ui = std::make_unique<UIElement>(std::move(ui));
  obj->setParent(root_.get(), false);
  made_.push_back(obj);
  return obj;
}

// Makes the whole overlay anew for the current page and window. It serves open(), page() and a
// resize, so it first destroys the panel of an earlier build.
void optionsscreen::build() {
  if (GameObject* old = root_.get()) destroyNow(old);
  made_.clear();
  texts_.clear();
  const float sw = float(input().screenWidth()), sh = float(input().screenHeight()), s = uiScaleNow();
  builtW_ = input().screenWidth();
  builtH_ = input().screenHeight();
  tall_ = sh > sw;
  // The window's height in canvas units: 1080 pixels at a scale of 1.5 give 720. A scale of 0
  // falls back to 720 instead of dividing by it.
  const float canvasH = s > 0 ? sh / s : 720;

  const float rowH = tall_ ? 170 : 60, pitch = tall_ ? 186 : 70, font = tall_ ? 48 : 26, small = tall_ ? 32 : 17;
  const float titleY = tall_ ? 40 : 14, titleH = tall_ ? 100 : 52, tabsY = tall_ ? 160 : 80;
  const float y0 = tabsY + rowH + (tall_ ? 30 : 24);
  // Rounds up so that no action is left over: 10 actions in 3 columns need (10 + 2) / 3 = 4 rows.
  const int keyColumns = tall_ ? 2 : 3, perColumn = (keyBindings().count() + keyColumns - 1) / keyColumns;
  const float keysEnd = y0 + float(perColumn) * pitch + (tall_ ? 100 : 50) + rowH;
  // The taller of the two pages counts, so the title and tabs stay put when the page changes. In a
  // wide window the first page needs 164 + 490 + 40 = 694.
  const float contentH = std::max(y0 + 7 * pitch + (tall_ ? 90 : 40), keysEnd);
  // A height of 694 on a 720 canvas starts 13 down; content taller than the canvas starts at the
  // top edge.
  top_ = std::max(0.0f, (canvasH - contentH) / 2);

  GameObject* panel = createObject("OptionsPanel");
  UIElement back;
  back.kind = UIKind::Image;
  back.anchor = Anchor::Center;
  back.size = {8000, 8000};
  back.color = back.background = kPanel;
  back.modal = true;
  panel->ui = std::make_unique<UIElement>(back);
  panel->setParent(gameObject(), false);
  // Must be set before the first add(), which parents each element to root_.
  root_ = panel;

  // A role enters the element in texts_, where refresh() looks after it. Without one, the text set
  // here stays as it is.
  auto text = [&](const std::string& name, const std::string& role, float x, float y, float w, float h, float size, Color c) {
    UIElement ui;
    ui.kind = UIKind::Text;
    ui.fontSize = size;
    ui.color = c;
    GameObject* obj = add(name, ui, x, y, w, h);
    if (!role.empty()) texts_.push_back({obj, role});
    return obj;
  };
  auto press = [&](const std::string& name, const std::string& role, const std::string& method, int arg, bool hasArg,
                   float x, float y, float w, float h, const std::string& caption = "") {
    UIElement ui = button(method, arg, hasArg);
    ui.fontSize = font;
    ui.text = caption;
    GameObject* obj = add(name, ui, x, y, w, h);
    if (!role.empty()) texts_.push_back({obj, role});
    return obj;
  };

  text("OptionsTitle", "", 0, titleY, 1280, titleH, tall_ ? 68 : 38, kGold)->ui->text = "OPTIONS";
  press("OptionsTabSound", "tab0", "page", 0, true, 40, tabsY, 380, rowH, "Sound and screen");
  press("OptionsTabKeys", "tab1", "page", 1, true, 450, tabsY, 380, rowH, "Keys");
  press("OptionsBack", "", "close", 0, false, 860, tabsY, 380, rowH, "Back")->ui->back = true;

  const float stepW = tall_ ? 170 : 90;
  // A label, "-", the value (a slider the pointer drags, or its figure) and "+".
  auto stepper = [&](const std::string& name, const std::string& label, const std::string& method, int row,
                     const std::string& sliderMethod) {
    // In a wide window "-" spans 450 to 540, the value 560 to 1110 and "+" 1150 to 1240.
    const float y = y0 + float(row) * pitch;
    text("Options" + name, "", 40, y, 380, rowH, font, kWhite)->ui->text = label;
    press("Options" + name + "Down", "", method, -1, true, 450, y, stepW, rowH, "-");
    press("Options" + name + "Up", "", method, 1, true, 1240 - stepW, y, stepW, rowH, "+");
    if (sliderMethod.empty()) {
      text("Options" + name + "Value", name, 470 + stepW, y, 770 - 2 * stepW - 40, rowH, font, kWhite);
      return;
    }
    UIElement ui;
    ui.kind = UIKind::Slider;
    ui.minValue = 0;
    ui.maxValue = 100;
    ui.fontSize = font;
    ui.onChange = {gameObject()->name, "optionsscreen", sliderMethod, false, 0};
    // The "Slider" role lets refresh() set the knob from the stored percent, so it also moves when
    // "-" or "+" is pressed.
    texts_.push_back({add("Options" + name + "Slider", ui, 470 + stepW, y, 770 - 2 * stepW - 40, rowH), name + "Slider"});
  };

  if (page_ == 0) {
    stepper("Music", "Music", "musicStep", 0, "musicSet");
    stepper("Effects", "Effects", "effectsStep", 1, "effectsSet");
    press("OptionsScreen", "screen", "fullScreen", 0, false, 40, y0 + 2 * pitch, 1200, rowH);
    press("OptionsMotion", "motion", "reducedMotion", 0, false, 40, y0 + 3 * pitch, 1200, rowH);
    press("OptionsTouch", "touch", "touchButtons", 0, false, 40, y0 + 4 * pitch, 1200, rowH);
    stepper("TouchSize", "Touch button size", "touchSize", 5, "");
    stepper("TouchOpacity", "Touch button opacity", "touchOpacity", 6, "");
    text("OptionsMessage", "message", 40, y0 + 7 * pitch, 1200, tall_ ? 90 : 40, small, kGold);
  } else {
    const KeyBindings& map = keyBindings();
    const float colW = tall_ ? 590 : 400, gap = tall_ ? 20 : 10, keyW = tall_ ? 190 : 140;
    for (int i = 0; i < map.count(); ++i) {
      // Columns fill downwards: with 4 rows per column, action 5 lands in column 1, row 1.
      const float x = 40 + float(i / perColumn) * (colW + gap), y = y0 + float(i % perColumn) * pitch;
      const std::string name = map.action(i).name;
      text("OptionsKeyLabel_" + name, "", x, y, colW - keyW - 10, rowH * 0.56f, font * 0.92f, kWhite)->ui->text = map.action(i).label;
      text("OptionsKeyMeaning_" + name, "", x, y + rowH * 0.56f, colW - keyW - 10, rowH * 0.44f, small, kDim)->ui->text =
          map.action(i).meaning;
      GameObject* key = press("OptionsKey_" + name, "key:" + std::to_string(i), "pickKey", i, true, x + colW - keyW, y, keyW, rowH);
      key->ui->interactable = keysChangeHere();
    }
    const float messageY = y0 + float(perColumn) * pitch;
    text("OptionsMessage", "message", 40, messageY, 1200, tall_ ? 90 : 40, small, kGold);
    press("OptionsRestore", "", "restoreKeys", 0, false, 40, messageY + (tall_ ? 100 : 50), 600, rowH, "Restore defaults")
        ->ui->interactable = keysChangeHere();
  }
  // Fills the texts that have a role, which were created empty.
  refresh();
}

void optionsscreen::refresh() {
  const KeyBindings& map = keyBindings();
  const int music = percent("volume.music", 100), effects = percent("volume.effects", 100);
  for (auto& [ref, role] : texts_) {
    GameObject* obj = ref.get();
    if (!obj || !obj->ui) continue;
    UIElement& ui = *obj->ui;
    if (role == "MusicSlider") ui.value = float(music);
    else if (role == "EffectsSlider") ui.value = float(effects);
    else if (role == "tab0" || role == "tab1") {
      const bool chosen = role == (page_ == 0 ? "tab0" : "tab1");
      ui.color = chosen ? kGold : kWhite;
      ui.background = chosen ? kChosenTab : Color{0, 0, 0, 0};
      // Tabs only change colour; their captions were set in build().
      continue;
    }
    std::string t;
    if (role == "screen") t = settings().getBool("fullscreen", false) ? "Full screen (press for a window)" : "In a window (press for full screen)";
    else if (role == "motion")
      t = settings().getBool("reduced_motion", false) ? "Reduced motion: on (no shaking, no flashes)" : "Reduced motion: off";
    else if (role == "touch") t = "Touch buttons: " + touchShown(settings().get("touch_layout", "auto"));
    else if (role == "TouchSize") t = std::to_string(kTouchButtonSize.read(settings())) + "%";
    else if (role == "TouchOpacity") t = std::to_string(kTouchButtonOpacity.read(settings())) + "%";
    else if (role == "message") t = !message_.empty() ? message_ : page_ == 1 && !keysChangeHere() ? "On this cabinet the keys change on the service screen" : "";
    else if (role.starts_with("key:")) {
      // Skips the four characters of "key:", so "key:7" gives action 7; build() writes these roles
      // from the loop index.
      const int i = std::stoi(role.substr(4));
      t = i == picking_ ? "Press a key" : keyName(map.key(i));
    } else {
      continue;
    }
    if (ui.text != t) ui.text = t;
  }
}

ARCADE_COMPONENT(optionsscreen) {
  c.field("service", &optionsscreen::service);
  c.method("open", &optionsscreen::open);
  c.method("close", &optionsscreen::close);
  c.method("page", &optionsscreen::page);
  c.method("musicStep", &optionsscreen::musicStep);
  c.method("musicSet", &optionsscreen::musicSet);
  c.method("effectsStep", &optionsscreen::effectsStep);
  c.method("effectsSet", &optionsscreen::effectsSet);
  c.method("fullScreen", &optionsscreen::fullScreen);
  c.method("reducedMotion", &optionsscreen::reducedMotion);
  c.method("touchButtons", &optionsscreen::touchButtons);
  c.method("touchSize", &optionsscreen::touchSize);
  c.method("touchOpacity", &optionsscreen::touchOpacity);
  c.method("pickKey", &optionsscreen::pickKey);
  c.method("restoreKeys", &optionsscreen::restoreKeys);
}

}  // namespace arcade
