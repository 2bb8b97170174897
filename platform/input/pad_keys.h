// The keys of the input model that a pad's buttons press while a stage plays. The game gives the
// table at program start (a pad::Registration); a button it gives no keys presses nothing. On a menu
// the window's pad presses the focus keys for the directions, A and B instead (window/gamepad.h).
#pragma once
#include <span>
#include <vector>

#include "platform/input/input.h"

namespace arcade {

// The d-pad and the left stick are one set of directions.
enum class PadButton { Up, Down, Left, Right, A, B, X, Y, Start, Back, Guide };

struct PadKeys {
  PadButton button;
  std::vector<Key> keys;
};

namespace pad {

// The keys `b` presses while playing; empty when the game gave none.
const std::vector<Key>& keysFor(PadButton b);
// Replaces the whole table.
void setKeys(std::span<const PadKeys> table);

struct Registration {
  explicit Registration(std::span<const PadKeys> table) { setKeys(table); }
};

}  // namespace pad
}  // namespace arcade
