// scorepointmobile: a finish point. The fighter reaching it stops walking, and a clock reading below
// the best time on record becomes the new record (stored under "abc").
#pragma once
#include "platform/game.h"

namespace arcade {

class scorepointmobile : public Component {
public:
  void start() override;
  void onTriggerEnter(GameObject& other) override;
};

}  // namespace arcade
