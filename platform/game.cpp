// The flat API's calls that are not inline: the running engine behind the helpers the parts declare
// for game code.
#include "platform/game.h"

#include <algorithm>

namespace arcade {

// Immediate-mode panels: items for the window to draw this frame, buttons pressed from the queue.
namespace gui {
namespace {
void add(GuiItem::Kind kind, GuiRect r, const std::string& text, float v = 0, float lo = 0, float hi = 1) {
  if (Engine* e = Engine::current()) e->guiItems().push_back({kind, r, text, v, lo, hi});
}
}  // namespace

void box(GuiRect r, const std::string& text) { add(GuiItem::Box, r, text); }
void label(GuiRect r, const std::string& text) { add(GuiItem::Label, r, text); }
bool button(GuiRect r, const std::string& text) {
  add(GuiItem::Button, r, text);
  Engine* e = Engine::current();
  return e && e->guiPressed(text, r);
}
float slider(GuiRect r, float value, float lo, float hi) {
  if (Engine* e = Engine::current()) e->guiSliderMoved(r, value);
  value = std::clamp(value, std::min(lo, hi), std::max(lo, hi));
  add(GuiItem::Slider, r, "", value, lo, hi);
  return value;
}
float sliderValueAt(const GuiRect& r, float lo, float hi, float px) {
  // The thumb's centre runs from 6 pixels in at either end, as the window draws it.
  float span = r.w - 12;
  float t = span > 0 ? std::clamp((px - r.x - 6) / span, 0.0f, 1.0f) : 0.0f;
  return lo + (hi - lo) * t;
}
}  // namespace gui

// Label text of UI elements.
void setText(GameObject* obj, const std::string& text) {
  if (obj && obj->ui) obj->ui->text = text;
}

std::string getText(const GameObject* obj) { return obj && obj->ui ? obj->ui->text : std::string(); }

void ignoreCollision(Collider* a, Collider* b, bool ignore) {
  if (a && b && Engine::current()) Engine::current()->physics().ignoreCollision(*a, *b, ignore);
}

std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float maxDistance) {
  return Engine::current() ? Engine::current()->physics().raycast(origin, direction, maxDistance) : std::nullopt;
}

float masterVolume() { return Engine::current() ? Engine::current()->masterVolume() : 1; }
void setMasterVolume(float v) {
  if (Engine* e = Engine::current()) e->setMasterVolume(v);
}

}  // namespace arcade
