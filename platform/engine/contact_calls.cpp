// Contact calls: the physics world's events made into the components' enter / stay / exit calls.
#include "platform/engine/engine.h"

namespace arcade {

void Engine::dispatchContacts(ContactEvents events) {
  contactQueue_.insert(contactQueue_.end(), events.begin(), events.end());
  if (dispatchingContacts_) return;  // the call in progress drains what was added
  dispatchingContacts_ = true;
  sceneChangedInContacts_ = false;
  // A scene loaded from inside a call frees the old objects: the calls still due are dropped.
  for (size_t i = 0; i < contactQueue_.size() && !sceneChangedInContacts_; ++i) {
    ContactEvent ev = contactQueue_[i];
    if (ev.self->destroyed() || !ev.self->activeInHierarchy()) continue;
    if (ev.trigger) dispatchTrigger(*ev.self, *ev.other, ev.phase);
    else dispatchCollision(*ev.self, Collision{ev.other, ev.other->body.get(), ev.point}, ev.phase);
  }
  contactQueue_.clear();
  dispatchingContacts_ = false;
}

void Engine::dispatchTrigger(GameObject& self, GameObject& other, ContactPhase phase) {
  for (size_t i = 0; i < self.components_.size(); ++i) {
    Component* c = self.components_[i].get();
    if (!c->alive() || !c->enabled || !c->started_) continue;
    switch (phase) {
      case ContactPhase::Enter: c->onTriggerEnter(other); break;
      case ContactPhase::Stay: c->onTriggerStay(other); break;
      case ContactPhase::Exit: c->onTriggerExit(other); break;
    }
  }
}

void Engine::dispatchCollision(GameObject& self, const Collision& col, ContactPhase phase) {
  for (size_t i = 0; i < self.components_.size(); ++i) {
    Component* c = self.components_[i].get();
    if (!c->alive() || !c->enabled || !c->started_) continue;
    switch (phase) {
      case ContactPhase::Enter: c->onCollisionEnter(col); break;
      case ContactPhase::Stay: c->onCollisionStay(col); break;
      case ContactPhase::Exit: c->onCollisionExit(col); break;
    }
  }
}

}  // namespace arcade
