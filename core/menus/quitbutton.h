// quitbutton: marks a button of a scene as one that ends the program. On a cabinet whose quit
// buttons are hidden (the service screen's setting) its object is hidden, so a player cannot end the
// program there; which buttons a scene offers stays the scene's to choose.
#pragma once
#include "platform/game.h"

namespace arcade {

class quitbutton : public Component {
public:
  void start() override;
};

}  // namespace arcade
