// The helicopter's volleys and the volley clock.
#include "stages/boss/helifire.h"

namespace arcade {

namespace {
constexpr float kEffectSlack = 0.1f;  // kept this much past its particles' lifetime
}

void helifire::start() {
  timeLeft = 0.1f;
  startCoroutine("Test");
  startCoroutine("LoseTime");
}

Task helifire::Test() {
  co_await wait(0.01f);
  spawn(EnemyHitEffect, hitplace);
  spawn(MuzzleFlash, flashpoint);
  spawn(EnemyHitEffect, hitplace2);
  spawn(MuzzleFlash, flashpoint2);
}

Task helifire::LoseTime() {
  for (;;) {
    co_await wait(timeLeft);
    startCoroutine("Test");
  }
}

// A stage that fires forty effects a second keeps a flat object count: each copy goes once played.
void helifire::spawn(const ObjectTemplate* effect, const Ref<GameObject>& at) {
  if (!at) return;
  GameObject* copy = instantiate(effect, at->position(), at->rotation());
  if (!copy) return;
  const float lifetime = copy->particles ? copy->particles->lifetime : 0;
  destroy(copy, lifetime + kEffectSlack);
}

ARCADE_COMPONENT(helifire) {
  c.field("EnemyHitEffect", &helifire::EnemyHitEffect);
  c.field("MuzzleFlash", &helifire::MuzzleFlash);
  c.field("hitplace", &helifire::hitplace);
  c.field("hitplace2", &helifire::hitplace2);
  c.field("flashpoint", &helifire::flashpoint);
  c.field("flashpoint2", &helifire::flashpoint2);
  c.global("timeLeft", &helifire::timeLeft);
  c.method("helifirestop", &helifire::helifirestop);
  c.sequence("Test", &helifire::Test);
  c.sequence("LoseTime", &helifire::LoseTime);
}

}  // namespace arcade
