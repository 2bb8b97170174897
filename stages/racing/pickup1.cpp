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
        const Vec2 by = item->ui->offset;
        item->ui->offset = {slot->ui->offset.x + by.x, slot->ui->offset.y + by.y};
        // On an upright window too the button lies in its slot, not where the plain layout would put it.
        if (slot->ui->upright.set) {
          item->ui->upright = slot->ui->upright;
          item->ui->upright.offset = {slot->ui->upright.offset.x + by.x, slot->ui->upright.offset.y + by.y};
          item->ui->upright.size = item->ui->size;
          item->ui->upright.fontSize = 0;
        }
      }
    }
    destroy(gameObject());
    return;
  }
}

ARCADE_COMPONENT(pickup1) { c.field("itemButton", &pickup1::itemButton); }

}  // namespace arcade
