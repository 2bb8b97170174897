#include "effects/props/coinflight.h"

#include <algorithm>
#include <cmath>

#include "core/score/universalscore.h"

namespace arcade {

void coinflight::start() {
  coins_.clear();
  for (Component* c : liveComponents())
    if (dynamic_cast<universalscore*>(c)) coins_.push_back({c->gameObject(), c->gameObject()->position()});
  flights_.clear();
  for (GameObject* child : gameObject()->children())
    if (child->render) {
      flights_.push_back({child, {}, child->localScale(), -1});
      hide(child);
    }
  GuiRect r;
  uiScreenRect(target, r);  // from now on the layout measures the counter after every frame
}

Vec3 coinflight::at(Vec3 from, float t) const {
  GameObject* cam = mainCamera();
  const int w = input().screenWidth(), h = input().screenHeight();
  GuiRect r;
  Vec2 a;
  if (!cam || w <= 0 || h <= 0 || !uiScreenRect(target, r) || !worldToScreen(*cam, from, w, h, a)) return from;
  const float s = t * (0.4f + 0.6f * t);  // off briskly, faster still at the end
  const float bow = 0.08f * float(h) * std::sin(3.14159265f * t);
  const Vec2 p{a.x + (r.x + r.w * 0.5f - a.x) * s, a.y + (float(h) - (r.y + r.h * 0.5f) - a.y) * s + bow};  // y up
  const Ray ray = screenRay(*cam, p, w, h);
  const float away = distance(cam->position(), from);
  return ray.origin + ray.direction * (away + (arrive - away) * s);
}

void coinflight::launch(Vec3 from) {
  if (flights_.empty()) return;
  Flight& f = flights_[next_++ % flights_.size()];  // the oldest flyer when all are out
  f.from = from;
  f.t = 0;
  show(f.flyer);
  f.flyer->setPosition(from);
  f.flyer->setLocalScale(f.size);
  if (f.flyer->particles) f.flyer->particles->play();
  ++launched_;
}

void coinflight::lateUpdate() {
  for (Coin& c : coins_) {
    if (c.obj) {
      c.at = c.obj->position();
    } else if (!c.flown) {  // taken since the last frame: fly it in, once
      launch(c.at);
      c.flown = true;
    }
  }
  for (Flight& f : flights_) {
    if (f.t < 0) continue;
    if (f.t >= 1) {  // shown over the counter for a frame: gone
      f.t = -1;
      hide(f.flyer);
      continue;
    }
    f.t = seconds > 0 ? std::min(1.0f, f.t + deltaTime() / seconds) : 1.0f;
    f.flyer->setPosition(at(f.from, f.t));
    f.flyer->setLocalScale(f.size * (1 - 0.6f * f.t));
    f.flyer->rotate({0, 720 * deltaTime(), 0}, false);  // a coin tossed: about the scene's up
  }
}

ARCADE_COMPONENT(coinflight) {
  c.field("target", &coinflight::target);
  c.field("seconds", &coinflight::seconds);
  c.field("arrive", &coinflight::arrive);
}

}  // namespace arcade
