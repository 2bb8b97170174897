// movingplatform: a platform that carries the players standing in its volume; leaving lets go.
#pragma once
#include "platform/game.h"

namespace arcade {

class movingplatform : public Component {
public:
  Ref<GameObject> Player, Player2;

  void onTriggerEnter(GameObject& other) override {
    if (&other == Player.get()) Player->setParent(gameObject());
    else if (&other == Player2.get()) Player2->setParent(gameObject());
  }
  void onTriggerExit(GameObject& other) override {
    if (&other == Player.get()) Player->setParent(nullptr);
    else if (&other == Player2.get()) Player2->setParent(nullptr);
  }
};

}  // namespace arcade
