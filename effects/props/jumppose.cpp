#include "effects/props/jumppose.h"

#include <algorithm>
#include <cmath>

namespace arcade {

namespace {

// A child by a path of names ("Hips/LegNear/Tuck"), each looked for among the children first.
GameObject* childAt(GameObject* from, const std::string& path) {
  size_t at = 0;
  while (from && at <= path.size()) {
    const size_t slash = std::min(path.find('/', at), path.size());
    from = from->findChild(path.substr(at, slash - at));
    at = slash + 1;
  }
  return from;
}

}  // namespace

void jumppose::start() {
  found_.clear();
  for (const Joint& j : kJoints) {
    GameObject* joint = childAt(gameObject(), j.path);
    if (!joint) log::warn(std::string("jumppose: no joint ") + j.path + " under " + gameObject()->name);
    found_.push_back(joint);
  }
}

bool jumppose::posing() const {
  const GameObject* owner = gameObject()->parent();
  const Animator* a = owner ? owner->animator.get() : nullptr;
  return !a || std::find(over.begin(), over.end(), a->current()) != over.end();
}

// Off the ground: nothing solid (triggers are looked through) within `lift` under the feet, the
// bottom of the figure's collider. A figure without a collider or body stands where it is put.
bool jumppose::airborne() const {
  const GameObject* owner = gameObject()->parent();
  if (!owner || (!owner->collider && !owner->body)) return false;
  float half = 0.5f;
  if (const Collider* c = owner->collider.get()) {
    const ColliderDesc& d = c->desc;
    half = d.shape == ColliderShape::Box ? 0.5f * d.size.y : d.shape == ColliderShape::Sphere ? d.radius : 0.5f * d.height;
    half = half * std::abs(owner->lossyScale().y) - d.center.y * owner->lossyScale().y;
  }
  const float feet = owner->position().y - half;
  Vec3 from{owner->position().x, feet + 0.05f, owner->position().z};
  for (int tries = 0; tries < 4; ++tries) {
    auto hit = raycast(from, {0, -1, 0}, 30);
    if (!hit || !hit->object) return true;
    const Collider* c = hit->object->collider.get();
    if (hit->object == owner || (c && c->desc.trigger)) {
      from = hit->point - Vec3{0, 0.01f, 0};
      continue;
    }
    return feet - hit->point.y > lift;
  }
  return false;
}

void jumppose::update() {
  const float target = posing() && airborne() ? 1.0f : 0.0f;
  if (weight_ == target) return;
  const float step = ease > 0 ? deltaTime() / ease : 1.0f;
  weight_ = target > weight_ ? std::min(target, weight_ + step) : std::max(target, weight_ - step);
  const float s = weight_ * weight_ * (3 - 2 * weight_);  // eased in and out
  for (size_t i = 0; i < found_.size(); ++i)
    if (GameObject* joint = found_[i].get()) joint->setLocalRotation(Quat::euler(kJoints[i].pose * s));
}

ARCADE_COMPONENT(jumppose) {
  c.field("over", &jumppose::over);
  c.field("lift", &jumppose::lift);
  c.field("ease", &jumppose::ease);
}

}  // namespace arcade
