#include "effects/props/winburst.h"

#include "core/stage/rules.h"

namespace arcade {

void winburst::start() {
  emitters_.clear();
  for (GameObject* c : gameObject()->children())
    if (c->particles) emitters_.push_back(c);
  seen_ = stage::won();
  burst_ = 0;
}

void winburst::update() {
  if (seen_ || !stage::won()) return;
  seen_ = true;
  startCoroutine("Celebrate");
}

Task winburst::Celebrate() {
  const bool calm = settings().getBool("reduced_motion", false);
  const int count = calm ? 1 : volleys;
  // Where each volley bursts across the view: shares of `spread` to the right and of it upward.
  static constexpr float kAcross[] = {-0.8f, 0.8f, 0.0f, -0.4f, 0.45f, -0.95f, 0.95f};
  static constexpr float kUp[] = {0.2f, 0.3f, 0.45f, 0.05f, 0.1f, 0.3f, 0.25f};
  for (int i = 0; i < count && !emitters_.empty(); ++i) {
    GameObject* cam = mainCamera();
    GameObject* e = emitters_[size_t(i) % emitters_.size()];
    if (cam) {
      const float across = calm ? 0 : kAcross[i % 7] * spread, up = calm ? 0.3f : kUp[i % 7] * spread;
      e->setPosition(cam->position() + cam->forward() * ahead + cam->right() * across + cam->up() * up);
    }
    if (calm) {
      e->particles->count = std::max(1, e->particles->count / 3);
      e->particles->speed *= 0.5f;
    }
    e->particles->play();
    ++burst_;
    co_await wait(every);
  }
}

ARCADE_COMPONENT(winburst) {
  c.field("volleys", &winburst::volleys);
  c.field("every", &winburst::every);
  c.field("ahead", &winburst::ahead);
  c.field("spread", &winburst::spread);
  c.sequence("Celebrate", &winburst::Celebrate);
}

}  // namespace arcade
