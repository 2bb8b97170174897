// whileloop: a debug aid that writes "value1" to "value99" to the log when it starts and every frame.
#pragma once
#include "platform/game.h"

namespace arcade {

class whileloop : public Component {
public:
  static constexpr int kLines = 99;
  int i = 1;
  void start() override { writeLines(); }
  void update() override { writeLines(); }

private:
  void writeLines();
};

}  // namespace arcade
