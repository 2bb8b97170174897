// The physics world on its own: a step reports what touched as events, and the engine is not needed
// to see them.
#include <gtest/gtest.h>

#include "platform/objects/object.h"

namespace arcade {
namespace {

std::string describe(const ContactEvent& ev) {
  const char* phase = ev.phase == ContactPhase::Enter ? "enter" : ev.phase == ContactPhase::Stay ? "stay" : "exit";
  return std::string(phase) + (ev.trigger ? " trigger " : " solid ") + ev.self->name + "/" + ev.other->name;
}

std::vector<std::string> describe(const ContactEvents& events) {
  std::vector<std::string> out;
  for (const ContactEvent& ev : events) out.push_back(describe(ev));
  return out;
}

// A bare world with a floor, a ball dropped just above it and a trigger zone around the ball's path.
struct BareWorld {
  std::unique_ptr<PhysicsWorld> world = createPhysicsWorld();
  GameObject floor{"Floor", 1}, ball{"Ball", 2}, zone{"Zone", 3};

  explicit BareWorld(bool withZone) {
    world->setGravity({0, -9.81f, 0});
    floor.setLocalScale({10, 1, 10});
    floor.collider = std::make_unique<Collider>();
    ball.setLocalPosition({0, 0.6f + 0.5f, 0});
    ball.collider = std::make_unique<Collider>();
    ball.collider->desc.shape = ColliderShape::Sphere;
    ball.body = std::make_unique<Rigidbody>();
    zone.setLocalPosition({0, 1, 0});
    zone.setLocalScale({3, 3, 3});
    zone.collider = std::make_unique<Collider>();
    zone.collider->desc.trigger = true;
    std::vector<GameObject*> objects{&floor, &ball};
    if (withZone) objects.push_back(&zone);
    for (GameObject* obj : objects) {
      if (obj->collider) obj->collider->owner = obj;
      if (obj->body) obj->body->owner = obj;
      obj->setActive(true);
      world->added(*obj);
    }
  }
  ContactEvents step() { return world->step(0.02f); }
};

TEST(PhysicsEvents, ALandingEntersOnceThenStaysAndBothSidesHearIt) {
  BareWorld w(false);
  std::vector<std::vector<std::string>> steps;
  for (int i = 0; i < 40; ++i) {
    ContactEvents ev = w.step();
    if (!ev.empty()) steps.push_back(describe(ev));
  }
  ASSERT_GE(steps.size(), 2u);
  // The lower id first, then the other side, with the same touching point.
  EXPECT_EQ(steps.front(), (std::vector<std::string>{"enter solid Floor/Ball", "enter solid Ball/Floor"}));
  for (size_t i = 1; i < steps.size(); ++i)
    EXPECT_EQ(steps[i], (std::vector<std::string>{"stay solid Floor/Ball", "stay solid Ball/Floor"})) << "step " << i;
}

TEST(PhysicsEvents, LeavingTheWorldReturnsTheExitsOfItsContacts) {
  BareWorld w(true);
  for (int i = 0; i < 40; ++i) w.step();
  w.ball.setActive(false);
  std::vector<std::string> exits = describe(w.world->activeChanged(w.ball));
  EXPECT_EQ(exits, (std::vector<std::string>{"exit solid Floor/Ball", "exit solid Ball/Floor", "exit trigger Ball/Zone",
                                             "exit trigger Zone/Ball"}));
  EXPECT_TRUE(w.step().empty());  // nothing is left touching
}

}  // namespace
}  // namespace arcade
