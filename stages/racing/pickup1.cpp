// The item button takes the slot's place on screen, offset by its own placement.
#include "stages/racing/pickup1.h"

#include <algorithm>

#include "stages/racing/carenemy.h"

namespace arcade {

void pickup1::start() {
  player = findWithTag("Player");
  inventory = player ? player->get<Inventorycar>() : nullptr;
}

void pickup1::update() {
  Inventorycar* inv = inventory.get();
  if (carenemy4::health > 0 || !inv) return;
  const size_t n = std::min(inv->slots.size(), inv->isFull.size());
  for (size_t i = 0; i < n; ++i) {
    if (inv->isFull[i]) continue;
    inv->isFull[i] = true;
    GameObject* slot = inv->slots[i].get();
    if (ARCADE_ASSERT(itemButton && slot)) {
      GameObject* item = instantiate(itemButton);
      item->setParent(slot, false);
      if (ARCADE_ASSERT(item->ui && slot->ui)) {
        item->ui->anchor = slot->ui->anchor;
        item->ui->offset = {slot->ui->offset.x + item->ui->offset.x, slot->ui->offset.y + item->ui->offset.y};
      }
    }
    destroy(gameObject());
    return;
  }
}

ARCADE_COMPONENT(pickup1) { c.field("itemButton", &pickup1::itemButton); }

}  // namespace arcade
