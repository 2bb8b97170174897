// The plain layout and the arrangement kept while a scene's elements stay where they are.
#include "platform/engine/ui_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/ui_arrangement.h"
#include "platform/objects/object.h"

namespace arcade {

float uiScale(float w, float h) {
  // A window without area takes scale 1, so callers never scale by zero or a negative factor.
  // Otherwise the tighter side decides: 1920x1080 gives 1.5, while 720x1280 gives min(0.5625,
  // 1.78) = 0.5625.
  if (w <= 0 || h <= 0) return 1;
  return std::min(w / kUiReferenceWidth, h / kUiReferenceHeight);
}

// Swapping the sides measures the window as if turned: 720x1280 gives 1 here, against 0.5625 from
// uiScale.
float uprightScale(float w, float h) { return uiScale(h, w); }

bool placedUpright(const UIElement& e, float w, float h) { return e.upright.set && h > w; }

ScreenRect layoutRect(const UIElement& e, float w, float h) {
  const bool upright = placedUpright(e, w, h);
  const float s = upright ? uprightScale(w, h) : uiScale(w, h);
  const Anchor anchor = upright ? e.upright.anchor : e.anchor;
  const Vec2 offset = upright ? e.upright.offset : e.offset, size = upright ? e.upright.size : e.size;
  // The anchor's number is read as a cell of a 3x3 grid, column by remainder and row by quotient,
  // so the enum's order must stay row by row from the top left. Value 5 gives fx = 1 and fy = 0.5,
  // the middle of the right edge. The same fractions are taken off the element's own size below,
  // which puts its matching point on the anchor.
  float fx = 0.5f * float(int(anchor) % 3), fy = 0.5f * float(int(anchor) / 3);
  float sw = size.x * s, sh = size.y * s;
  float y = h * fy + offset.y * s - sh * fy;
  if (e.stretch) return {0, y, w, sh};
  return {w * fx + offset.x * s - sw * fx, y, sw, sh};
}

float textScale(const UIElement& e, float w, float h) {
  // A sign or hint in the world reads upright as large as across, like the HUD's own text.
  if (e.kind == UIKind::Text3D && h > w) return uprightScale(w, h);
  if (!placedUpright(e, w, h)) return uiScale(w, h);
  // Both sizes must be positive for the ratio to count; an upright font of 30 over a plain 20
  // makes the text 1.5 times larger.
  const float font = e.upright.fontSize > 0 && e.fontSize > 0 ? e.upright.fontSize / e.fontSize : 1;
  return uprightScale(w, h) * font;
}

ScreenRect skipRect(float w, float h) {
  const float s = uiScale(w, h);
  return {w - 200 * s, h - 96 * s, 168 * s, 60 * s};
}

float touchPixelsPerMm(float w, float h, float reportedDpi, bool touchScreen) {
  if (w <= 0 || h <= 0) return 0;
  const float shortSide = std::min(w, h);
  // 25.4 millimetres make an inch, so 254 dpi is 10 pixels per millimetre. An upright window 1080
  // wide gives about 15.9 from its width, which wins over the 3.8 of a display reporting 96 dpi.
  const float phone = shortSide / kPhoneShortSideMm, reported = reportedDpi > 0 ? reportedDpi / 25.4f : 0;
  if (h > w && shortSide <= 1100) return std::max(phone, reported);
  if (touchScreen) return reported > 0 ? reported : phone;
  return 0;
}

TouchLayout touchLayoutFrom(const std::string& setting) {
  if (setting == "on") return TouchLayout::On;
  if (setting == "off") return TouchLayout::Off;
  return TouchLayout::Auto;
}

float touchPixelsPerMm(float w, float h, float reportedDpi, bool touchScreen, TouchLayout mode) {
  // Off has to be settled before the call below, which gives a phone-shaped window a density even
  // when touchScreen is false.
  if (mode == TouchLayout::Off) return 0;
  return touchPixelsPerMm(w, h, reportedDpi, touchScreen || mode == TouchLayout::On);
}

void UiLayout::arrange(const Engine& engine, const UiScreen& screen) {
  // The arrangement depends on the screen and on where and how each element is placed, not on its
  // text: while none of that changes (most frames), the last one stands.
  std::vector<float> key{screen.w, screen.h, screen.pixelsPerMm};
  for (GameObject* obj : engine.objectsWithUi()) {
    if (!obj->ui || obj->destroyed() || obj->ui->kind == UIKind::Text3D) continue;
    const UIElement& ui = *obj->ui;
    // The flags are weighted by powers of two so that they share one float without two
    // combinations adding up alike. A property that comes to affect the arrangement belongs in
    // this key too, or changing it alone leaves the old rectangles standing.
    key.insert(key.end(), {float(obj->id()), float(int(ui.anchor)), float(int(ui.kind)), ui.offset.x, ui.offset.y, ui.size.x,
                           ui.size.y, float(ui.stretch) + 2.0f * float(ui.stacks) + 4.0f * float(ui.onDown.empty()) +
                                          8.0f * float(obj->activeInHierarchy()) + 16.0f * float(layout::rootOf(obj)->surviveLoads)});
  }
  if (key == key_) return;
  key_ = std::move(key);
  screen_ = screen;
  placed_.clear();
  layout::Arrangement a(screen);
  for (GameObject* obj : engine.objectsWithUi())
    if (obj->ui && !obj->destroyed() && obj->ui->kind != UIKind::Text3D) a.add(*obj);
  a.foldTopBar(screen.minTouchPixels());
  a.deepenTopBar(screen.minTouchPixels());
  a.moveKeptPanels();
  a.growForReading();
  a.restackRows(screen.minTouchPixels());
  a.growTargets(screen.minTouchPixels());
  a.scrollPage(screen.minTouchPixels());
  pageBottom_ = a.pageBottom();
  bandTop_ = a.bandTop();
  // Clamps the kept scroll to the new range, so it must come after screen_ and pageBottom_ are
  // set.
  scrollTo(scroll_);
  bottomBand_ = 0;
  hud_.clear();
  for (size_t i = 0; i < a.size(); ++i) {
    const layout::Arrangement::Item& it = a.item(i);
    placed_[it.obj] = {a.rect(i), it.scale, it.scrolls};
    const UIKind kind = it.ui->kind;
    // An image counts as an obstacle to world labels only when its colour or background is more
    // than faintly opaque; other kinds count whenever they are active.
    if (it.obj->activeInHierarchy() && (kind != UIKind::Image || it.ui->color.a > 0.1f || it.ui->background.a > 0.1f))
      hud_.push_back(a.rect(i));
    const Anchor at = it.ui->anchor;
    const bool held = it.button && !it.ui->onDown.empty();
    // The highest held button decides the share: on a 720-pixel screen a top edge at 600 gives 120
    // / 720, about 0.17, while one at 500 would give 0.31 and is cut to 0.25.
    if (held && it.obj->activeInHierarchy() && screen.h > 0 && (at == Anchor::BottomLeft || at == Anchor::BottomRight))
      bottomBand_ = std::max(bottomBand_, std::min(0.25f, (screen.h - a.rect(i).y) / screen.h));
  }
}

ScreenRect UiLayout::rect(const GameObject& obj) const {
  if (auto it = placed_.find(&obj); it != placed_.end()) {
    // Rectangles are stored in page coordinates and shifted only when read, so scrolling needs no
    // new arrangement.
    ScreenRect r = it->second.rect;
    if (it->second.scrolls) r.y -= scroll_;
    return r;
  }
  return obj.ui ? layoutRect(*obj.ui, screen_.w, screen_.h) : ScreenRect{};
}

bool UiLayout::scrolls(const GameObject& obj) const {
  auto it = placed_.find(&obj);
  return it != placed_.end() && it->second.scrolls;
}

ScreenRect UiLayout::reachable(const GameObject& obj) const {
  ScreenRect r = rect(obj);
  if (!scrolls(obj) || scrollRange() <= 0) return r;
  const ScreenRect b = band();
  const float top = std::max(r.y, b.y), bottom = std::min(r.y + r.h, b.y + b.h);
  // With the band starting at 80, an element from 50 to 110 keeps 80 to 110. One wholly outside
  // gets height 0, and contains then rejects every point.
  return {r.x, top, r.w, std::max(0.0f, bottom - top)};
}

void UiLayout::scrollTo(float y) { scroll_ = std::clamp(y, 0.0f, scrollRange()); }

void UiLayout::scrollIntoView(const GameObject& obj) {
  if (!scrolls(obj)) return;
  const ScreenRect r = rect(obj), b = band();
  if (r.y + r.h > b.y + b.h) scrollTo(scroll_ + (r.y + r.h - (b.y + b.h)));
  // The rectangle is read again because the line above may have scrolled. Running the top check
  // last lets the top win for an element taller than the band.
  if (rect(obj).y < b.y) scrollTo(scroll_ - (b.y - rect(obj).y));
}

float UiLayout::scale(const GameObject& obj) const {
  if (auto it = placed_.find(&obj); it != placed_.end()) return it->second.scale;
  return obj.ui ? textScale(*obj.ui, screen_.w, screen_.h) : uiScale(screen_.w, screen_.h);
}


ScreenRect UiLayout::clearOfHud(const ScreenRect& shown) const { return clearOf(shown, {}); }

ScreenRect UiLayout::placeWorldLabel(const ScreenRect& shown) const {
  const ScreenRect r = clearOf(shown, labels_);
  // Recorded even when no free place was found, so the result depends on the order of calls within
  // a frame.
  labels_.push_back(r);
  return r;
}

ScreenRect UiLayout::clearOf(const ScreenRect& shown, const std::vector<ScreenRect>& others) const {
  // A label whose point is on screen but whose text would run over the window's edge slides in to
  // read whole (an upright window is narrower than the sign is long).
  ScreenRect r = shown;
  const float centre = r.x + r.w / 2;
  // The width test also keeps the clamp's upper bound from falling below its lower one.
  if (centre >= 0 && centre <= screen_.w && r.w <= screen_.w) r.x = std::clamp(r.x, 0.0f, screen_.w - r.w);
  auto hits = [&](float y) {
    if (y < 0 || y + r.h > screen_.h) return true;
    auto under = [&](const ScreenRect& q) {
      // Overlap must exceed half a pixel on both axes, so rectangles that merely touch do not
      // collide.
      return std::min(r.x + r.w, q.x + q.w) - std::max(r.x, q.x) > 0.5f && std::min(y + r.h, q.y + q.h) - std::max(y, q.y) > 0.5f;
    };
    return std::any_of(hud_.begin(), hud_.end(), under) || std::any_of(others.begin(), others.end(), under);
  };
  if (!hits(r.y)) return r;
  // Just below or just above each rectangle, the nearest free one first; no further than a third of
  // the screen, so the label stays by what it names.
  const float gap = 4 * uiScale(screen_.w, screen_.h);
  // A HUD strip from 0 to 60 and a label 20 high, at a gap of 4, offer 64 and -24; hits later
  // refuses -24 as outside the window.
  std::vector<float> ys;
  for (const ScreenRect& q : hud_) ys.insert(ys.end(), {q.y + q.h + gap, q.y - r.h - gap});
  for (const ScreenRect& q : others) ys.insert(ys.end(), {q.y + q.h + gap, q.y - r.h - gap});
  std::sort(ys.begin(), ys.end(), [&](float a, float b) { return std::abs(a - r.y) < std::abs(b - r.y); });
  for (float y : ys) {
    // The candidates are sorted by distance, so once one is too far the rest are as well.
    if (std::abs(y - r.y) > screen_.h / 3) break;
    if (!hits(y)) return {r.x, y, r.w, r.h};
  }
  return r;
}

}  // namespace arcade
