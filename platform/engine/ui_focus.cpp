// Focus keys: targets gathered from the UI model and the immediate-mode panels, moved over by
// direction or in the screen's own order, pressed at the start of the next frame like a click.
#include "platform/engine/ui_focus.h"

#include <cmath>
#include <limits>

#include "platform/engine/engine.h"
#include "platform/objects/object.h"
#include "platform/engine/ui_layout.h"

namespace arcade {

bool UiFocus::Target::same(const Target& o) const {
  if (object.get() || o.object.get()) return object.get() == o.object.get();
  return label == o.label && rect == o.rect;
}

const GameObject* shownModal(const Engine& engine) {
  const GameObject* modal = nullptr;
  for (const GameObject* obj : engine.objectsWithUi())
    if (obj->ui && obj->ui->modal && obj->activeInHierarchy() && !obj->destroyed()) modal = obj;
  return modal;
}

bool underModal(const GameObject& obj, const GameObject* modal) {
  if (!modal) return true;
  for (const GameObject* o = &obj; o; o = o->parent())
    if (o == modal) return true;
  return false;
}

int UiFocus::index() const {
  if (!hasCurrent_) return -1;
  for (size_t i = 0; i < targets_.size(); ++i)
    if (targets_[i].same(current_)) return int(i);
  return -1;
}

const UiFocus::Target* UiFocus::focused() const {
  const int i = index();
  return visible_ && i >= 0 ? &targets_[size_t(i)] : nullptr;
}

void UiFocus::step(int by) {
  const int n = int(targets_.size()), i = index();
  current_ = targets_[size_t(((i < 0 ? 0 : i + by) % n + n) % n)];
}

// The nearest target in the direction: straight across (the rows or columns overlap) before one
// at a slant, near before far. Where none lies that way, the walk goes on in the screen's order.
void UiFocus::move(int dx, int dy) {
  const int i = index();
  if (i < 0) return step(0);
  const GuiRect& from = targets_[size_t(i)].rect;
  const float fx = from.x + from.w / 2, fy = from.y + from.h / 2;
  float best = std::numeric_limits<float>::max();
  int pick = -1;
  for (size_t j = 0; j < targets_.size(); ++j) {
    if (int(j) == i) continue;
    const GuiRect& to = targets_[j].rect;
    const float along = dx != 0 ? (to.x + to.w / 2 - fx) * float(dx) : (to.y + to.h / 2 - fy) * float(dy);
    // Past the edge it leaves by, not merely its centre.
    const float gap = dx > 0 ? to.x - (from.x + from.w) : dx < 0 ? from.x - (to.x + to.w)
                    : dy > 0 ? to.y - (from.y + from.h) : from.y - (to.y + to.h);
    if (along <= 0 || gap < -0.5f * (dx != 0 ? from.w : from.h)) continue;
    float across = dx != 0 ? std::max({0.0f, to.y - (from.y + from.h), from.y - (to.y + to.h)})
                           : std::max({0.0f, to.x - (from.x + from.w), from.x - (to.x + to.w)});
    const float score = std::max(gap, 0.0f) + along * 0.1f + across * 3;
    if (score < best) best = score, pick = int(j);
  }
  if (pick >= 0) current_ = targets_[size_t(pick)];
  else step(dx + dy > 0 ? 1 : -1);
}

void UiFocus::follow(const UiLayout& layout) {
  for (Target& t : targets_)
    if (GameObject* obj = t.object.get()) {
      const ScreenRect r = layout.rect(*obj);
      t.rect = {r.x, r.y, r.w, r.h};
      if (hasCurrent_ && t.same(current_)) current_.rect = t.rect;
    }
}

void UiFocus::route(Engine& engine, const UiLayout& layout, bool pointerUsed) {
  const Input& in = engine.input();
  auto pressed = [&](Key k) { return in.peekDown(k) && !in.asked(k); };
  targets_.clear();
  if (engine.ads().showing()) {
    // The advert's Skip is its back button.
    menu_ = true;
    if (pressed(Key::Escape)) engine.atFrameStart([&engine] { if (engine.ads().showing()) engine.ads().finish(ShowResult::Skipped); });
    return;
  }
  bool heldButtons = false;
  GameObject* back = nullptr;
  const GameObject* modal = shownModal(engine);
  for (GameObject* obj : engine.objectsWithUi()) {
    if (!obj->ui || obj->destroyed() || !underModal(*obj, modal)) continue;
    const UIElement& ui = *obj->ui;
    if (ui.kind == UIKind::Button && !ui.onDown.empty()) {
      heldButtons = true;  // shown or not: a screen with steering buttons is played, not chosen from
      continue;
    }
    if (!obj->activeInHierarchy() || !ui.interactable) continue;
    const bool button = ui.kind == UIKind::Button && !ui.onClick.empty(), field = ui.kind == UIKind::InputField;
    if (!button && !field) continue;
    const ScreenRect r = layout.rect(*obj);
    targets_.push_back({obj, "", {r.x, r.y, r.w, r.h}, field});
    if (button && ui.back && !back) back = obj;
  }
  if (!modal)
    for (const GuiItem& g : engine.guiItems())
      if (g.kind == GuiItem::Button) targets_.push_back({nullptr, g.text, g.rect, false});
  // A scene says whether it is chosen from; one that shows steering buttons is played all the same.
  // An overlay is chosen from wherever it opens.
  menu_ = !targets_.empty() && (modal || (!heldButtons && engine.activeSceneIsMenu()));
  if (scene_ != engine.sceneLoadCount()) {
    scene_ = engine.sceneLoadCount();
    visible_ = keysFirst_ && menu_;
    hasCurrent_ = false;
  }
  if (const unsigned id = modal ? modal->id() : 0; id != modal_) {
    // An overlay that opens takes the focus onto its own first target, shown where keys are the device.
    if (modal) hasCurrent_ = false, visible_ = visible_ || keysFirst_;
    modal_ = id;
  }
  if (pointerUsed) visible_ = false;

  if (!targets_.empty() && index() < 0) {
    // The focused target went (a panel closed, the scene changed): the nearest one takes over.
    float best = std::numeric_limits<float>::max();
    size_t pick = 0;
    if (hasCurrent_)
      for (size_t j = 0; j < targets_.size(); ++j) {
        const GuiRect &a = current_.rect, &b = targets_[j].rect;
        const float d = std::hypot(a.x + a.w / 2 - b.x - b.w / 2, a.y + a.h / 2 - b.y - b.h / 2);
        if (d < best) best = d, pick = j;
      }
    current_ = targets_[pick];
    hasCurrent_ = true;
  }

  if (!targets_.empty()) {
    const bool shift = in.peekHeld(Key::LeftShift);
    const bool arrows = !in.asked(Key::Up) && !in.asked(Key::Down) && !in.asked(Key::Left) && !in.asked(Key::Right);
    bool moved = false;
    auto go = [&](auto how) {
      // The first focus key only shows where the ring is.
      if (visible_) how();
      visible_ = moved = true;
    };
    if (pressed(Key::Tab)) go([&] { step(shift ? -1 : 1); });
    if (arrows) {
      if (in.peekDown(Key::Up)) go([&] { move(0, -1); });
      else if (in.peekDown(Key::Down)) go([&] { move(0, 1); });
      else if (in.peekDown(Key::Left)) go([&] { move(-1, 0); });
      else if (in.peekDown(Key::Right)) go([&] { move(1, 0); });
    }
    if (!moved && pressed(Key::Return)) {
      if (!visible_) {
        visible_ = menu_;  // off a menu, Return is the game's (a pad's A) until a focus key is used
      } else if (const Target* t = focused(); t && !t->field) {
        if (GameObject* obj = t->object.get()) {
          Ref<GameObject> ref = obj;
          engine.atFrameStart([&engine, ref] { if (GameObject* o = ref.get()) engine.press(o); });
        } else {
          engine.pressGuiAt(t->label, t->rect);
        }
      }
    }
  }
  if (back && pressed(Key::Escape)) {
    Ref<GameObject> ref = back;
    engine.atFrameStart([&engine, ref] { if (GameObject* o = ref.get()) engine.press(o); });
  }
}

}  // namespace arcade
