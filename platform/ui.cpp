// Immediate-mode panels, label helpers and number formatting.
#include "platform/ui.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/engine.h"

namespace arcade {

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

void setText(GameObject* obj, const std::string& text) {
  if (obj && obj->ui) obj->ui->text = text;
}

std::string getText(const GameObject* obj) { return obj && obj->ui ? obj->ui->text : std::string(); }

std::string formatNumber(int v) { return std::to_string(v); }

std::string formatNumber(float v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  if (v == 0) return "0";
  char buf[64];
  // Shortest text that reads back as the same float; plain notation for game-sized numbers.
  auto r = std::fabs(v) < 1e9f && std::fabs(v) >= 1e-5f ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed)
                                                        : std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

}  // namespace arcade
