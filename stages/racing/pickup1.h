// pickup1: the prize of the `carenemy4` car. Once that health is used up, the item goes into the
// player's first free slot and the pickup is gone; with every slot full it waits for a free one.
#pragma once
#include "platform/game.h"
#include "stages/racing/Inventorycar.h"

namespace arcade {

class pickup1 : public Component {
public:
  const ObjectTemplate* itemButton = nullptr;  // the item's button
  Ref<GameObject> player;                      // the object tagged "Player", found at start
  Ref<Inventorycar> inventory;                 // its item slots

  void start() override;
  void update() override;
};

}  // namespace arcade
