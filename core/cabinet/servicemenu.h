// servicemenu: the operator's service screen. The bookkeeping figures on `books`, one label each; the
// cabinet settings, the player options, the reset, the way back and the quit on `rows`, one button each. Up and down (W/S, the pad)
// choose a row, left and right (A/D) change a setting, Return (the pad's A) or a touch on the row
// acts; the reset asks to be confirmed with a second press. Escape or the service key leave for the
// title.
#pragma once
#include <vector>

#include "platform/game.h"

namespace arcade {

class servicemenu : public Component {
public:
  std::vector<Ref<GameObject>> books;  // labels for the figures
  std::vector<Ref<GameObject>> rows;   // buttons: the settings, then "options", "reset", "back" and "quit"
  Ref<GameObject> note;                // label under the rows

  int cursor = 0;
  bool confirming = false;

  void start() override;
  void update() override;
  void choose(int row);  // a press on a row
  void change(int row, int direction);
  void show();
  int resetRow() const;
  int optionsRow() const;
  int backRow() const;
  int quitRow() const;
};

}  // namespace arcade
