// SDL events to the engine's input events: cabinet keys, the mouse and touches, y growing upward.
// Without a touch screen the left mouse button also acts as touch 0, so phone play works on a desktop.
#pragma once
#include <SDL.h>

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "platform/input/input.h"
#include "platform/window/gamepad.h"

namespace arcade {

std::optional<Key> keyFromSdl(SDL_Keycode k);

class SdlInput {
public:
  // Appends the engine events for one SDL event. `width`/`height` are the window's size in the units
  // of its mouse coordinates; keys typed while a text field has the keyboard are held back, presses and releases.
  void translate(const SDL_Event& e, int width, int height, bool textFieldHasKeyboard, std::vector<InputEvent>& out);
  // Whether the event is Escape pressed while a text field has the keyboard: it leaves the field and
  // keeps what was typed, so it goes neither to the field (which would put back the text it held
  // before) nor to the game (whose Escape would leave the screen). The next Escape is the screen's.
  static bool leavesField(const SDL_Event& e, bool textFieldHasKeyboard);

  int gamepads() const { return pads_.count(); }
  // Whether the screen is a menu, where a pad's buttons are the focus keys (Gamepads::setMenu).
  void setMenu(bool menu) { pads_.setMenu(menu); }
  void setBindings(const KeyBindings* bindings) { pads_.setBindings(bindings); }

private:
  Gamepads pads_;  // game controllers: their buttons and sticks arrive as keys
  std::set<Key> keysDown_;                // pressed as play: their releases pass
  std::map<SDL_FingerID, int> fingers_;  // SDL finger to touch id (the smallest free one)
  bool touchScreen_ = SDL_GetNumTouchDevices() > 0;  // then SDL's own touches come in, not the mouse's
  bool mouseTouch_ = false;  // the mouse's touch 0 is down
};

}  // namespace arcade
