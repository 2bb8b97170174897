// On-screen buttons and sliders: presses from scripts, the window and tests, and the calls they make.
#include "platform/engine/engine.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"
#include "platform/objects/registry.h"

namespace arcade {

// Runs the calls a scene's buttons and sliders name, and holds immediate-mode GUI input until code
// asks for it. Scene input goes through call(), which finds the target object and component and
// invokes the method at once. GUI presses and slider moves are instead queued in the Next lists,
// while the queries read separate lists and erase what they match, so one input answers one query.
bool Engine::press(GameObject* button, std::optional<int> arg) {
  if (!button || !button->ui || !button->activeInHierarchy_ || !button->ui->interactable) return false;
  UIElement& ui = *button->ui;
  if (!ui.onDown.empty()) {
    // Set before the call, so the handler already sees the button as held; release() does nothing
    // without it.
    ui.held = true;
    return call(ui.onDown, button, arg);
  }
  if (ui.onClick.empty()) return false;
  return call(ui.onClick, button, arg);
}

bool Engine::release(GameObject* button) {
  // Interactable is not checked here, so a button disabled while held still gets its onUp.
  if (!button || !button->ui || !button->ui->held) return false;
  button->ui->held = false;
  return button->ui->onUp.empty() || call(button->ui->onUp, button, std::nullopt);
}

bool Engine::pressGui(const std::string& label) {
  guiPressesNext_.push_back(label);
  return true;
}

void Engine::pressGuiAt(const std::string& label, const GuiRect& rect) { guiPressesAtNext_.push_back({label, rect}); }

bool Engine::guiPressed(const std::string& label) {
  auto it = std::find(guiPresses_.begin(), guiPresses_.end(), label);
  if (it == guiPresses_.end()) return false;
  guiPresses_.erase(it);
  return true;
}

bool Engine::guiPressed(const std::string& label, const GuiRect& rect) {
  auto at = std::find_if(guiPressesAt_.begin(), guiPressesAt_.end(),
                         [&](const auto& p) { return p.first == label && p.second == rect; });
  if (at != guiPressesAt_.end()) {
    guiPressesAt_.erase(at);
    return true;
  }
  // A press queued by label alone matches whatever the rectangle, so among buttons sharing a label
  // the first to ask takes it.
  return guiPressed(label);
}

void Engine::moveGuiSlider(const GuiRect& rect, float value) {
  for (auto& [r, v] : guiSliderMovesNext_)
    if (r == rect) { v = value; return; }  // the last position of a drag counts
  guiSliderMovesNext_.push_back({rect, value});
}

bool Engine::guiSliderMoved(const GuiRect& rect, float& value) {
  auto it = std::find_if(guiSliderMoves_.begin(), guiSliderMoves_.end(), [&](const auto& m) { return m.first == rect; });
  if (it == guiSliderMoves_.end()) return false;
  value = it->second;
  guiSliderMoves_.erase(it);
  return true;
}

bool Engine::uiRect(GameObject* element, GuiRect& out) {
  if (!element) return false;
  for (const MeasuredUi& m : measuredUi_)
    if (m.element.get() == element) {
      // out stays untouched until a measurement is known.
      if (m.known) out = m.rect;
      return m.known;
    }
  // The first query only registers the element for measuring and reports false.
  measuredUi_.push_back({element, {}, false});
  return false;
}

void Engine::setSlider(GameObject* slider, float value) {
  if (!slider || !slider->ui) return;
  UIElement& ui = *slider->ui;
  ui.value = std::clamp(value, ui.minValue, ui.maxValue);
  // The handler gets a rounded integer while ui.value keeps its fraction: 2.5 stays stored but 3
  // is passed.
  if (!ui.onChange.empty()) call(ui.onChange, slider, int(std::lround(ui.value)));
}

bool Engine::call(const UICall& c, GameObject* self, std::optional<int> arg) {
  GameObject* target = c.object.empty() ? self : findAny(c.object);
  if (!target) {
    log::warn("button target \"" + c.object + "\" is not in the scene");
    return false;
  }
  Component* comp = target->getByClass(c.component);
  if (!comp) {
    log::warn("object \"" + target->name + "\" has no " + c.component);
    return false;
  }
  // The caller's argument wins: with 7 stored, press(button, 3) passes 3.
  if (!arg && c.hasArg) arg = c.arg;
  return callMethod(*comp, c.method, arg);
}

}  // namespace arcade
