// pointsrecord2: a record post; it loads the stored best score and saves a beaten one when touched.
#pragma once
#include "platform/game.h"

namespace arcade {

class pointsrecord2 : public Component {
public:
  void start() override;
  void onTriggerEnter(GameObject& other) override;
};

}  // namespace arcade
