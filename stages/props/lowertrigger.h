// lowertrigger and oneway: the two volumes of a one-way platform. Under the platform, lowertrigger
// hides it while the fighter rises through (and when S goes down, or on `downjump`, so the fighter
// drops through); above it, oneway shows it again so the fighter lands on it.
#pragma once
#include "platform/game.h"

namespace arcade {

class lowertrigger : public Component {
public:
  Ref<GameObject> platform;

  void update() override {
    if (keyDown(Key::S)) downjump();
  }
  void onTriggerEnter(GameObject& other) override {
    if (other.tag == "Player") downjump();
  }
  void downjump() { hide(platform.get()); }
};

class oneway : public Component {
public:
  Ref<GameObject> platform;

  void onTriggerEnter(GameObject& other) override {
    if (other.tag == "Player") show(platform.get());
  }
};

}  // namespace arcade
