// Pointer routing: hit tests against the element rectangles, then presses queued at the next frame start.
#include "platform/engine/ui_pointer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/objects/object.h"

namespace arcade {

bool UiPointers::Target::same(const Target& o) const {
  if (kind != o.kind) return false;
  switch (kind) {
    case Object: return object.get() && object.get() == o.object.get();
    case GuiButton: return label == o.label;
    case GuiSlider: return rect.x == o.rect.x && rect.y == o.rect.y && rect.w == o.rect.w && rect.h == o.rect.h;
    case Skip: return true;
    case None: return false;
  }
  return false;
}

bool UiPointers::pressing(const GameObject* button) const {
  return std::any_of(held_.begin(), held_.end(), [&](const auto& kv) {
    return kv.second.target.kind == Target::Object && kv.second.target.object.get() == button;
  });
}

bool UiPointers::pressingGui(const std::string& label) const {
  return std::any_of(held_.begin(), held_.end(), [&](const auto& kv) {
    return kv.second.target.kind == Target::GuiButton && kv.second.target.label == label;
  });
}

bool UiPointers::pressingSkip() const {
  return std::any_of(held_.begin(), held_.end(), [](const auto& kv) { return kv.second.target.kind == Target::Skip; });
}

void UiPointers::layout(Engine& engine, float w, float h) {
  const TouchLayout mode = touchLayoutFrom(engine.settings().get("touch_layout", "auto"));
  // The settings' "touch_buttons.size" (percent, 100 to 150) makes a finger's target larger.
  const float size = float(kTouchButtonSize.read(engine.settings())) / 100;
  // The settings' "display_dpi" stands in for what the display reports (a display that reports
  // none or a wrong one, and a run that lays a phone out at a chosen density).
  const int setDpi = engine.settings().getInt("display_dpi", 0);
  const float dpi = setDpi > 0 ? float(std::clamp(setDpi, 50, 1200)) : dpi_;
  const float pixelsPerMm = touchPixelsPerMm(w, h, dpi, touchScreen_, mode) * size;
  const float scrolled = layout_.scroll();
  layout_.arrange(engine, {w, h, pixelsPerMm});
  const GameObject* modal = shownModal(engine);
  const unsigned overlay = modal ? modal->id() : 0;
  if (scene_ != engine.sceneLoadCount()) {
    // A new screen opens at the top of its page.
    scene_ = engine.sceneLoadCount();
    overlay_ = overlay;
    layout_.scrollTo(0);
  } else if (overlay != overlay_) {
    // An overlay opens at the top of its own page; the screen under it keeps its place for when it closes.
    if (!overlay_) under_ = scrolled;
    layout_.scrollTo(overlay ? 0 : under_);
    overlay_ = overlay;
  }
  focus_.setKeysFirst(pixelsPerMm <= 0);
  if (GameObject* cam = engine.mainCamera(); cam && cam->camera) cam->camera->lift = layout_.bottomBand();
  std::erase_if(engine.measuredUi(), [](const Engine::MeasuredUi& m) { return !m.element; });
  for (Engine::MeasuredUi& m : engine.measuredUi()) {
    const ScreenRect r = layout_.rect(*m.element.get());
    m.rect = {r.x, r.y, r.w, r.h};
    m.known = true;
  }
  targets_.clear();
  if (engine.ads().showing()) {
    targets_.push_back({Target::Skip, nullptr, "Skip", skipRect(w, h)});
    return;
  }
  // Sliders and input fields take part so that a press on them does not reach a button beneath.
  // While an overlay shows, only what lies on it does.
  for (GameObject* obj : engine.objectsWithUi()) {
    if (!obj->ui || !obj->activeInHierarchy() || obj->destroyed() || !underModal(*obj, modal)) continue;
    UIKind k = obj->ui->kind;
    if (k == UIKind::Button || k == UIKind::Slider || k == UIKind::InputField)
      targets_.push_back({Target::Object, obj, "", layout_.reachable(*obj)});
  }
  for (const GuiItem& g : engine.guiItems()) {
    if (modal) break;
    ScreenRect r{g.rect.x, g.rect.y, g.rect.w, g.rect.h};
    if (g.kind == GuiItem::Button) targets_.push_back({Target::GuiButton, nullptr, g.text, r});
    if (g.kind == GuiItem::Slider) targets_.push_back({Target::GuiSlider, nullptr, "", r, g.minValue, g.maxValue});
  }
}

const UiPointers::Target* UiPointers::hit(float x, float y) const {
  for (auto it = targets_.rbegin(); it != targets_.rend(); ++it)
    if (it->rect.contains(x, y)) return &*it;
  return nullptr;
}

bool UiPointers::heldByOther(int key, const Target& t) const {
  return std::any_of(held_.begin(), held_.end(), [&](const auto& kv) { return kv.first != key && kv.second.target.same(t); });
}

void UiPointers::route(Engine& engine, float w, float h) {
  if (!engine.ads().showing()) skipQueued_ = false;
  layout(engine, w, h);
  struct Pointer {
    int key;
    float x, y;
    bool began, down, ended;
  };
  const Input& in = engine.input();
  std::vector<Pointer> now;
  Vec2 m = in.mousePosition();
  now.push_back({-1, m.x, h - m.y, in.mouseButtonDown(0), in.mouseButton(0), in.mouseButtonUp(0)});
  for (const Touch& t : in.touches()) {
    bool ended = t.phase == TouchPhase::Ended;
    // A touch that began and ended within one frame reads as ended only.
    bool began = t.phase == TouchPhase::Began || (ended && !held_.count(t.id));
    now.push_back({t.id, t.position.x, h - t.position.y, began, !ended, ended});
  }
  clicked_.clear();

  // A pointer that went away without being lifted (a lost release) is let go where it was.
  for (auto it = held_.begin(); it != held_.end();) {
    auto p = std::find_if(now.begin(), now.end(), [&](const Pointer& q) { return q.key == it->first; });
    if (p != now.end() && (p->down || p->ended || p->began)) {
      ++it;
      continue;
    }
    Held gone = it->second;
    int key = it->first;
    it = held_.erase(it);
    lifted(engine, key, gone, gone.x, gone.y);
  }

  for (const Pointer& p : now) {
    if (p.began) {
      if (auto old = held_.find(p.key); old != held_.end()) {
        Held stale = old->second;
        held_.erase(old);
        lifted(engine, p.key, stale, stale.x, stale.y);
      }
      const Target* t = hit(p.x, p.y);
      // Free space on a page that scrolls is held too: dragging it moves the page.
      const bool onPage = layout_.scrollRange() > 0 && layout_.band().contains(p.x, p.y);
      if (!t && !onPage) continue;
      if (t && t->kind == Target::Object && !heldByOther(p.key, *t)) {
        GameObject* obj = t->object.get();
        if (obj && obj->ui && obj->ui->kind == UIKind::Button && !obj->ui->onDown.empty()) {
          Ref<GameObject> ref = obj;
          engine.atFrameStart([&engine, ref] { if (GameObject* o = ref.get()) engine.press(o); });
        }
      }
      held_[p.key] = {t ? *t : Target{}, p.x, p.y, p.y, layout_.scroll()};
    }
    auto it = held_.find(p.key);
    if (it == held_.end()) continue;
    it->second.x = p.x;
    it->second.y = p.y;
    if (Held& held = it->second; layout_.scrollRange() > 0 && dragsPage(held.target)) {
      // Past a few millimetres up or down, the pointer holds the page rather than what it went down on.
      const float slack = std::max(8.0f, 3 * layout_.screen().pixelsPerMm);
      if (!held.drags && std::abs(p.y - held.startY) > slack) held.drags = true;
      if (held.drags) layout_.scrollTo(held.startScroll - (p.y - held.startY));
    }
    if (const Target& t = it->second.target; t.kind == Target::GuiSlider) {
      GuiRect r{t.rect.x, t.rect.y, t.rect.w, t.rect.h};
      engine.moveGuiSlider(r, gui::sliderValueAt(r, t.leftValue, t.rightValue, p.x));
    }
    if (p.ended) {
      Held done = it->second;
      held_.erase(it);
      lifted(engine, p.key, done, p.x, p.y);
    }
  }
  const bool pointerUsed = std::any_of(now.begin(), now.end(), [](const Pointer& p) { return p.began; });
  focus_.route(engine, layout_, pointerUsed);
  scrollPage(engine);
}

// A pointer pressed on a slider moves the slider, and one on a held button holds it; anything else
// (a button, a field, free space) drags the page when it moves up or down.
bool UiPointers::dragsPage(const Target& t) {
  if (t.kind == Target::GuiSlider) return false;
  const GameObject* obj = t.kind == Target::Object ? t.object.get() : nullptr;
  return !obj || !obj->ui || (obj->ui->kind != UIKind::Slider && obj->ui->onDown.empty());
}

void UiPointers::scrollPage(Engine& engine) {
  if (layout_.scrollRange() <= 0) {
    shownFocus_ = nullptr;
    return;
  }
  const float before = layout_.scroll();
  // A notch of the wheel moves the page by about a finger-sized row.
  if (const float notches = engine.input().mouseWheel().y; notches != 0)
    layout_.scrollBy(-notches * std::max(layout_.screen().minTouchPixels(), 48 * uiScale(layout_.screen().w, layout_.screen().h)));
  // The focus keys bring the button they move to into the band (the wheel may take it out again).
  const UiFocus::Target* t = focus_.focused();
  GameObject* focused = t ? t->object.get() : nullptr;
  if (focused && focused != shownFocus_.get()) layout_.scrollIntoView(*focused);
  shownFocus_ = focused;
  if (layout_.scroll() == before) return;
  // What the page carried moves with it: the targets under the pointers and the focus ring.
  for (Target& t : targets_)
    if (t.kind == Target::Object && t.object.get()) t.rect = layout_.reachable(*t.object.get());
  focus_.follow(layout_);
}

void UiPointers::lifted(Engine& engine, int key, const Held& held, float x, float y) {
  const Target& t = held.target;
  // A tap acts on what was under the finger when it went down: lifted over that target, or inside
  // the place it had then.
  const Target* over = hit(x, y);
  // One that dragged the page presses nothing.
  const bool click = !held.drags && ((over && over->same(t)) || t.rect.contains(x, y)) &&
                     std::none_of(clicked_.begin(), clicked_.end(), [&](const Target& c) { return c.same(t); });
  switch (t.kind) {
    case Target::Object: {
      GameObject* obj = t.object.get();
      if (!obj || !obj->ui || obj->ui->kind != UIKind::Button) return;
      Ref<GameObject> ref = obj;
      if (!obj->ui->onDown.empty()) {
        if (!heldByOther(key, t)) engine.atFrameStart([&engine, ref] { if (GameObject* o = ref.get()) engine.release(o); });
      } else if (click) {
        clicked_.push_back(t);
        engine.atFrameStart([&engine, ref] { if (GameObject* o = ref.get()) engine.press(o); });
      }
      return;
    }
    case Target::GuiButton:
      if (click) {
        clicked_.push_back(t);
        engine.pressGuiAt(t.label, {t.rect.x, t.rect.y, t.rect.w, t.rect.h});
      }
      return;
    case Target::Skip:
      if (click && !skipQueued_) {
        skipQueued_ = true;
        engine.atFrameStart([&engine] { if (engine.ads().showing()) engine.ads().finish(ShowResult::Skipped); });
      }
      return;
    case Target::GuiSlider:
    case Target::None: return;
  }
}

}  // namespace arcade
