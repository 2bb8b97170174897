// resetconfirm: "Reset progress" asks before anything is cleared. `ask` swaps the reset button for
// a Yes/No question; Yes clears the store through the level select, No only closes the question.
#pragma once
#include "platform/game.h"

namespace arcade {

class resetconfirm : public Component {
public:
  Ref<GameObject> question;     // the question with its Yes and No buttons, hidden until asked
  Ref<GameObject> resetButton;  // the button that asks; hidden while the question is open
  Ref<GameObject> levelSelect;  // the object holding the level select, which does the clearing

  void start() override;

  // Buttons.
  void ask();
  void yes();
  void no();

private:
  void close();
};

}  // namespace arcade
