// musictitle: the caption of the title music.
#pragma once
#include <string>

#include "platform/game.h"

namespace arcade {

class musictitle : public Component {
public:
  Ref<GameObject> text;  // its own label
  std::string musicname;

  void start() override;
  void update() override;
};

}  // namespace arcade
