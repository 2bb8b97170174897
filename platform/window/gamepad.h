// Gamepads through SDL's game-controller support and its built-in controller mappings, turned into
// the key presses of the input model, so every screen that reads keys reads a pad too. Pads may come
// and go while the game runs.
//
// While a stage plays each button presses the keys the game gave for it (input/pad_keys.h). On a
// menu (setMenu) the pad chooses instead of playing: the d-pad and the stick are the arrow keys alone,
// A is Return alone (it takes the focused choice) and B is Escape (back); the other buttons keep the
// game's keys.
#pragma once
#include <SDL.h>

#include <map>
#include <vector>

#include "platform/input/input.h"
#include "platform/input/key_bindings.h"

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
  // Whether the screen is a menu; a button held meanwhile lets go of the keys it pressed.
  void setMenu(bool menu) { menu_ = menu; }
  // While a stage plays, a button also presses the key each action it would press has moved to.
  void setBindings(const KeyBindings* bindings) { bindings_ = bindings; }

  // The keys a button or a stick direction stands for (empty: the button is not used).
  static std::vector<Key> keysFor(int source, bool menu);

private:
  struct Pad {
    SDL_GameController* controller = nullptr;
    std::map<int, std::vector<Key>> held;  // per button or stick direction held: the keys it pressed
  };
  void press(Pad& p, int source, bool down, std::vector<InputEvent>& out);
  std::map<SDL_JoystickID, Pad> pads_;
  bool menu_ = false;
  const KeyBindings* bindings_ = nullptr;
};

}  // namespace arcade
