// highscoretable: shows the table of the ten best on its labels, one line each.
#pragma once
#include <vector>

#include "platform/game.h"

namespace arcade {

class highscoretable : public Component {
public:
  std::vector<Ref<GameObject>> rows;  // ten labels, best first

  void update() override;
};

}  // namespace arcade
