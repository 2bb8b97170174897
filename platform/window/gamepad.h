// Gamepads through SDL's game-controller support and its built-in controller mappings, turned into
// the key presses of the input model, so every screen that reads keys reads a pad too. Pads may come
// and go while the game runs.
//
//   d-pad or left stick   W A S D and the arrow keys together (walk, steer, choose)
//   A                     W and Return (jump or fire; take a choice)
//   B, X, Y               S, Q, R (the stage's other actions)
//   Start                 C (a coin)
//   Back (Select)         Escape (the pause)
//   Guide                 F2 (the operator's service key)
#pragma once
#include <SDL.h>

#include <map>
#include <vector>

#include "platform/input/input.h"

namespace arcade {

class Gamepads {
public:
  Gamepads() = default;
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;
  ~Gamepads();

  // Appends the key events for one SDL event; opens and closes pads as they are plugged in and out.
  // Returns false for events that are not a pad's.
  bool translate(const SDL_Event& e, std::vector<InputEvent>& out);
  int count() const { return int(pads_.size()); }

  // The keys a button stands for (empty: the button is not used).
  static std::vector<Key> keysFor(SDL_GameControllerButton b);

private:
  struct Pad {
    SDL_GameController* controller = nullptr;
    std::map<int, int> held;  // per button or stick direction: how many sources hold it
  };
  void press(Pad& p, int source, const std::vector<Key>& keys, bool down, std::vector<InputEvent>& out);
  std::map<SDL_JoystickID, Pad> pads_;
};

}  // namespace arcade
